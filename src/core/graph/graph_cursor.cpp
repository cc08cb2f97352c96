// The graph cursor's marks.
#include "core/graph/graph_cursor.h"

#include <cstdint>

#include "core/graph/graph_commands.h"
#include "core/graph/graph_state.h"
#include "core/graph/pixels.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// Draws the graph cursor as small pixel patterns on the LCD, leaving the stored picture alone. The
// low three bits and the high nibble of the graph state each pick a pattern from one table: the
// blinking call inverts the first, the steady call sets the second, after any box or line being
// stretched from the kept corner. Both use one mark routine, which turns temporary drawing on for
// its scope.
struct Offset {
  int8_t dx, dy;
};

constexpr Offset kOrthogonal[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Offset kCentre[] = {{0, 0}};
constexpr Offset kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr Offset kCentreAndFarDiagonals[] = {{0, 0}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};
constexpr Offset kBlock[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr Offset kNeighboursAndFarDiagonals[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1},
                                                 {0, 1},   {1, 1},  {2, 2},  {-2, 2}, {2, -2}, {-2, -2}};
constexpr Offset kCross[] = {{1, 0}, {2, 0}, {-1, 0}, {-2, 0}, {0, 1}, {0, 2}, {0, -1}, {0, -2}};

struct Mark {
  const Offset* pixels;
  int count;
};

template <int N>
constexpr Mark mark_of(const Offset (&p)[N]) {
  return {p, N};
}

// The index is the mark number packed into the graph state, so the order matters; the empty entry
// 0 keeps the numbers aligned.
constexpr Mark kMarks[] = {
    {nullptr, 0},
    mark_of(kOrthogonal),
    mark_of(kCentre),
    mark_of(kNeighbours),
    mark_of(kCentreAndFarDiagonals),
    mark_of(kBlock),
    mark_of(kNeighboursAndFarDiagonals),
    mark_of(kCross),
};
constexpr int kMarkCount = sizeof kMarks / sizeof kMarks[0];
constexpr int kCornerMark = 5;
// Bit 3 is left out, so states 0xBA and 0xB2 both blink mark 2.
constexpr uint8_t kBlinkMarkBits = 0x07;
constexpr int kSteadyMarkShift = 4;

// Sets or clears flag 2.6 for its scope, putting the old value back afterwards.
class TemporaryDrawing {
 public:
  TemporaryDrawing() : was_(flag(flags::kTempDrawing)) { set_flag(flags::kTempDrawing); }
  ~TemporaryDrawing() { put_flag(flags::kTempDrawing, was_); }
  TemporaryDrawing(const TemporaryDrawing&) = delete;
  TemporaryDrawing& operator=(const TemporaryDrawing&) = delete;

 private:
  bool was_;
};

void toggle_shown() { put_flag(flags::kCursorShown, !flag(flags::kCursorShown)); }

// Each corner is drawn twice, harmless when setting; inverting would cancel it.
void rectangle(int x1, int y1, int x2, int y2) {
  pixel_line(x1, y1, x2, y1, pixel::kSet);
  pixel_line(x2, y1, x2, y2, pixel::kSet);
  pixel_line(x2, y2, x1, y2, pixel::kSet);
  pixel_line(x1, y2, x1, y1, pixel::kSet);
}

}  // namespace

void draw_mark(int mark, int x, int y, int op) {
  if (mark <= 0) return;
  // State 0xBA gives steady number 11, past the table, and so draws mark 1.
  const Mark& m = kMarks[mark < kMarkCount ? mark : 1];
  TemporaryDrawing temporary;
  for (int i = 0; i < m.count; ++i) pixel_op(x + m.pixels[i].dx, y + m.pixels[i].dy, op);
}

namespace graph {

void cursor_blink() {
  int mark = graph_state_now() & kBlinkMarkBits;
  if (mark == 0) return;
  // A second call with the same state and position undoes the first, and the shown flag flips
  // along with it.
  draw_mark(mark, cursor_x(), cursor_y(), pixel::kInvert);
  toggle_shown();
}

void cursor_steady() {
  uint8_t state = graph_state_now();
  if (state == graph_state::kBoxSecond || state == graph_state::kLineSecond) {
    TemporaryDrawing temporary;
    if (state == graph_state::kBoxSecond)
      rectangle(corner_x(), corner_y(), cursor_x(), cursor_y());
    else
      pixel_line(corner_x(), corner_y(), cursor_x(), cursor_y(), pixel::kSet);
    // The scope inside draw_mark puts back the flag as it found it, so temporary drawing stays on
    // until this block ends.
    draw_mark(kCornerMark, corner_x(), corner_y(), pixel::kSet);
  }
  int mark = state >> kSteadyMarkShift;
  if (mark == 0) return;
  draw_mark(mark, cursor_x(), cursor_y(), pixel::kSet);
  toggle_shown();
}

}  // namespace graph
}  // namespace vexa
