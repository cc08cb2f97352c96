// The printed names of the tokens: those of core/base/token_names.h, with a name for every
// byte that is no token.
#include "utilities/token_names.h"

#include <array>
#include <string_view>

#include "core/base/sizes.h"
#include "core/base/token_names.h"

namespace vexa {
namespace {

constexpr int kTokenCount = tok::kCount;  // 230

// The printed names, indexed by code - 7.
constexpr std::array<const char*, kTokenCount> printed_names() {
  std::array<const char*, kTokenCount> names{};
  for (int i = 0; i < kTokenCount; ++i) names[i] = kTokenNames[i].printed;
  return names;
}
constexpr std::array<const char*, kTokenCount> kNames = printed_names();

// Evaluated at compile time over kNames: each name needs 1 to kTokenNameMax characters, none above
// 0x7E, or the build stops.
constexpr bool names_fit() {
  for (const char* name : kNames) {
    std::string_view s = name;
    if (s.empty() || s.size() > static_cast<size_t>(kTokenNameMax)) return false;
    for (char c : s)
      if (static_cast<unsigned char>(c) > 0x7E) return false;
  }
  return true;
}
static_assert(names_fit(), "a token name is empty, too long or not ASCII");

// "\HH" for the bytes that are no token.
struct OutsideNames {
  // A backslash, two digits and the closing 0 fill the 4 chars. All 256 codes have a row so that
  // the code itself is the index; token_text passes over the rows of real tokens.
  char text[256][4];
};

constexpr OutsideNames make_outside_names() {
  OutsideNames t{};
  constexpr char kHex[] = "0123456789ABCDEF";
  for (int b = 0; b < 256; ++b) {
    t.text[b][0] = '\\';
    // High half first: 0xEF gives 'E' here and 'F' next, so the text is a backslash and EF.
    t.text[b][1] = kHex[b >> 4];
    t.text[b][2] = kHex[b & 15];
    t.text[b][3] = 0;
  }
  return t;
}
constexpr OutsideNames kOutside = make_outside_names();

}  // namespace

// Both tables are static, so the returned pointer stays valid and the caller frees nothing.
const char* token_text(uint8_t code) {
  if (!tok::is_token(code)) return kOutside.text[code];
  // Tokens start at 7, so code 10 reads kNames[3].
  return kNames[code - tok::kFirst];
}

std::string detokenize(const uint8_t* tokens, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += token_text(tokens[i]);
  return out;
}

// `name8` comes without a length: kProgramNameSize tokens are read from it in every case.
std::string printed_program(char identifier, const uint8_t* name8, const uint8_t* body,
                            size_t n) {
  std::string out = "Prgm";
  out += identifier;
  out += ": ";
  out += detokenize(name8, kProgramNameSize);
  out += "\r\n :";
  out += detokenize(body, n);
  out += "\r\n\r\n";
  return out;
}

}  // namespace vexa
