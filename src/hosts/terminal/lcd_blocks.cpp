#include "hosts/terminal/lcd_blocks.h"

namespace vexa::terminal {
namespace {

// By (upper dark, lower dark): none, lower only, upper only, both.
constexpr char32_t kBlocks[2][4] = {
    {kAsciiNone, kAsciiLower, kAsciiUpper, kAsciiFull},
    {kBlockNone, kBlockLower, kBlockUpper, kBlockFull},
};

}  // namespace

char32_t lcd_block(bool upper, bool lower, bool utf8) {
  return kBlocks[utf8 ? 1 : 0][(upper ? 2 : 0) | (lower ? 1 : 0)];
}

}  // namespace vexa::terminal
