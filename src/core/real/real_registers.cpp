// Loading, packing and storing reals; whole-register copies and small constants.
#include <cstring>

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"

namespace vexa {
namespace {

constexpr uint8_t kFirstOverflowExponent = real::kMaxExponent + 1;  // 0xE4

}  // namespace

// Bytes 0-7 are read and written as one word (the register's access shape).
void real_pack() {
  uint8_t* w = reg::at(W1);
  uint64_t head = reg::head(w);  // byte 0 on top, byte 7 the lowest
  uint8_t tag = w[real::kTag];
  unsigned exponent = static_cast<unsigned>(head >> reg::kExponentShift);
  // Tested before the zero case, so a zero mantissa with exponent 0xE4 still raises the overflow
  // error, and W1 stays unpacked.
  if (exponent >= kFirstOverflowExponent) raise_error(err::kOverflow);
  constexpr int kMantissaByte1Shift = reg::kExponentShift - 8;
  // Digits 1 and 2 alone decide zero: a mantissa starting 05 passes, one starting 005 is stored as
  // zero, so W1 has to be normalised first.
  if (exponent < real::kMinExponent || ((head >> kMantissaByte1Shift) & 0xFF) == 0) {
    reg::store_be64(w, uint64_t{real::kBias} << reg::kExponentShift | (tag & real::kTagKeep));
    return;
  }
  // The tag bits overwrite the masked bits of byte 7. Digits held there are lost without rounding,
  // so rounding has to come before packing.
  reg::store_be64(w, (head & ~uint64_t{real::kTagNibble}) | (tag & real::kTagNibble));
}

// Packs W1 in place, so W1 itself changes; on overflow dst is not written.
void real_store_bytes(uint8_t* dst) {
  real_pack();
  std::memcpy(dst, reg::at(W1), ram::kRealSize);
}

void real_store(int dst) { real_store_bytes(g_ram + dst); }

void reg_copy(int dst, int src) { reg::copy(reg::at(dst), reg::at(src)); }

void reg_exchange_w1_w2() {
  uint8_t t[ram::kWorkRegSize];
  std::memcpy(t, reg::at(W1), sizeof t);
  std::memcpy(reg::at(W1), reg::at(W2), sizeof t);
  std::memcpy(reg::at(W2), t, sizeof t);
}

void reg_put8(int r, int src) { std::memmove(reg::at(r), g_ram + src, ram::kRealSize); }
void reg_get8(int dst, int r) { std::memmove(g_ram + dst, reg::at(r), ram::kRealSize); }

// n is a single digit, 0 to 9: from 10 on the top nibble is not BCD, from 16 on bits are shifted
// out.
void reg_set_small(int r, int n) {
  constexpr int kDigit1Shift = 60;
  reg::write(reg::at(r), reg::Value{static_cast<uint64_t>(n) << kDigit1Shift, real::kBias, 0});
}

void real_const(int index, int r) {
  uint8_t* p = reg::at(r);
  std::memcpy(p, kRealConstants[index], ram::kRealSize);
  reg::store_guard_tag(p, 0, 0);
}

void real_from_int(int r, long long v) {
  uint8_t* p = reg::at(r);
  if (v == 0) {
    reg::write(p, reg::kZero);
    return;
  }
  // Magnitude without overflow for the most negative value.
  unsigned long long mag = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  int digits = 0;
  for (unsigned long long t = mag; t != 0; t /= 10) ++digits;
  unsigned long long m = mag;
  // 42 has 2 digits, becomes 4200000000000000 and gets exponent kBias + 1.
  for (int i = digits; i < real::kRegDigits; ++i) m *= 10;
  // A long long can have 19 digits; those past the 16th are cut off, not rounded.
  for (int i = real::kRegDigits; i < digits; ++i) m /= 10;
  reg::write(p, reg::Value{bcd::from_bin(m), real::kBias + digits - 1, static_cast<uint8_t>(v < 0 ? real::kSign : 0)});
}

}  // namespace vexa
