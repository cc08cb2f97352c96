// Compile-time conversion of UTF-8 source text into character codes, so that the token
// strings and messages can be written readably and are still stored in the calculator's own
// code. An unknown character is a compile error.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/display/charset_utf8.h"

namespace vexa::ch {

// Length of the longest character text that starts `s` at `pos`, and its code (code 0, the
// unused blank, is never chosen).
struct EncodedChar {
  uint8_t code;
  int length;
};

// The code of each ASCII character that is a character text of its own (0 = none).
constexpr std::array<uint8_t, 128> ascii_codes() {
  std::array<uint8_t, 128> t{};
  for (int c = 1; c < kCount; ++c) {
    const char* u = kUtf8[c];
    unsigned char b = static_cast<unsigned char>(u[0]);
    if (b < 0x80 && u[1] == '\0' && t[b] == 0) t[b] = static_cast<uint8_t>(c);
  }
  return t;
}
inline constexpr std::array<uint8_t, 128> kAsciiCodes = ascii_codes();

constexpr EncodedChar match_char(std::string_view s, std::size_t pos) {
  // An ASCII character not followed by a combining mark is found at once; the rest are
  // searched (which keeps the work at compile time small).
  unsigned char b = static_cast<unsigned char>(s[pos]);
  bool next_ascii = pos + 1 >= s.size() || static_cast<unsigned char>(s[pos + 1]) < 0x80;
  if (b < 0x80 && next_ascii && kAsciiCodes[b] != 0) return {kAsciiCodes[b], 1};
  EncodedChar best{0, 0};
  for (int c = 1; c < kCount; ++c) {
    const char* t = kUtf8[c];
    if (t[0] != s[pos]) continue;  // cheap first test keeps the compile-time work small
    int n = 1;
    while (t[n] != '\0' && pos + n < s.size() && t[n] == s[pos + n]) ++n;
    if (t[n] == '\0' && n > best.length) best = {static_cast<uint8_t>(c), n};
  }
  if (best.length == 0) throw "character not in the calculator's set";
  return best;
}

// Number of character codes in `s`.
constexpr int encoded_length(std::string_view s) {
  int n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) pos += match_char(s, pos).length;
  return n;
}

// Total size of a table of strings, each encoded with its end mark.
template <std::size_t N>
constexpr int encoded_table_size(const std::array<std::string_view, N>& texts) {
  int n = 0;
  for (std::string_view t : texts) n += encoded_length(t);
  return n;
}

// The strings one after another, bit 7 set on each one's last code, and the start of each.
template <int Size, std::size_t N>
struct EncodedTable {
  std::array<uint8_t, Size> bytes{};
  std::array<uint16_t, N> start{};
};

template <int Size, std::size_t N>
constexpr EncodedTable<Size, N> encode_table(const std::array<std::string_view, N>& texts) {
  EncodedTable<Size, N> table;
  int out = 0;
  for (std::size_t i = 0; i < N; ++i) {
    std::string_view s = texts[i];
    if (s.empty()) throw "empty string";
    table.start[i] = static_cast<uint16_t>(out);
    for (std::size_t pos = 0; pos < s.size();) {
      EncodedChar e = match_char(s, pos);
      table.bytes[out++] = e.code;
      pos += e.length;
    }
    table.bytes[out - 1] |= kStringEnd;
  }
  return table;
}

}  // namespace vexa::ch
