// Number entry: digit, point, EE and negation tokens read into W1.
#include "core/real/parse.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/real/real.h"
#include "core/real/register_access.h"

namespace vexa {
namespace {

constexpr uint8_t kStartExponent = 0x7F;  // the first digit typed raises it to 10^0
constexpr int kMaxEnteredDigits = 13;
constexpr int kExponentDigitBudget = 3;   // the third exponent digit is an error
constexpr uint8_t kMaxExponentByte = 0xFF;

// Parser state; all of it lives in W1 (mantissa, exponent, digit counter in bytes 8-9) and
// W2 byte 1 (the exponent digits), except these flags of the one call.
struct EntryFlags {
  unsigned stored = 0;  // mantissa digits stored, also kept in W1 bytes 8-9
  bool digit = false;
  bool nonzero = false;
  bool point = false;
  bool exponent_entry = false;
  bool exponent_negative = false;
  int budget = kExponentDigitBudget;
};

bool is_digit(uint8_t t) { return t >= tok::kDigit0 && t <= tok::kDigit9; }

void append_mantissa_digit(uint8_t* w, EntryFlags& f, unsigned d) {
  f.digit = true;
  f.nonzero = true;
  unsigned stored = f.stored;
  if (stored < kMaxEnteredDigits) {
    uint8_t& byte = w[real::kMantissa + stored / 2];
    byte = static_cast<uint8_t>(stored % 2 == 0 ? (d << reg::kDigitBits) | (byte & 0x0F) : (byte & 0xF0) | d);
    f.stored = ++stored;
    reg::store_guard_tag(w, static_cast<uint8_t>(stored), static_cast<uint8_t>(stored >> 8));
  }
  if (!f.point) {
    if (w[real::kExponent] == kMaxExponentByte) raise_error(err::kOverflow);
    ++w[real::kExponent];
  }
}

// Handles one token; false when the token is not part of the number.
bool take_token(uint8_t* w, uint8_t* exponent_digits, EntryFlags& f, uint8_t t) {
  if (is_digit(t)) {
    unsigned d = t - tok::kDigit0;
    if (f.exponent_entry) {
      if (--f.budget == 0) raise_error(err::kSyntax);
      *exponent_digits = static_cast<uint8_t>((*exponent_digits << reg::kDigitBits) | d);
    } else if (d == 0 && !f.nonzero) {
      f.digit = true;
      if (f.point) {
        if (w[real::kExponent] == 0) raise_error(err::kSyntax);
        --w[real::kExponent];
      }
    } else {
      append_mantissa_digit(w, f, d);
    }
    return true;
  }
  switch (t) {
    case tok::kPoint:
      if (f.point || f.exponent_entry) raise_error(err::kSyntax);
      f.point = true;
      return true;
    case tok::kEE:
      if (f.exponent_entry || !f.digit) raise_error(err::kSyntax);
      f.exponent_entry = true;
      *exponent_digits = 0;
      return true;
    case tok::kNegate:
      if (!f.exponent_entry || f.budget != kExponentDigitBudget) raise_error(err::kSyntax);
      f.exponent_negative = !f.exponent_negative;
      return true;
    default:
      return false;
  }
}

}  // namespace

uint8_t parse_number(uint8_t first, TokenSource next, void* context) {
  uint8_t* w = reg::at(W1);
  reg::write(w, reg::Value{0, kStartExponent, 0});
  uint8_t* exponent_digits = reg::at(W2) + real::kMantissa;
  EntryFlags f;
  if (first == tok::kEE) append_mantissa_digit(w, f, 1);

  uint8_t t = first;
  while (take_token(w, exponent_digits, f, t)) t = next(context);

  if (f.exponent_entry && f.budget == kExponentDigitBudget) raise_error(err::kSyntax);
  if (!f.digit) raise_error(err::kSyntax);
  if (f.exponent_entry && w[real::kMantissa] != 0) {
    int x = (*exponent_digits >> reg::kDigitBits) * 10 + (*exponent_digits & 0x0F);
    int e = w[real::kExponent] + (f.exponent_negative ? -x : x);
    if (e > kMaxExponentByte) raise_error(err::kOverflow);
    if (e < 0) {
      reg::write(w, reg::kZero);
    } else {
      w[real::kExponent] = static_cast<uint8_t>(e);
    }
  }
  if (!f.nonzero) reg_set_small(W1, 0);
  set_flag(flags::kValuePending);
  real_pack();
  return t;
}

void real_from_text(int r, const char* text) {
  bool negate = *text == '-';
  if (negate) ++text;
  uint8_t tokens[ram::kEntryLineSize];
  int n = 0;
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
  parse_number(tokens[0], [&]() -> uint8_t { return tokens[pos < n ? pos++ : n]; });
  uint8_t packed[ram::kRealSize];
  std::memcpy(packed, reg::at(W1), sizeof packed);
  if (negate && packed[real::kMantissa] != 0) packed[real::kLastByte] ^= real::kSign;
  real_load_bytes(r, packed);
}

}  // namespace vexa
