/*
 * Finds where each key lies on the screen and paints faces, LCD and highlights there. rectangle_of
 * serves both key_rectangle and the highlight, so the two agree on a key's bounds. A view change
 * runs from switch_view through draw_view to draw_face, then to the LCD drawing.
 */
#include "shell/pc_screen.h"

#include <cstring>

#include "pc/pc.h"
#include "shell/face_layout.h"
#include "shell/key_table.h"
#include "shell/mouse_input.h"
#include "shell/screen_bits.h"

namespace vexa {

namespace {

bool grid_key_rectangle(int pos, layout::Rect* r) {
  if (pos < 0 || pos >= kGridKeys || is_arrow_position(pos)) return false;
  const int row = pos / kGridCols, col = pos % kGridCols;
  r->x0 = layout::kGridX0 + layout::kGridPitchX * col;
  r->x1 = r->x0 + layout::kKeyInsideWidth - 1;
  // Row 0 has its own top; later rows count from row 1, so row 3 starts two pitches below kRow1Y0.
  r->y0 = row == 0 ? layout::kRow0Y0 : layout::kRow1Y0 + layout::kRowPitch * (row - 1);
  r->y1 = r->y0 + layout::kKeyInsideHeight - 1;
  return true;
}

bool rectangle_of(View view, int pos, layout::Rect* r) {
  if (pos >= kKeyPosDisplay && pos <= kKeyPosExit) {
    // These buttons sit alike in both views: position 51 gives i = 1, one pitch right of the
    // first.
    const int i = pos - kKeyPosDisplay;
    *r = {layout::kButtonX0 + layout::kButtonPitch * i, layout::kButtonY0,
          layout::kButtonX0 + layout::kButtonPitch * i + layout::kButtonWidth - 1,
          layout::kButtonY1};
    return true;
  }
  // Any view but kDisplay, even kNone, gets calculator rectangles, so callers must turn kNone
  // away.
  const bool display = view == View::kDisplay;
  switch (pos) {
    case kKeyPosLeft:
      *r = display ? layout::kDispLeft : layout::kCalcLeft;
      return true;
    case kKeyPosRight:
      *r = display ? layout::kDispRight : layout::kCalcRight;
      return true;
    case kKeyPosUp:
      *r = display ? layout::kDispUp : layout::kCalcUp;
      return true;
    case kKeyPosDown:
      *r = display ? layout::kDispDown : layout::kCalcDown;
      return true;
    default:
      break;
  }
  if (display) {
    if (pos != kKeyPosEnter) return false;
    *r = layout::kDispEnter;
    return true;
  }
  return grid_key_rectangle(pos, r);
}

}  // namespace

bool key_rectangle(View view, int pos, int* x0, int* y0, int* x1, int* y1) {
  if (view == View::kNone) return false;
  layout::Rect r{};
  if (!rectangle_of(view, pos, &r)) return false;
  *x0 = r.x0;
  *y0 = r.y0;
  *x1 = r.x1;
  *y1 = r.y1;
  return true;
}

void draw_face(const uint8_t* face) {
  pc::Pc& pc = pc::the_pc();
  uint8_t* screen = pc.graphics();
  if (g_shell.reverse_video) {
    for (int i = 0; i < pc::kScreenBytes; ++i) screen[i] = static_cast<uint8_t>(~face[i]);
  } else {
    std::memcpy(screen, face, pc::kScreenBytes);
  }
  forget_drawn_lcd();
  pc.screen_changed();
}

// Inverting twice restores the pixels, so a second call erases the highlight only if the view is
// the same and no face was drawn between.
void toggle_key_rectangle(int pos) {
  layout::Rect r{};
  if (pos == kNoKey || !rectangle_of(g_shell.current_view, pos, &r)) return;
  if (g_shell.current_view == View::kNone) return;
  pc::Pc& pc = pc::the_pc();
  invert_rect(pc.graphics(), r);
  pc.screen_changed();
}

void draw_view(View view, ViewParts parts) {
  g_shell.current_view = View::kNone;
  if (parts != ViewParts::kLcd)
    draw_face(view == View::kDisplay ? display_face() : calculator_face());
  // The LCD must follow the face, which fills the whole screen and would wipe it.
  if (parts != ViewParts::kFace) {
    if (view == View::kCalculator) draw_lcd_small();
    if (view == View::kDisplay) draw_lcd_large();
  }
  g_shell.current_view = view;
}

void switch_view() {
  // The pointer stays hidden while the pixels change, since the driver would otherwise put back
  // old ones from under it.
  hide_pointer();
  View next = g_shell.current_view == View::kCalculator ? View::kDisplay : View::kCalculator;
  draw_view(next, ViewParts::kFaceAndLcd);
  set_pointer_for_view(next);
  show_pointer();
}

}  // namespace vexa
