// The token display strings: the LCD names of core/base/token_names.h, stored encoded.
#include "core/display/token_text.h"

#include <array>
#include <string_view>

#include "core/base/token_names.h"
#include "core/base/tokens.h"
#include "core/display/char_encode.h"

namespace vexa {
namespace {

constexpr int kTokenCount = kLastDisplayToken - kFirstDisplayToken + 1;  // 228

// The LCD names of the tokens the display shows.
constexpr std::array<std::string_view, kTokenCount> lcd_names() {
  std::array<std::string_view, kTokenCount> texts{};
  // The name table starts at tok::kFirst, the display range at kFirstDisplayToken, hence the
  // shifted index.
  for (int i = 0; i < kTokenCount; ++i)
    texts[i] = kTokenNames[kFirstDisplayToken - tok::kFirst + i].lcd;
  return texts;
}
constexpr std::array<std::string_view, kTokenCount> kTexts = lcd_names();

constexpr int kTableSize = ch::encoded_table_size(kTexts);
constexpr auto kTable = ch::encode_table<kTableSize>(kTexts);

// Counts encoded characters, as a UTF-8 name can hold more bytes than the cells it fills.
constexpr bool widths_fit() {
  for (std::string_view t : kTexts)
    if (ch::encoded_length(t) > 11) return false;
  return true;
}
static_assert(widths_fit(), "a token display string is longer than 11 characters");

}  // namespace

const uint8_t* token_string(uint8_t token) {
  // Any token outside the display range is shown as a space, which keeps the table index within 0
  // to kTokenCount - 1.
  if (token < kFirstDisplayToken || token > kLastDisplayToken) token = tok::kSpace;
  return kTable.bytes.data() + kTable.start[token - kFirstDisplayToken];
}

int token_width(uint8_t token) {
  if (token == tok::kLineBreak) return 0;
  const uint8_t* s = token_string(token);
  // The character with the end bit stops the loop uncounted, so the count starts at 1: three
  // characters give two increments and a width of 3.
  int n = 1;
  while (!(*s++ & ch::kStringEnd)) ++n;
  return n;
}

}  // namespace vexa
