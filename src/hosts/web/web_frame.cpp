/*
 * Enlarges the calculator's LCD into a black and white RGBA picture, which the screenshot code
 * hands to the page.
 */
#include "hosts/web/web_frame.h"

#include "shell/host_view.h"

namespace vexa::web {
namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr uint8_t kOpaque = 255;

void put(uint8_t* rgba, int index, uint32_t colour) {
  uint8_t* p = rgba + static_cast<size_t>(index) * kRgbaBytes;
  p[0] = static_cast<uint8_t>(colour >> 16);
  p[1] = static_cast<uint8_t>(colour >> 8);
  p[2] = static_cast<uint8_t>(colour);
  p[3] = kOpaque;
}

}  // namespace

std::vector<uint8_t> lcd_rgba(int scale) {
  const int width = host_view::kLcdWidth * scale, height = host_view::kLcdHeight * scale;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * kRgbaBytes);
  // As the screen shows it: under /R a dark pixel is white.
  const bool reverse = host_view::reverse_video();
  // Integer division repeats each LCD pixel: at scale 4, x from 4 to 7 reads column 1. Comparing
  // with reverse by != swaps black and white under /R.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      put(rgba.data(), y * width + x, host_view::lcd_pixel(x / scale, y / scale) != reverse ? kBlack : kWhite);
  return rgba;
}

}  // namespace vexa::web
