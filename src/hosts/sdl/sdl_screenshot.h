// Screenshots of the window (F12: the 640x200 screen; Shift+F12: the LCD alone at 4x), saved
// as PNG files under the first free name vexa-0001.png, vexa-0002.png, ... in the current
// folder. Both show the pixels as the window shows them: in reverse video (/R) reversed.
#pragma once
#include <cstdint>
#include <string>

#include "hosts/posix/png_file.h"

namespace vexa::sdl {

inline constexpr int kLcdShotScale = 4;

// The graphics screen as black and white pixels, without the mouse pointer.
posix::Picture graphics_picture(const uint8_t* graphics);
// A text screen (the 80x25 cells) in its colours, without cursor or pointer.
posix::Picture text_picture(const uint16_t* cells);
// The calculator's LCD, each pixel `scale` x `scale`, dark pixels black (white in reverse
// video).
posix::Picture lcd_picture(int scale);

// The file name of screenshot number n: "vexa-0001.png".
std::string screenshot_name(int n);
// Writes the picture under the first screenshot name that no file has; the name, or empty
// when it could not be written.
std::string save_screenshot(const posix::Picture& picture);

}  // namespace vexa::sdl
