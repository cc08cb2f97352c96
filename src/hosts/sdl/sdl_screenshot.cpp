/*
 * Turns the graphics surface, the text cells or the LCD into a picture in memory and saves one as
 * a numbered PNG. The three picture builders only read the screen data and leave the window alone.
 * Saving takes the lowest free number and hands back the name, which SdlPc shows in the window
 * title.
 */
#include "hosts/sdl/sdl_screenshot.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "hosts/sdl/sdl_frame.h"
#include "shell/host_view.h"

namespace vexa::sdl {
namespace {

constexpr uint8_t kBlack = 0, kWhite = 255;
constexpr int kMaxScreenshots = 9999;
constexpr int kNoCursor = pc::kTextRows;  // a cursor row off the screen

bool exists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0;
}

}  // namespace

posix::Picture graphics_picture(const uint8_t* graphics) {
  posix::Picture p{pc::kScreenWidth, pc::kScreenHeight, 1, {}};
  p.pixels.resize(static_cast<size_t>(p.width) * p.height);
  // Byte i holds pixels 8i to 8i + 7 with the top bit leftmost: in byte 2, the bit 0x80 is pixel
  // 16 and 0x01 is pixel 23.
  for (int i = 0; i < pc::kScreenBytes; ++i)
    for (int bit = 0; bit < 8; ++bit)
      p.pixels[static_cast<size_t>(i) * 8 + bit] = (graphics[i] & (0x80 >> bit)) ? kWhite : kBlack;
  return p;
}

posix::Picture text_picture(const uint16_t* cells) {
  std::vector<uint32_t> frame(kFramePixels);
  compose_text(cells, kNoCursor, 0, false, 0, 0, frame.data());
  posix::Picture p{pc::kScreenWidth, pc::kScreenHeight, 3, {}};
  p.pixels.reserve(frame.size() * 3);
  for (uint32_t c : frame) {
    // Red, green, blue from 0xAARRGGBB; the alpha byte is dropped.
    p.pixels.push_back(static_cast<uint8_t>(c >> 16));
    p.pixels.push_back(static_cast<uint8_t>(c >> 8));
    p.pixels.push_back(static_cast<uint8_t>(c));
  }
  return p;
}

posix::Picture lcd_picture(int scale) {
  // As the screen shows the LCD: in reverse video a dark pixel is white.
  const bool reverse = host_view::reverse_video();
  const uint8_t dark = reverse ? kWhite : kBlack, light = reverse ? kBlack : kWhite;
  posix::Picture p{host_view::kLcdWidth * scale, host_view::kLcdHeight * scale, 1, {}};
  p.pixels.assign(static_cast<size_t>(p.width) * p.height, light);
  // Dividing by the scale repeats each LCD pixel: at scale 4, x 0 to 3 all read column 0 and x 4
  // reads column 1.
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (host_view::lcd_pixel(x / scale, y / scale)) p.pixels[static_cast<size_t>(y) * p.width + x] = dark;
  return p;
}

std::string screenshot_name(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "vexa-%04d.png", n);
  return name;
}

std::string save_screenshot(const posix::Picture& picture) {
  for (int n = 1; n <= kMaxScreenshots; ++n) {
    const std::string name = screenshot_name(n);
    if (exists(name)) continue;
    // Written only if the name is still free, so that no file is ever replaced.
    if (posix::write_png(name, picture, true)) return name;
    // If the name exists now, someone took it after the check above, and the next number is tried.
    // If it is still free, the write itself failed and other numbers would not help.
    if (!exists(name)) return "";
  }
  return "";
}

}  // namespace vexa::sdl
