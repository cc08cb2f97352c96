// Display text of a real: notation, digit count, rounding and the characters, right-aligned in
// the display text buffer.
#include "core/real/format.h"

#include <algorithm>
#include <cstring>

#include "core/base/chars.h"
#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"

namespace vexa {
namespace {

// format_real repeats a layout until it fits. Each pass of its loop picks positional or exponent
// form, counts the cells left for digits and rounds. A pass is abandoned when the integer part
// needs Sci or when rounding carries into a new digit, and the next one starts from the changed
// state. Characters are written in the last pass alone, from the right edge leftwards through
// FieldWriter. W4 keeps the input throughout, because the sign nibble in W1 is cleared before its
// digits are read.
constexpr int kSettingsDigits = 10;
constexpr int kPlainDigits = 13;
constexpr int kSmallestPositionalExponent = -3;  // 0.001 is still shown positionally
constexpr int kTopExponent = 99;
constexpr int kEngStep = 3;

struct Style {
  bool exponent;     // Sci or Eng chosen by the settings
  bool engineering;
  bool fix;
  // Has a meaning where fix is set; in Float it just carries the raw settings byte.
  int decimals;
  int max_digits;    // digits shown at most
};

Style style_for(bool settings) {
  if (!settings) return {false, false, false, 0, kPlainDigits};
  uint8_t notation = ram_byte(ram::kNotation);
  uint8_t decimals = ram_byte(ram::kDecimals);
  bool exponent = notation & numfmt::kExponentBit;
  return {exponent, exponent && (notation & numfmt::kEngineeringBit),
          !(decimals & numfmt::kFloatBit), decimals, settings ? kSettingsDigits : kPlainDigits};
}

// Rounds towards minus infinity for positive b, where plain division would round towards zero. For
// e = -4, floor_div(-4, 3) is -((4 + 2) / 3) = -2, so Eng shows exponent -6 with three integer
// digits.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Writes characters right to left into the field.
struct FieldWriter {
  uint8_t* field;
  int pos;
  void put(uint8_t c) {
    if (pos > 0) field[--pos] = c;
  }
  void digit(unsigned d) { put(static_cast<uint8_t>(ch::kDigit0 + d)); }
};

}  // namespace

void format_real(int width, bool settings) {
  width = std::clamp(width, 1, numfmt::kMaxWidth);
  uint8_t* w1 = reg::at(W1);
  // Zero gets the exponent of 10^0, so without Sci or Eng it is laid out positionally with one
  // integer digit, and it loses any sign.
  if (w1[real::kMantissa] == 0) {
    std::memset(w1, 0, ram::kRealSize);
    w1[real::kExponent] = real::kBias;
  }
  reg_copy(W4, W1);
  uint8_t* field = g_ram + ram::kDisplayText;
  std::memset(field, ch::kBlank, width);
  bool negative = w1[real::kLastByte] & real::kSign;
  // The sign shares this byte with digit 13; left in place it would be read as digit 14 and could
  // disturb the rounding.
  w1[real::kLastByte] &= 0xF0;

  const Style style = style_for(settings);
  const int max_integer_digits = style.max_digits + 1;  // this many integer digits need Sci
  const int original_e = w1[real::kExponent] - real::kBias;
  uint64_t mantissa = reg::head(w1) << reg::kGuardBits;  // digits 1-13, then zeros
  int e = original_e;
  bool force_sci = false;

  for (;;) {
    FieldWriter out{field, width};
    int room = width - (negative ? 1 : 0);
    bool exponent_form = force_sci || style.exponent || e < kSmallestPositionalExponent;
    bool engineering = exponent_form && !force_sci && style.engineering;
    uint64_t digits = mantissa;
    int shown_e = e;  // exponent of `digits`
    int integer_digits;
    int x = 0;
    if (exponent_form) {
      x = engineering ? kEngStep * floor_div(e, kEngStep) : e;
      integer_digits = e - x + 1;
      int ax = x < 0 ? -x : x;
      // The exponent part costs its mark, one or two digits and a sign if negative: exponent -12
      // takes 4 cells, so a positive number in width 16 keeps 12 for its digits and point.
      room -= (ax >= 10 ? 2 : 1) + 1 + (x < 0 ? 1 : 0);
      if (room <= 0) {
        reg_copy(W1, W4);  // the caller's W1 survives the error too
        raise_error(err::kOverflow);
      }
    } else if (e >= 0) {
      integer_digits = e + 1;
    } else {
      integer_digits = 0;
      // Zeros after the point become ordinary digits, so rounding needs no special case: 0.00123
      // (e = -3) moves two digits right to 00123. The shift is at most two, which the three zeros
      // behind digit 13 absorb.
      digits >>= reg::kDigitBits * (-1 - e);
      shown_e = -1;
    }

    // Eng with too little room also falls back to Sci here. The retry happens once at most, since
    // forced Sci has one integer digit and at least one cell.
    if (integer_digits >= max_integer_digits || integer_digits > room || room < 1) {
      force_sci = true;
      continue;
    }
    int n;
    if (integer_digits == room) {
      n = integer_digits;
    } else {
      // One cell is reserved for the point; an integer part that fills the room exactly needs
      // none.
      n = std::min(room - 1, style.max_digits);
      if (style.fix) n = std::min(n, integer_digits + style.decimals);
    }

    // Round half up at digit n + 1; a carry out of digit 1 starts again with 1 x 10^(E+1).
    uint64_t top = digits >> (reg::kDigitBits * (real::kRegDigits - (n + 1)));
    uint64_t rounded = bcd::add(top, 5);
    uint64_t shown;
    // 9.996 with Fix 2 has n = 3: 9996 + 5 = 10001 exceeds four digits, so the next pass lays out
    // 1 with e = 1 and shows 10.00. A full pass is needed because the new exponent can change the
    // form: 9.99...E-4 rounded up becomes .001.
    if (rounded >> (reg::kDigitBits * (n + 1))) {
      if (original_e != kTopExponent) {
        mantissa = reg::kDigit1One;
        e = shown_e + 1;
        continue;
      }
      shown = top >> reg::kDigitBits;  // nothing above 9.99...E99: the digits unrounded
    } else {
      shown = rounded >> reg::kDigitBits;
    }

    if (exponent_form) {
      int ax = x < 0 ? -x : x;
      out.digit(ax % 10);
      if (ax >= 10) out.digit(ax / 10);
      if (x < 0) out.put(ch::kNegative);
      out.put(ch::kExponentMark);
    }
    bool nonzero_written = false;
    bool fraction_written = false;
    bool any_written = false;
    for (int j = n; j > integer_digits; --j) {
      unsigned d = (shown >> (reg::kDigitBits * (n - j))) & 0xF;
      if (!style.fix && !nonzero_written && d == 0) continue;  // trailing zeros dropped
      out.digit(d);
      fraction_written = any_written = true;
      if (d != 0) nonzero_written = true;
    }
    if (fraction_written) out.put(ch::kPoint);
    for (int j = integer_digits; j >= 1; --j) {
      out.digit((shown >> (reg::kDigitBits * (n - j))) & 0xF);
      any_written = true;
    }
    // Reached when there are no integer digits and the fraction vanished, as for 0.001 in a
    // three-cell Float field, where n = 2 and both digits are zero.
    if (!any_written) out.digit(0);
    if (negative) out.put(ch::kNegative);
    break;
  }
  field[width - 1] |= ch::kStringEnd;
  reg_copy(W1, W4);
}

}  // namespace vexa
