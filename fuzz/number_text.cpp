// Number display text and number entry, checked against a decimal model.
//
// An input whose first byte is even builds a 13-digit real (any sign, mantissa and exponent
// from -99 to 99, sometimes zero), a notation (Normal, Sci, Eng), a decimals setting (Float,
// Fix 0-9) and a field width (1-16). The real is shown with the settings, the shown text read
// back as number entry tokens and shown again. Then:
//  - the text shows at most 10 digits and reads back without an error, and the value read
//    shows as the same text, but for a value shown as zero: the zero read back shows as zero
//    does, without the sign and with a 0 before the point (".00" and "-.00" become "0.00");
//  - the value read is the original rounded half up (in magnitude) at the place of the last
//    digit shown; only a value whose rounding would reach 10^100 shows its digits unrounded;
//  - at the full width of 16 that place is the one the settings give: Float keeps 10
//    significant digits (10 decimals for a number below 1 shown without an exponent), Fix d
//    keeps d decimals of the shown mantissa as long as that makes no more than 10 digits; a
//    rounding that carries to the next power of ten is shown as that power would be;
//  - only a field too narrow for the exponent part (5 characters or fewer) raises err::kOverflow.
// An input whose first byte is odd is a number entry text (each further byte one of the digit,
// point, EE and negation tokens, or a token that ends the number): the entry ends in a value
// or in err::kOverflow or err::kSyntax; an accepted text of at most an entry line's length has the
// value that its digits mean, cut to 13 digits; the value shows in the plain variant as above (all
// 13 digits from 1 up to 10^13).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/base/chars.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/real/format.h"
#include "core/real/parse.h"
#include "core/real/real.h"

using namespace vexa;

namespace {

constexpr int kMaxShownDigits = 10;
constexpr int kStoredDigits = real::kStoredDigits;
constexpr int kTopExponent = 99;
constexpr int kBottomExponent = -99;
constexpr int kNarrowestSafeWidth = 6;  // room for a sign, a digit and "E-99"
constexpr int kSmallestPositionalExponent = -3;
constexpr int kLargestPositionalExponent = 9;
constexpr int kEngStep = 3;
constexpr int kFixChoices = 10;  // Fix 0-9
constexpr uint8_t kModeBit = 0x01;

uint64_t pow10(int k) {
  uint64_t p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

int digit_count(uint64_t m) {
  int n = 0;
  for (; m; m /= 10) ++n;
  return n;
}

// A decimal value: (-1)^negative * mantissa * 10^exponent, kept with no trailing zeros.
struct Decimal {
  bool negative = false;
  uint64_t mantissa = 0;
  int exponent = 0;
  bool operator==(const Decimal&) const = default;
  // Exponent of the first significant digit.
  int magnitude() const { return exponent + digit_count(mantissa) - 1; }
};

Decimal normalized(Decimal d) {
  if (d.mantissa == 0) return {};
  while (d.mantissa % 10 == 0) {
    d.mantissa /= 10;
    ++d.exponent;
  }
  return d;
}

Decimal from_stored(const uint8_t* r) {
  uint64_t m = 0;
  for (int i = 0; i < kStoredDigits; ++i) {
    uint8_t byte = r[real::kMantissa + i / 2];
    m = m * 10 + (i % 2 == 0 ? byte >> 4 : byte & 0x0F);
  }
  if (r[real::kMantissa] == 0) return {};
  return normalized({(r[real::kLastByte] & real::kSign) != 0, m,
                     r[real::kExponent] - real::kBias - (kStoredDigits - 1)});
}

void to_stored(bool negative, const uint8_t digits[kStoredDigits], int exponent, uint8_t* r) {
  std::memset(r, 0, ram::kRealSize);
  r[real::kExponent] = static_cast<uint8_t>(real::kBias + exponent);
  for (int i = 0; i < kStoredDigits; ++i)
    r[real::kMantissa + i / 2] |= static_cast<uint8_t>(i % 2 == 0 ? digits[i] << 4 : digits[i]);
  if (negative) r[real::kLastByte] |= real::kSign;
}

// Rounds half up (truncates) the magnitude at the digit of 10^place.
Decimal round_at(Decimal d, int place, bool truncate) {
  if (d.mantissa == 0 || place <= d.exponent) return d;
  const int k = place - d.exponent;
  if (k > kStoredDigits + 1) return {};
  const uint64_t unit = pow10(k);
  uint64_t kept = d.mantissa / unit;
  if (!truncate && (d.mantissa % unit) * 2 >= unit) ++kept;
  return normalized({d.negative, kept, place});
}

// The shown text, read from the field.
struct Shown {
  bool negative = false;
  std::vector<uint8_t> digits;  // all mantissa digits
  int fraction_digits = 0;
  bool has_exponent = false;
  int exponent = 0;
  std::vector<uint8_t> tokens;  // the text as number entry tokens, without the leading sign
};

Shown read_field(int width) {
  const uint8_t* field = g_ram + ram::kDisplayText;
  Shown s;
  bool leading = true, point = false, exponent_negative = false;
  for (int i = 0; i < width; ++i) {
    uint8_t c = field[i];
    if (((c & ch::kStringEnd) != 0) != (i == width - 1)) __builtin_trap();
    c &= static_cast<uint8_t>(~ch::kStringEnd);
    if (c == ch::kBlank) {
      if (!leading) __builtin_trap();
      continue;
    }
    const bool first = leading;
    leading = false;
    if (c == ch::kNegative && first) {
      s.negative = true;
    } else if (c == ch::kNegative && s.has_exponent && s.tokens.back() == tok::kEE) {
      exponent_negative = true;
      s.tokens.push_back(tok::kNegate);
    } else if (c == ch::kPoint && !point && !s.has_exponent) {
      point = true;
      s.tokens.push_back(tok::kPoint);
    } else if (c == ch::kExponentMark && !s.has_exponent && !s.digits.empty()) {
      s.has_exponent = true;
      s.tokens.push_back(tok::kEE);
    } else if (c >= ch::kDigit0 && c <= ch::kDigit0 + 9) {
      const uint8_t d = c - ch::kDigit0;
      s.tokens.push_back(static_cast<uint8_t>(tok::kDigit0 + d));
      if (s.has_exponent) {
        s.exponent = s.exponent * 10 + d;
      } else {
        s.digits.push_back(d);
        if (point) ++s.fraction_digits;
      }
    } else {
      __builtin_trap();  // no other character belongs in a number
    }
  }
  if (s.digits.empty() || (s.has_exponent && s.tokens.back() == tok::kNegate)) __builtin_trap();
  if (exponent_negative) s.exponent = -s.exponent;
  return s;
}

// Reads number entry tokens into W1 (packed); the error code, or 0.
int read_tokens(const std::vector<uint8_t>& t, size_t* used) {
  size_t pos = 1;
  size_t calls = 0;
  return with_error_trap(
      [&] {
        parse_number(t.empty() ? tok::kEndOfText : t[0], [&]() -> uint8_t {
          ++calls;
          return pos < t.size() ? t[pos++] : tok::kEndOfText;
        });
        *used = calls;
        return 0;
      },
      [](uint8_t code) { return int{code}; });
}

// Formats the packed real into W1 and the field; the error code, or 0.
int show(const uint8_t* packed, int width, bool settings) {
  std::memcpy(g_ram + W1, packed, ram::kRealSize);
  g_ram[W1 + real::kGuard] = 0;
  g_ram[W1 + real::kTag] = 0;
  return with_error_trap(
      [&] {
        format_real(width, settings);
        return 0;
      },
      [](uint8_t code) { return int{code}; });
}

// Reads the shown text back as the calculator would take it in: the digits as tokens, the
// leading minus as a negation of the value read.
void read_back(const Shown& s, uint8_t* packed) {
  size_t used = 0;
  if (read_tokens(s.tokens, &used) != 0 || used != s.tokens.size()) __builtin_trap();
  std::memcpy(packed, g_ram + W1, ram::kRealSize);
  if (s.negative && packed[real::kMantissa] != 0) packed[real::kLastByte] ^= real::kSign;
}

// The text that show() has just put into the field for the packed real x: it shows at most
// 10 digits (13 in the plain variant), reads back as the value of x rounded half up at the
// place of its last digit (unrounded when that would reach 10^100), and that value shows as
// the same text. Returns the value read.
Decimal check_shown(const uint8_t* x, int width, bool settings) {
  // The field lies over W2 and W3, which number entry uses: keep it.
  const std::vector<uint8_t> field(g_ram + ram::kDisplayText, g_ram + ram::kDisplayText + width);
  const Shown shown = read_field(width);
  const size_t max_digits = settings ? kMaxShownDigits : kStoredDigits;
  if (shown.digits.size() > max_digits) __builtin_trap();
  uint8_t back[ram::kRealSize];
  read_back(shown, back);

  const Decimal original = from_stored(x);
  const Decimal value = from_stored(back);
  const int place = shown.exponent - shown.fraction_digits;
  Decimal expected = round_at(original, place, false);
  if (expected.mantissa != 0 && expected.magnitude() > kTopExponent)
    expected = round_at(original, place, true);
  if (!(value == expected)) __builtin_trap();

  // A value shown as zero that is not zero keeps its sign and has no digit before the point
  // ("-0", ".00", "-.00"); the zero read back shows as zero does ("0", "0.00").
  std::vector<uint8_t> again = field;
  if (value.mantissa == 0 && original.mantissa != 0) {
    std::vector<uint8_t> text;
    for (uint8_t c : field)
      if (c != ch::kBlank && c != ch::kNegative) text.push_back(c & static_cast<uint8_t>(~ch::kStringEnd));
    if (text.front() == ch::kPoint) text.insert(text.begin(), ch::kDigit0);
    if (text.size() > field.size()) return value;  // a narrower text of the zero, not compared
    std::fill(again.begin(), again.end(), ch::kBlank);
    std::copy(text.begin(), text.end(), again.end() - text.size());
    again.back() |= ch::kStringEnd;
  }
  if (show(back, width, settings) != 0) __builtin_trap();
  if (std::memcmp(again.data(), g_ram + ram::kDisplayText, width) != 0) __builtin_trap();
  return value;
}

// The place of the last digit that the settings show at the full width.
int settings_place(int e, uint8_t notation, uint8_t decimals) {
  const bool fix = decimals != numfmt::kFloat;
  const bool positional = notation == numfmt::kNormal && e >= kSmallestPositionalExponent &&
                          e <= kLargestPositionalExponent;
  if (positional) {
    const int place = e >= 0 ? e - (kMaxShownDigits - 1) : -kMaxShownDigits;
    return fix && -decimals > place ? -decimals : place;
  }
  const int float_place = e - (kMaxShownDigits - 1);
  if (!fix) return float_place;
  if (notation == numfmt::kEng) {
    const int x = kEngStep * (e >= 0 ? e / kEngStep : -((-e + kEngStep - 1) / kEngStep));
    return x - decimals > float_place ? x - decimals : float_place;
  }
  return e - decimals;
}

struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t next() { return at < size ? data[at++] : 0; }
};

void check_display_round_trip(Bytes in) {
  const uint8_t shape = in.next();
  const uint8_t sign_exponent = in.next();
  const bool negative = sign_exponent & 0x80;
  const int exponent = kBottomExponent + (in.next() | (sign_exponent & 0x7F) << 8) % (kTopExponent - kBottomExponent + 1);
  // Shapes: any digits, or digits from {0, 4, 5, 9} that reach the halfway and carry cases,
  // or zero.
  static constexpr uint8_t kEdgeDigits[] = {0, 4, 5, 9};
  uint8_t digits[kStoredDigits];
  for (int i = 0; i < kStoredDigits; ++i) {
    const uint8_t b = in.next();
    digits[i] = shape % 4 == 1 ? kEdgeDigits[b % 4] : b % 10;
  }
  if (digits[0] == 0) digits[0] = shape % 4 == 1 ? 9 : 1;
  if (shape % 16 == 3) std::memset(digits, 0, sizeof digits);
  static constexpr uint8_t kNotations[] = {numfmt::kNormal, numfmt::kSci, numfmt::kEng};
  const uint8_t notation = kNotations[in.next() % 3];
  const uint8_t choice = in.next() % (kFixChoices + 1);
  const uint8_t decimals = choice == kFixChoices ? numfmt::kFloat : choice;
  const uint8_t width_byte = in.next();
  const int width = width_byte < 0x80 ? numfmt::kMaxWidth : 1 + width_byte % numfmt::kMaxWidth;

  uint8_t x[ram::kRealSize];
  to_stored(negative, digits, exponent, x);
  const Decimal original = from_stored(x);
  set_ram_byte(ram::kNotation, notation);
  set_ram_byte(ram::kDecimals, decimals);

  const int code = show(x, width, true);
  if (code != 0) {
    if (code != err::kOverflow || width >= kNarrowestSafeWidth) __builtin_trap();
    return;
  }
  const Decimal value = check_shown(x, width, true);
  if (width == numfmt::kMaxWidth && original.mantissa != 0) {
    // A rounding that carries to 10^(e+1) shows that power as its own setting does
    // (-0.00099 in Normal Fix 0 becomes .001, shown as 0).
    const int settings_e = original.magnitude();
    Decimal by_settings = round_at(original, settings_place(settings_e, notation, decimals), false);
    if (by_settings.mantissa != 0 && by_settings.magnitude() > kTopExponent)
      by_settings = round_at(original, settings_place(settings_e, notation, decimals), true);
    else if (by_settings.mantissa != 0 && by_settings.magnitude() > settings_e)
      by_settings = round_at(by_settings, settings_place(settings_e + 1, notation, decimals), false);
    if (!(value == by_settings)) __builtin_trap();
  }
}

// The token a byte of an entry text stands for: mostly the tokens of a number.
uint8_t entry_token(uint8_t b) {
  static constexpr uint8_t kOthers[] = {tok::kPoint, tok::kEE, tok::kNegate};
  constexpr uint8_t kNumberTokens = 10 + sizeof kOthers;
  if (b >= 0xF0) return b;  // any token, most of them end the number
  const uint8_t k = b % kNumberTokens;
  return k < 10 ? static_cast<uint8_t>(tok::kDigit0 + k) : kOthers[k - 10];
}

// The value an accepted entry text means, and whether it is 10^100 or more.
Decimal entry_value(const std::vector<uint8_t>& t, size_t used, bool* overflow) {
  std::vector<uint8_t> digits;
  int integer_digits = -1;
  bool exponent_part = false, exponent_negative = false;
  int x = 0;
  for (size_t i = 0; i < used; ++i) {
    const uint8_t k = t[i];
    if (i == 0 && k == tok::kEE) digits.push_back(1);
    if (k == tok::kEE) {
      exponent_part = true;
    } else if (k == tok::kPoint) {
      integer_digits = static_cast<int>(digits.size());
    } else if (k == tok::kNegate) {
      exponent_negative = !exponent_negative;
    } else if (exponent_part) {
      x = x * 10 + (k - tok::kDigit0);
    } else {
      digits.push_back(k - tok::kDigit0);
    }
  }
  if (integer_digits < 0) integer_digits = static_cast<int>(digits.size());
  size_t first = 0;
  while (first < digits.size() && digits[first] == 0) ++first;
  *overflow = false;
  if (first == digits.size()) return {};
  uint64_t m = 0;
  const size_t kept = std::min(digits.size() - first, static_cast<size_t>(kStoredDigits));
  for (size_t i = 0; i < kept; ++i) m = m * 10 + digits[first + i];
  Decimal d{false, m, integer_digits - static_cast<int>(first + kept) + (exponent_negative ? -x : x)};
  d = normalized(d);
  if (d.magnitude() > kTopExponent) *overflow = true;
  if (d.magnitude() < kBottomExponent) return {};
  return d;
}

void check_entry(Bytes in) {
  std::vector<uint8_t> t;
  while (in.at < in.size) t.push_back(entry_token(in.next()));
  size_t used = 0;
  const int code = read_tokens(t, &used);
  if (code != 0 && code != err::kOverflow && code != err::kSyntax) __builtin_trap();
  bool overflow = false;
  const bool modelled = used <= static_cast<size_t>(ram::kEntryLineSize);
  if (code == 0 && modelled) {
    const Decimal value = from_stored(g_ram + W1);
    if (!(value == entry_value(t, used, &overflow)) || overflow) __builtin_trap();
  }
  if (code != 0) return;
  uint8_t read[ram::kRealSize];
  std::memcpy(read, g_ram + W1, sizeof read);
  const uint8_t e = read[real::kExponent];
  if (read[real::kMantissa] != 0 && (e < real::kMinExponent || e > real::kMaxExponent)) __builtin_trap();
  if (show(read, numfmt::kMaxWidth, false) != 0) __builtin_trap();
  const Decimal shown = check_shown(read, numfmt::kMaxWidth, false);
  // From 1 up to 10^13 all 13 digits are shown, without an exponent.
  const Decimal value = from_stored(read);
  if (value.mantissa != 0 && value.magnitude() >= 0 && value.magnitude() < kStoredDigits &&
      !(shown == value))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (reset_memory(), true);
  (void)ready;
  if (size == 0) return 0;
  Bytes in{data, size, 1};
  if (data[0] & kModeBit)
    check_entry(in);
  else
    check_display_round_trip(in);
  return 0;
}
