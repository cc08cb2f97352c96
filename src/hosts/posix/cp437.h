// Code page 437, the PC text screen's character set, as Unicode: the control-code pictures
// 0x00-0x1F, ASCII, the house 0x7F and the upper half 0x80-0xFF (box drawing and all).
#pragma once
#include <cstdint>
#include <string>

namespace vexa::posix {

char32_t cp437_unicode(uint8_t code);
// One Unicode character as UTF-8.
std::string utf8(char32_t cp);

}  // namespace vexa::posix
