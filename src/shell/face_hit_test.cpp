// Which key a pointer position is over, with the click regions of each view. The regions
// are a little larger than the key insides so that a click on a key's outline counts; where
// two regions share a line, the earlier entry of a table wins.
#include <cstddef>

#include "shell/face_layout.h"
#include "shell/key_map.h"
#include "shell/key_table.h"

namespace vexa {

namespace {

struct Span {
  int lo, hi;
  bool has(int v) const { return v >= lo && v <= hi; }
};

struct ClickRegion {
  int pos;
  Span x, y;
};

constexpr ClickRegion kButtonRegions[] = {
    {kKeyPosDisplay, {320, 400}, {3, 17}},
    {kKeyPosUtils, {424, 504}, {3, 17}},
    {kKeyPosExit, {528, 608}, {3, 17}},
};

constexpr ClickRegion kDisplayRegions[] = {
    {kKeyPosLeft, {88, 112}, {7, 25}},   {kKeyPosRight, {168, 192}, {7, 25}},
    {kKeyPosUp, {120, 160}, {3, 13}},    {kKeyPosDown, {120, 160}, {19, 29}},
    {kKeyPosEnter, {224, 264}, {11, 21}},
};

constexpr ClickRegion kCalculatorArrowRegions[] = {
    {kKeyPosLeft, {176, 200}, {25, 43}},
    {kKeyPosRight, {240, 264}, {25, 43}},
    {kKeyPosUp, {200, 240}, {15, 25}},
    {kKeyPosDown, {200, 240}, {43, 53}},
};

// Grid rows and columns: each region starts at its top line (left column) and reaches
// kGridRowSpan lines down (kGridColSpan columns right).
constexpr Span kGridRow0{3, 13};
constexpr int kGridRow1Top = 25;
constexpr int kGridRowSpan = 10;
constexpr int kGridColSpan = 40;

template <std::size_t n>
int hit(const ClickRegion (&regions)[n], int x, int y) {
  for (const ClickRegion& r : regions)
    if (r.x.has(x) && r.y.has(y)) return r.pos;
  return kNoKey;
}

int hit_grid(int x, int y) {
  int row = kGridRow0.has(y) ? 0 : -1;
  for (int r = 1; r < kGridRows && row < 0; ++r) {
    const int top = kGridRow1Top + layout::kRowPitch * (r - 1);
    if (Span{top, top + kGridRowSpan}.has(y)) row = r;
  }
  int col = -1;
  for (int k = 0; k < kGridCols && col < 0; ++k) {
    const int left = layout::kGridX0 + layout::kGridPitchX * k;
    if (Span{left, left + kGridColSpan}.has(x)) col = k;
  }
  if (row < 0 || col < 0) return kNoKey;
  const int pos = kGridCols * row + col;
  // The arrow cluster's own grid places answer only through their regions above.
  return is_arrow_position(pos) ? kNoKey : pos;
}

}  // namespace

int hit_test_face(int x, int y) {
  const int b = hit(kButtonRegions, x, y);
  if (b != kNoKey) return b;
  if (g_shell.current_view == View::kDisplay) return hit(kDisplayRegions, x, y);
  const int a = hit(kCalculatorArrowRegions, x, y);
  return a != kNoKey ? a : hit_grid(x, y);
}

}  // namespace vexa
