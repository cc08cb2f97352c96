// The three screen prints as Epson ESC/P bit-image bytes: the calculator picture with its
// display (KEYBOARD/DISPLAY screen), the framed display in its small size, and the display
// enlarged (DISPLAY screen (large)).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace vexa {

enum class ScreenPrint { kKeyboard = 21, kDisplaySmall = 22, kDisplayLarge = 23 };

inline constexpr int kWorkImageBytes = 16000;  // 640x200, 80 bytes a row, 1 = white

// The keyboard print's picture: `face` (a 16000-byte face picture, as stored) with `lcd`
// (768 bytes, 1 = dark) drawn at twice its width into the display area x 360-551, y 53-116.
void build_keyboard_work_image(const uint8_t* face, const uint8_t* lcd, uint8_t* work);
// The large display print's picture: the display print picture with `lcd` drawn at five times
// its width and twice its height into x 88-567, y 47-174.
void build_display_work_image(const uint8_t* lcd, uint8_t* work);
// The constant picture behind the large display print: white, with a black frame around the
// display area in the rows that are printed and outlines of the display view's keys above.
const uint8_t* display_print_picture();

// Sends one byte to the printer; the result is 0 when the byte went out, otherwise the
// printer's error bits, which stop the print.
using PrintByte = std::function<uint8_t(uint8_t)>;

// Prints `picture` (the work image for the keyboard and large prints, the 1008-byte framed
// display picture for the small one) band by band through `send`. The result is 0, or the
// first error bits `send` gave, after which nothing more is sent.
uint8_t print_picture(ScreenPrint kind, const uint8_t* picture, const PrintByte& send);

// All the bytes of a print, for tests and the printout viewer.
std::vector<uint8_t> picture_print_bytes(ScreenPrint kind, const uint8_t* picture);

}  // namespace vexa
