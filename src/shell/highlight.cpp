/*
 * Works out where the highlight goes for one cursor key press, from the position and direction
 * alone; storing the result is left to the caller. The calculator view computes on row-by-row grid
 * positions, with the buttons as special cases, while the display view walks a fixed list.
 */
#include "shell/highlight.h"

#include <array>

#include "shell/key_table.h"

namespace vexa {

namespace {

constexpr int kTopRightKey = 4;  // GRAPH, next to the DISPLAY button

// The display view's keys in highlight order.
constexpr std::array<int, 8> kDisplayCycle = {kKeyPosLeft,  kKeyPosUp,      kKeyPosDown,
                                              kKeyPosRight, kKeyPosEnter,   kKeyPosDisplay,
                                              kKeyPosUtils, kKeyPosExit};

}  // namespace

int highlight_step_calculator(int pos, Direction dir) {
  switch (dir) {
    case Direction::kUp:
      if (pos < kGridKeys) {
        int p = pos - kGridCols;
        return p < 0 ? p + kGridKeys : p;
      }
      // From any of the three buttons, up and down both lead back to GRAPH.
      return kTopRightKey;
    case Direction::kDown:
      if (pos < kGridKeys) {
        int p = pos + kGridCols;
        return p > kGridKeys - 1 ? p - kGridKeys : p;
      }
      return kTopRightKey;
    case Direction::kLeft:
      if (pos == kKeyPosDisplay) return kTopRightKey;
      // Has to precede the row wrap below, which would send position 0 to the end of its own row
      // instead of to EXIT.
      if (pos == 0) return kKeyPosExit;
      if (pos % kGridCols == 0) return pos + kGridCols - 1;
      return pos - 1;
    case Direction::kRight:
      if (pos == kTopRightKey) return kKeyPosDisplay;
      if (pos == kKeyPosExit) return 0;
      if ((pos + 1) % kGridCols == 0) return pos - (kGridCols - 1);
      return pos + 1;
  }
  return pos;
}

int highlight_step_display(int pos, Direction dir) {
  const int n = static_cast<int>(kDisplayCycle.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (kDisplayCycle[i] == pos) at = i;
  // A highlight left on a key this view does not show restarts the cycle.
  if (at < 0) return kDisplayCycle[0];
  const bool forward = dir == Direction::kDown || dir == Direction::kRight;
  // Adding n - 1 steps back without a negative remainder: from index 0, (0 + 7) % 8 = 7, the EXIT
  // button.
  return kDisplayCycle[(at + (forward ? 1 : n - 1)) % n];
}

}  // namespace vexa
