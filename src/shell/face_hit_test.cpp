// Which key a pointer position is over, with the click regions of each view. The regions
// are a little larger than the key insides so that a click on a key's outline counts.
#include "shell/face_layout.h"
#include "shell/key_map.h"
#include "shell/key_table.h"

namespace vexa {

namespace {

struct Span {
  int lo, hi;
  bool has(int v) const { return v >= lo && v <= hi; }
};

constexpr Span kButtonRows{3, 17};
constexpr Span kButtonCols[3] = {{320, 400}, {424, 504}, {528, 608}};

int hit_buttons(int x, int y) {
  if (!kButtonRows.has(y)) return kNoKey;
  for (int i = 0; i < 3; ++i)
    if (kButtonCols[i].has(x)) return kKeyPosDisplay + i;
  return kNoKey;
}

int hit_display_view(int x, int y) {
  if (Span{7, 25}.has(y)) {
    if (Span{88, 112}.has(x)) return kKeyPosLeft;
    if (Span{168, 192}.has(x)) return kKeyPosRight;
  }
  if (Span{120, 160}.has(x)) {
    if (Span{3, 13}.has(y)) return kKeyPosUp;
    if (Span{19, 29}.has(y)) return kKeyPosDown;
  }
  if (Span{11, 21}.has(y) && Span{224, 264}.has(x)) return kKeyPosEnter;
  return kNoKey;
}

constexpr Span kGridRow0{3, 13};
constexpr int kGridRow1Top = 25;
constexpr int kGridRowSpan = 10;  // a row's region is its top line plus 10
constexpr int kGridColSpan = 40;

int hit_calculator_view(int x, int y) {
  if (Span{25, 43}.has(y)) {
    if (Span{176, 200}.has(x)) return kKeyPosLeft;
    if (Span{240, 264}.has(x)) return kKeyPosRight;
  }
  if (Span{200, 240}.has(x)) {
    if (Span{15, 25}.has(y)) return kKeyPosUp;
    if (Span{43, 53}.has(y)) return kKeyPosDown;
  }
  int row = -1;
  if (kGridRow0.has(y)) row = 0;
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
  return is_arrow_position(pos) ? kNoKey : pos;
}

}  // namespace

int hit_test_face(int x, int y) {
  const int b = hit_buttons(x, y);
  if (b != kNoKey) return b;
  return g_shell.current_view == View::kDisplay ? hit_display_view(x, y)
                                                : hit_calculator_view(x, y);
}

}  // namespace vexa
