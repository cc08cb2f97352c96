// Number entry: digit, point, EE and negation tokens read into W1.
#include "core/real/parse.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"
#include "core/real/register_access.h"

namespace vexa {
namespace parse_detail {
namespace {

// Builds a number token by token in an Entry and leaves it packed in W1. start comes first;
// take_other then handles leading zeros, the point, EE, negation and exponent digits; finish
// applies the exponent and packs. Exponent digits gather in a byte of W2, which must stay
// untouched from EE until finish. Errors go through fail, which writes the entry so far to W1
// before raising.
constexpr uint8_t kStartExponent = 0x7F;  // the first digit typed raises it to 10^0
constexpr int kExponentDigitBudget = 3;   // the third exponent digit is an error
constexpr int kMantissaByte1Shift = reg::kExponentShift - 8;

void write_w1(const Entry& e) {
  uint8_t* w = reg::at(W1);
  reg::store_be64(w, uint64_t{e.exponent & 0xFF} << reg::kExponentShift | e.digits);
  reg::store_guard_tag(w, static_cast<uint8_t>(e.stored), static_cast<uint8_t>(e.stored >> 8));
}

uint8_t* exponent_digits() { return reg::at(W2) + real::kMantissa; }

}  // namespace

void start(Entry& e) {
  e.exponent = kStartExponent;
  e.budget = kExponentDigitBudget;
  write_w1(e);
}

void fail(const Entry& e, uint8_t code) {
  write_w1(e);
  raise_error(code);
}

// Returns false, with the entry unchanged, for a token that has no place in a number.
bool take_other(Entry& e, uint8_t t) {
  if (tok::is_digit(t)) {
    unsigned d = t - tok::kDigit0;
    if (e.exponent_entry) {
      if (--e.budget == 0) fail(e, err::kSyntax);
      // The byte holds two BCD digits: 1 then 2 gives 0x12. A third would push the first out,
      // which the budget prevents.
      uint8_t* x = exponent_digits();
      *x = static_cast<uint8_t>((*x << reg::kDigitBits) | d);
    } else {  // a zero before the first other digit
      e.digit = true;
      // Leading zeros count only after the point, where each lowers the exponent: the two in .005
      // take 0x7F to 0x7D, the byte for 10^-3. The check for 0 keeps the unsigned value from
      // wrapping.
      if (e.point) {
        if (e.exponent == 0) fail(e, err::kSyntax);
        --e.exponent;
      }
    }
    return true;
  }
  switch (t) {
    case tok::kPoint:
      if (e.point || e.exponent_entry) fail(e, err::kSyntax);
      e.point = true;
      return true;
    case tok::kEE:
      if (e.exponent_entry || !e.digit) fail(e, err::kSyntax);
      e.exponent_entry = true;
      *exponent_digits() = 0;
      return true;
    case tok::kNegate:
      // An untouched budget means no exponent digit has come yet, so negation must directly follow
      // EE or another negation; two cancel out.
      if (!e.exponent_entry || e.budget != kExponentDigitBudget) fail(e, err::kSyntax);
      e.exponent_negative = !e.exponent_negative;
      return true;
    default:
      return false;
  }
}

void finish(Entry& e) {
  if (e.exponent_entry && e.budget == kExponentDigitBudget) fail(e, err::kSyntax);
  if (!e.digit) fail(e, err::kSyntax);
  bool zero = false;
  // A zero mantissa skips the exponent, so 0 with a large exponent stays zero and cannot overflow.
  if (e.exponent_entry && ((e.digits >> kMantissaByte1Shift) & 0xFF) != 0) {
    uint8_t digits = *exponent_digits();
    int x = (digits >> reg::kDigitBits) * 10 + (digits & 0x0F);
    // Works on the biased byte: 1.5E-20 gives 128 - 20 = 108. Above the maximum is an error, while
    // a result below 0 becomes zero.
    int v = static_cast<int>(e.exponent) + (e.exponent_negative ? -x : x);
    if (v > static_cast<int>(kMaxExponentByte)) fail(e, err::kOverflow);
    if (v < 0)
      zero = true;
    else
      e.exponent = static_cast<unsigned>(v);
  }
  // Leading zeros may have lowered the exponent of a zero entry, so the fixed zero form is written
  // instead.
  if (zero || !e.nonzero)
    reg::write(reg::at(W1), reg::kZero);
  else
    write_w1(e);
  set_flag(flags::kValuePending);
  real_pack();
}

}  // namespace parse_detail

uint8_t parse_number(uint8_t first, TokenSource next, void* context) {
  return parse_number(first, [&] { return next(context); });
}

void real_from_text(int r, const char* text) {
  // The minus sign is taken off here because take_other rejects negation before EE.
  bool negate = *text == '-';
  if (negate) ++text;
  uint8_t tokens[ram::kEntryLineSize];
  int n = 0;
  // One element stays free for the terminator; longer text is cut, and the first unknown character
  // ends the number.
  for (const char* c = text; *c && n < ram::kEntryLineSize - 1; ++c) {
    uint8_t t = 0;
    if (*c >= '0' && *c <= '9') t = static_cast<uint8_t>(tok::kDigit0 + (*c - '0'));
    else if (*c == '.') t = tok::kPoint;
    else if (*c == 'E' || *c == 'e') t = tok::kEE;
    else if (*c == '-') t = tok::kNegate;
    else break;
    tokens[n++] = t;
  }
  tokens[n] = 0;  // ends the number
  int pos = 1;
  // Once the tokens run out, the terminator is returned again on every further call.
  parse_number(tokens[0], [&]() -> uint8_t { return tokens[pos < n ? pos++ : n]; });
  uint8_t packed[ram::kRealSize];
  std::memcpy(packed, reg::at(W1), sizeof packed);
  // The sign is flipped in the packed copy, and zero is left without one.
  if (negate && packed[real::kMantissa] != 0) packed[real::kLastByte] ^= real::kSign;
  real_load_bytes(r, packed);
}

}  // namespace vexa
