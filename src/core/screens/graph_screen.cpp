// The graph screen (context 1): the graph picture with the free cursor, trace, the zooms and
// the interactive drawing of the ZOOM and DRAW items (which arrive as keys: their tokens).
#include "core/screens/graph_screen.h"

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/display/cursor.h"
#include "core/eval/variables.h"
#include "core/graph/graph_state.h"
#include "core/graph/pixel_coordinates.h"
#include "core/graph/pixels.h"
#include "core/graph/readout.h"
#include "core/graph/redraw.h"
#include "core/graph/trace.h"
#include "core/graph/zoom.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

// Turns keys into cursor moves, trace steps, zooms and drawing on the graph picture. Arrows go to
// the trace while it is active and otherwise move the free cursor; other keys end a trace first
// and then run through other_key. The graph state carries the chosen mode from one key to the
// next, and ENTER acts on it with the cursor and the stored corner. X, Y and the read-out follow
// the free cursor on each move, and the free_cursor functions reuse that movement for a command.
constexpr int kX = ram::letter_var(tok::kX);
constexpr int kY = ram::letter_var(tok::kY);
constexpr int kLastColumn = kGraphColumns - 1;
constexpr int kLastRow = kGraphRows - 1;

bool is_arrow(uint8_t key) { return key >= key::kRight && key <= key::kDown; }

void redraw_if_dirty() {
  if (flag(flags::kGraphDirty)) graph_redraw();
}

// X and Y of the cursor pixel, through the variable store.
void cursor_to_variables() {
  // X is packed and stored before Y is computed, because both pass through the same working value.
  x_of_pixel_w1(cursor_x());
  real_pack();
  eval::store_number_at(kX);
  y_of_pixel_w1(cursor_y());
  real_pack();
  eval::store_number_at(kY);
}

// The cursor with its marks and the read-out of its point, over the picture.
void show_cursor() {
  cursor_to_variables();
  cursor_disable();
  busy_off();
  show_readout();
  cursor_enable();
}

// Needs the zoom or drawing done first: it drops the mode and moves the cursor that they work
// from.
void end_mode() {
  set_graph_state(graph_state::kNone);
  centre_cursor();
}

void move_free_cursor(uint8_t key) {
  // Only an idle screen becomes free cursor; a mode such as kBoxSecond survives the arrows that
  // place its corner.
  if (graph_state_now() == graph_state::kNone) set_graph_state(graph_state::kFreeCursor);
  int x = cursor_x(), y = cursor_y();
  switch (key) {
    case key::kRight:
      if (x < kLastColumn) ++x;
      break;
    case key::kLeft:
      if (x > 0) --x;
      break;
    case key::kUp:
      if (y < kLastRow) ++y;
      break;
    // Down is whatever is left, so callers must pass arrows only. Rows count upward: up adds 1,
    // and row 0 stops this move.
    default:
      if (y > 0) --y;
      break;
  }
  set_cursor(x, y);
  show_cursor();
}

// A mode of the cursor chosen from ZOOM or DRAW: the first corner goes to the cursor.
void start_mode(uint8_t state) {
  set_graph_state(state);
  set_corner_to_cursor();
}

void point_at_cursor(int op) {
  PermanentDrawing permanent;
  pixel_op(cursor_x(), cursor_y(), op);
}

void enter_key() {
  switch (graph_state_now()) {
    case graph_state::kBoxFirst:
      // Replaces the corner set when the item was chosen, so the box starts where this ENTER found
      // the cursor.
      start_mode(graph_state::kBoxSecond);
      return;
    case graph_state::kLineFirst:
      start_mode(graph_state::kLineSecond);
      return;
    case graph_state::kBoxSecond:
      zoom_box();
      end_mode();
      return;
    case graph_state::kZoomIn:
    case graph_state::kZoomOut:
      // The state is read here, before end_mode clears it: true zooms in, false zooms out.
      zoom_in_out(graph_state_now() == graph_state::kZoomIn);
      end_mode();
      return;
    case graph_state::kInteger:
      zoom_integer();
      end_mode();
      return;
    case graph_state::kLineSecond: {
      PermanentDrawing permanent;
      pixel_line(cursor_x(), cursor_y(), corner_x(), corner_y(), pixel::kSet);
      // Back to the first point without centring, so the next ENTER can start another line.
      set_graph_state(graph_state::kLineFirst);
      return;
    }
    case graph_state::kPointOn:
      point_at_cursor(pixel::kSet);
      return;
    case graph_state::kPointOff:
      point_at_cursor(pixel::kClear);
      return;
    case graph_state::kPointChange:
      point_at_cursor(pixel::kInvert);
      return;
    default:
      return;
  }
}

// The mode a ZOOM or DRAW item starts, or 0.
uint8_t mode_of_item(uint8_t key) {
  switch (key) {
    case tok::kBox: return graph_state::kBoxFirst;
    case tok::kZoomIn: return graph_state::kZoomIn;
    case tok::kZoomOut: return graph_state::kZoomOut;
    case tok::kInteger: return graph_state::kInteger;
    case tok::kLine: return graph_state::kLineFirst;
    case tok::kPtOn: return graph_state::kPointOn;
    case tok::kPtOff: return graph_state::kPointOff;
    case tok::kPtChg: return graph_state::kPointChange;
    default: return graph_state::kNone;
  }
}

// The zoom items that start a mode; Square, Standard and Trig redraw anyway.
bool is_zoom_mode_item(uint8_t key) {
  return key == tok::kBox || key == tok::kZoomIn || key == tok::kZoomOut || key == tok::kInteger;
}

void other_key(uint8_t key) {
  // Even ENTER ends a trace; with the state cleared, enter_key then does nothing.
  if (flag(flags::kTraceActive)) {
    clear_flag(flags::kTraceActive);
    set_graph_state(graph_state::kNone);
  }
  cursor_disable();
  busy_on();
  // The box, zoom and integer modes start on an up-to-date picture; the line and point items skip
  // this.
  if (is_zoom_mode_item(key)) redraw_if_dirty();
  switch (key) {
    case key::kEnter:
      enter_key();
      break;
    case key::kGraph:
      redraw_if_dirty();
      end_mode();
      break;
    case key::kTrace:
      redraw_if_dirty();
      if (!trace_start()) end_mode();
      break;
    case tok::kSquare:
      zoom_square();
      end_mode();
      break;
    case tok::kStandard:
      zoom_standard();
      end_mode();
      break;
    case tok::kTrig:
      zoom_trig();
      end_mode();
      break;
    default:
      // A key without a mode leaves the current one running.
      if (uint8_t mode = mode_of_item(key)) start_mode(mode);
      break;
  }
  if (flag(flags::kTraceActive)) return;  // the trace shows its own point
  if (graph_state_now() == graph_state::kNone) {
    busy_off();
  } else {
    show_cursor();
  }
}

// Serves as both suspend and leave, which switch_context calls in a row, so it must bear running
// twice.
void graph_suspend() {
  if (flag(flags::kCursorEnabled)) cursor_disable();
  clear_flag(flags::kLcdShowsGraph);
}

void graph_enter() {
  set_graph_state(graph_state::kNone);
  clear_flag(flags::kTraceActive);
  if (cursor_x() > kLastColumn || cursor_y() > kLastRow) centre_cursor();
  // Off before the picture is shown, so that output leaves the home screen's text in the shadow
  // alone.
  clear_flag(flags::kShadowOn);
  picture_to_lcd();
  set_flag(flags::kLcdShowsGraph);
}

void graph_key(uint8_t key) {
  if (!is_arrow(key)) {
    other_key(key);
  } else if (flag(flags::kTraceActive)) {
    trace_key(key);
  } else {
    move_free_cursor(key);
  }
}

}  // namespace

void free_cursor_start() {
  set_graph_state(graph_state::kFreeCursor);
  // One column too far right, so the left move lands on 48 and also shows the cursor, X, Y and
  // read-out.
  set_cursor(kCentreColumn + 1, kCentreRow);
  move_free_cursor(key::kLeft);
}

void free_cursor_key(uint8_t key) {
  if (is_arrow(key)) move_free_cursor(key);
}

void free_cursor_end() {
  cursor_disable();
  set_graph_state(graph_state::kNone);
}

const Screen kGraphScreen = {graph_suspend, graph_suspend, graph_enter, graph_key};

}  // namespace vexa
