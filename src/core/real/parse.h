// Number entry: a sequence of number-literal tokens read into a real.
#pragma once
#include <cstdint>
#include <type_traits>

#include "core/base/tokens.h"

namespace vexa {

// Supplies the next token of the text being read.
using TokenSource = uint8_t (*)(void* context);

// Reads a number starting with token `first` (a digit, point or EE), taking further tokens from
// next(context) until one is not part of the number; returns that token. Leaves the value packed in
// W1 and sets flags::kValuePending (an operand value is present). Errors: 0x86 for a malformed
// number, 0x81 for 10^100 or more. W: W1. X: W2 (exponent accumulator in byte 1).
uint8_t parse_number(uint8_t first, TokenSource next, void* context);

// Test and setup helper: reads decimal text ("12.5", "-3E-7", "E5"; a leading '-' negates, 'E' is
// EE and a '-' right after it the negation token) through parse_number, then loads the value
// unpacked into `reg`. X: W1, W2.
void real_from_text(int reg, const char* text);

namespace parse_detail {

// The number being read. W1 holds it as the entry goes: the exponent byte, the entered digits
// from digit 1 and their count in bytes 8-9. The same is kept here and written to W1 in the
// register's access shapes at the end and before any error.
struct Entry {
  uint64_t digits = 0;  // digits 1-14 as W1 bytes 1-7 hold them, digit 1 in bits 55-52
  unsigned exponent = 0;
  unsigned stored = 0;  // digits stored (at most 13)
  bool digit = false;
  bool nonzero = false;
  bool point = false;
  bool exponent_entry = false;
  bool exponent_negative = false;
  int budget = 0;  // exponent digits still allowed, plus one
};

inline constexpr unsigned kMaxEnteredDigits = 13;
inline constexpr unsigned kMaxExponentByte = 0xFF;
inline constexpr int kFirstDigitShift = 52;

void start(Entry& e);
// Writes the entry to W1 and raises `code`.
[[noreturn]] void fail(const Entry& e, uint8_t code);
// A token other than a mantissa digit: leading zeros, the point, EE, the negation and the
// exponent digits. False when the token is not part of the number.
bool take_other(Entry& e, uint8_t t);
// The exponent entered, the zero value, W1 written and packed, flag 0.5 set.
void finish(Entry& e);

// A mantissa digit: stored while there is room; before the point it also raises the exponent.
inline void take_digit(Entry& e, unsigned d) {
  e.digit = true;
  e.nonzero = true;
  if (e.stored < kMaxEnteredDigits) {
    e.digits |= uint64_t{d} << (kFirstDigitShift - 4 * static_cast<int>(e.stored));
    ++e.stored;
  }
  if (!e.point) {
    if (e.exponent == kMaxExponentByte) fail(e, 0x81);
    ++e.exponent;
  }
}

}  // namespace parse_detail

// The same with any callable returning the next token; the reading is inlined into the caller.
template <class Next>
  requires std::is_invocable_r_v<uint8_t, Next&>
uint8_t parse_number(uint8_t first, Next&& next) {
  using namespace parse_detail;
  Entry e;
  start(e);
  if (first == tok::kEE) take_digit(e, 1);
  uint8_t t = first;
  for (;;) {
    unsigned d = static_cast<unsigned>(t - tok::kDigit0);
    if (d <= 9 && !e.exponent_entry && (d != 0 || e.nonzero))
      take_digit(e, d);
    else if (!take_other(e, t))
      break;
    t = next();
  }
  finish(e);
  return t;
}

}  // namespace vexa
