/*
 * Rectangle operations apply one small function to the byte and bit mask of each pixel inside the
 * clipped bounds.
 */
#include "shell/screen_bits.h"

#include <algorithm>

namespace vexa {

namespace {
template <typename Op>
void for_rect(uint8_t* pic, const layout::Rect& r, Op op) {
  // Columns 630 to 650 become 630 to 639; a rectangle wholly off the screen leaves an empty range
  // and draws nothing.
  const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, pc::kScreenWidth - 1);
  const int y0 = std::max(r.y0, 0), y1 = std::min(r.y1, pc::kScreenHeight - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) op(pic[pixel_index(x, y)], pixel_mask(x));
}
}  // namespace

void invert_rect(uint8_t* pic, const layout::Rect& r) {
  for_rect(pic, r, [](uint8_t& b, uint8_t m) { b ^= m; });
}

void fill_rect(uint8_t* pic, const layout::Rect& r, bool white) {
  for_rect(pic, r, [white](uint8_t& b, uint8_t m) {
    b = white ? (b | m) : static_cast<uint8_t>(b & ~m);
  });
}

}  // namespace vexa
