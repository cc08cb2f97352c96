// "error 0xNN": how the tests write a raised code where they compare outcomes as text, and
// the same text for a named code in a table of expected outcomes (error_text<err::kDomain>).
#pragma once
#include <cstdint>

namespace vexa::test {

struct ErrorText {
  char text[11];
};

constexpr ErrorText error_text_of(uint8_t code) {
  constexpr char kHex[] = "0123456789ABCDEF";
  return {{'e', 'r', 'r', 'o', 'r', ' ', '0', 'x', kHex[code >> 4], kHex[code & 0xF], '\0'}};
}

template <uint8_t Code>
inline constexpr ErrorText kErrorText = error_text_of(Code);
// A pointer to static text, so it fits a table's const char* column.
template <uint8_t Code>
inline constexpr const char* error_text = kErrorText<Code>.text;

static_assert(error_text_of(0x8A).text[8] == '8' && error_text_of(0x8A).text[9] == 'A');

}  // namespace vexa::test
