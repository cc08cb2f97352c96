/*
 * Parses decimal text in one pass into up to 14 significant digits and a decimal exponent, rounds
 * them to 13, then packs them two per byte behind a biased exponent byte.
 */
#include "core/memory/stored_real.h"

#include <cstdlib>

#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr int kDigits = 13;
constexpr int kExponentBias = 0x80;
constexpr uint8_t kSignBit = ram::kTagSign;

}  // namespace

void store_decimal_real(int off, const char* text) {
  bool negative = false;
  if (*text == '-') {
    negative = true;
    ++text;
  }
  // Collect the significant digits and the decimal exponent of the first one.
  int digits[kDigits + 1] = {};
  int count = 0;
  // Starts at -1 so the first significant digit brings it to its own power: "12" ends at 1, "0.05"
  // at -2.
  int exponent = -1;
  bool seen_point = false;
  bool leading = true;
  for (; *text && *text != 'e' && *text != 'E'; ++text) {
    if (*text == '.') {
      seen_point = true;
      continue;
    }
    int d = *text - '0';
    if (leading && d == 0) {
      if (seen_point) --exponent;
      continue;
    }
    if (leading) {
      leading = false;
      if (seen_point) --exponent;
      ++exponent;
    } else if (!seen_point) {
      ++exponent;
    }
    // The 14th digit is kept only for rounding; later ones are dropped, though those before the
    // point still raise the exponent.
    if (count <= kDigits) digits[count++] = d;
  }
  if (*text == 'e' || *text == 'E') exponent += std::atoi(text + 1);

  uint8_t* r = ram_ptr(off);
  for (int i = 0; i < ram::kRealSize; ++i) r[i] = 0;
  r[0] = kExponentBias;
  if (leading) return;  // zero: exponent 0x80, no digits, sign clear

  // Round half up on the 14th digit.
  if (digits[kDigits] >= 5) {
    int i = kDigits - 1;
    while (i >= 0 && ++digits[i] == 10) digits[i--] = 0;
    // The carry ran through thirteen nines, leaving zeros, so the value becomes 1 with the
    // exponent one higher.
    if (i < 0) {
      for (int k = kDigits - 1; k > 0; --k) digits[k] = digits[k - 1];
      digits[0] = 1;
      ++exponent;
    }
  }
  r[0] = static_cast<uint8_t>(kExponentBias + exponent);
  for (int i = 0; i < kDigits - 1; i += 2)
    r[1 + i / 2] = static_cast<uint8_t>(digits[i] << 4 | digits[i + 1]);
  r[7] = static_cast<uint8_t>(digits[kDigits - 1] << 4 | (negative ? kSignBit : 0));
}

}  // namespace vexa
