/*
 * Turns text-screen cells into UTF-8 through code page 437; the colour byte of each cell is
 * dropped, and characters outside ASCII take several bytes.
 */
#include "hosts/headless/text_output.h"

#include "hosts/posix/cp437.h"
#include "pc/pc.h"

namespace vexa::headless {

std::string pc_char_utf8(uint8_t code) { return posix::utf8(posix::cp437_unicode(code)); }

std::string text_screen_lines(const uint16_t* cells) {
  std::string out;
  for (int r = 0; r < pc::kTextRows; ++r) {
    for (int c = 0; c < pc::kTextCols; ++c)
      out += pc_char_utf8(static_cast<uint8_t>(cells[r * pc::kTextCols + c] & 0xFF));
    out += '\n';
  }
  return out;
}

}  // namespace vexa::headless
