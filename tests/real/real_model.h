// An independent model of the work-register arithmetic for the tests: each documented step
// carried out literally on one-digit-per-element arrays (shifts, repeated additions and
// subtractions, odd-number subtraction for the root), with no packed-BCD tricks and no
// closed forms.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "core/base/error.h"

namespace model {

constexpr int kDigits = 16;

// A work register: exponent byte, digits 1-16 (index 0 is an overflow digit), tag byte.
struct Reg {
  int exp = 0x80;
  std::array<int, kDigits + 1> d{};  // d[1..16]; d[0] overflow
  int tag = 0;

  static Reg from_bytes(const uint8_t* b) {
    Reg r;
    r.exp = b[0];
    for (int i = 1; i <= kDigits; ++i) {
      uint8_t byte = b[1 + (i - 1) / 2];
      r.d[i] = (i % 2 == 1) ? byte >> 4 : byte & 0xF;
    }
    r.tag = b[9];
    return r;
  }
  void to_bytes(uint8_t* b) const {
    b[0] = static_cast<uint8_t>(exp);
    for (int i = 0; i < 8; ++i) b[1 + i] = static_cast<uint8_t>(d[1 + 2 * i] << 4 | d[2 + 2 * i]);
    b[9] = static_cast<uint8_t>(tag);
  }
  bool zero() const { return d[1] == 0 && d[2] == 0; }  // mantissa byte 1 is 0
  bool neg() const { return tag & 8; }
};

// The outcome of a modelled operation: the registers, or the error it raises.
struct Outcome {
  Reg w1, w2, w3;
  std::optional<int> error;
};

inline void shift_right(Reg& r, int from, int to) {  // digits from..to, one place, 0 enters
  for (int i = to; i > from; --i) r.d[i] = r.d[i - 1];
  r.d[from] = 0;
}

inline void round(Reg& r, std::optional<int>& error) {
  r.tag &= 8;
  r.d[15] = r.d[16] = 0;
  int g = r.d[14];
  r.d[14] = 0;
  if (g >= 5) {
    int i = 13;
    while (i >= 1) {
      if (++r.d[i] <= 9) break;
      r.d[i] = 0;
      --i;
    }
    if (i == 0) {
      if (++r.exp > 0xFF) {
        error = vexa::err::kOverflow;
        return;
      }
      r.d[1] = 1;
    }
  }
}

inline void normalize(Reg& r, std::optional<int>& error) {
  if (r.d[1] == 0) {
    int shifts = 0;
    while (r.d[1] == 0 && shifts < 15) {
      for (int i = 1; i < kDigits; ++i) r.d[i] = r.d[i + 1];
      r.d[kDigits] = 0;
      ++shifts;
    }
    if (r.d[1] == 0 || r.exp - shifts < 0) {
      r = Reg{};
      return;
    }
    r.exp -= shifts;
  }
  round(r, error);
}

inline Outcome add(Reg a, Reg b) {
  Outcome o;
  auto done = [&]() {
    o.w1 = a;
    o.w2 = b;
    return o;
  };
  if (b.zero()) return done();
  if (a.zero()) {
    a = b;
    return done();
  }
  if (a.exp < b.exp) std::swap(a, b);
  int dd = a.exp - b.exp;
  if (dd >= 14) return done();
  for (int k = 0; k < dd; ++k) shift_right(b, 1, 14);
  if ((a.tag & 8) == (b.tag & 8)) {
    int carry = 0;
    for (int i = 14; i >= 1; --i) {
      int s = a.d[i] + b.d[i] + carry;
      a.d[i] = s % 10;
      carry = s / 10;
    }
    if (carry) {
      shift_right(a, 1, 16);
      a.d[1] = 1;
      if (++a.exp > 0xFF) {
        o.error = vexa::err::kOverflow;
        return done();
      }
    }
    round(a, o.error);
    return done();
  }
  Reg saved = a;
  int borrow = 0;
  for (int i = 14; i >= 1; --i) {
    int s = a.d[i] - b.d[i] - borrow;
    borrow = s < 0;
    a.d[i] = s + (borrow ? 10 : 0);
  }
  if (borrow) {
    a = saved;  // add W2 back
    borrow = 0;
    for (int i = 14; i >= 1; --i) {
      int s = b.d[i] - a.d[i] - borrow;
      borrow = s < 0;
      b.d[i] = s + (borrow ? 10 : 0);
    }
    a = b;
  }
  normalize(a, o.error);
  return done();
}

inline Outcome mul(Reg a, Reg b, Reg w3, bool rounded = true) {
  Outcome o;
  auto done = [&]() {
    o.w1 = a;
    o.w2 = b;
    o.w3 = w3;
    return o;
  };
  if (a.zero()) return done();
  if (b.zero()) {
    a = b;
    return done();
  }
  a.tag ^= b.tag;
  int s = a.exp + b.exp;
  if (s - 0x80 >= 0x100) {
    o.error = vexa::err::kOverflow;
    return done();
  }
  if (s - 0x80 < 0) {
    a = Reg{};
    return done();
  }
  a.exp = s - 0x80;
  Reg acc;  // d[0] is the overflow digit (W3's exponent byte)
  acc.exp = 0;
  auto add_a = [&]() {
    int carry = 0;
    for (int i = 16; i >= 1; --i) {
      int t = acc.d[i] + a.d[i] + carry;
      acc.d[i] = t % 10;
      carry = t / 10;
    }
    acc.d[0] += carry;
  };
  auto shift = [&]() { shift_right(acc, 0, 16); };
  int last = 8;
  while (last > 1 && b.d[2 * last - 1] == 0 && b.d[2 * last] == 0) --last;
  for (int j = last; j >= 1; --j) {
    for (int k = 0; k < b.d[2 * j]; ++k) add_a();
    shift();
    for (int k = 0; k < b.d[2 * j - 1]; ++k) add_a();
    if (j > 1) shift();
  }
  if (acc.d[0] != 0) {
    shift();
    if (++a.exp > 0xFF) {
      o.error = vexa::err::kOverflow;
      return done();
    }
  }
  for (int i = 1; i <= 16; ++i) a.d[i] = acc.d[i];
  w3 = Reg{};
  w3.exp = acc.d[0];
  for (int i = 1; i <= 16; ++i) w3.d[i] = acc.d[i];
  if (rounded) round(a, o.error);
  return done();
}

// W3 (given as it was before) ends as the quotient digits before they are normalised, when the
// long division runs.
inline Outcome div(Reg a, Reg b, Reg w3 = Reg{}) {
  Outcome o;
  o.w3 = w3;
  auto done = [&]() {
    o.w1 = a;
    o.w2 = b;
    return o;
  };
  if (b.zero()) {
    o.error = vexa::err::kDivideByZero;
    return done();
  }
  if (a.zero()) return done();
  int s = a.exp - b.exp + 0x80;
  if (s >= 0x100) {
    o.error = vexa::err::kOverflow;
    return done();
  }
  if (s < 0) {
    a = Reg{};
    return done();
  }
  // Remainder: overflow digit and digits 1-14 of W1.
  std::array<int, 15> rem{};
  for (int i = 1; i <= 14; ++i) rem[i] = a.d[i];
  auto try_subtract = [&]() {
    std::array<int, 15> t = rem;
    int borrow = 0;
    for (int i = 14; i >= 0; --i) {
      int v = t[i] - (i >= 1 ? b.d[i] : 0) - borrow;
      borrow = v < 0;
      t[i] = v + (borrow ? 10 : 0);
    }
    if (borrow) return false;
    rem = t;
    return true;
  };
  Reg q;
  q.exp = s;
  int produced = 0;
  int wanted = 15;
  while (produced < wanted) {
    int count = 0;
    while (try_subtract()) ++count;
    for (int i = 0; i < 14; ++i) rem[i] = rem[i + 1];
    rem[14] = 0;
    q.d[++produced] = count;
    if (produced == 1 && count == 0) wanted = 16;
  }
  q.tag = (a.tag ^ b.tag) & 8;
  o.w3 = q;
  a = q;
  normalize(a, o.error);
  return done();
}

// Square root by subtracting successive odd numbers, one root digit per pair of radicand digits.
inline Outcome sqrt(Reg a) {
  Outcome o;
  if (a.zero()) {
    o.w1 = a;
    return o;
  }
  if (a.neg()) {
    o.error = vexa::err::kNegativeRoot;
    o.w1 = a;
    return o;
  }
  // Radicand digits, with a leading 0 or (odd exponent byte) the digits shifted one place left.
  std::array<int, 32> rad{};
  bool odd = a.exp & 1;
  for (int i = 1; i <= 16; ++i) rad[i - (odd ? 1 : 0)] = a.d[i];
  unsigned __int128 rem = 0, root = 0;
  for (int k = 0; k < 14; ++k) {
    rem = rem * 100 + rad[2 * k] * 10 + rad[2 * k + 1];
    unsigned __int128 odd_number = root * 20 + 1;
    int count = 0;
    while (rem >= odd_number) {
      rem -= odd_number;
      odd_number += 2;
      ++count;
    }
    root = root * 10 + count;
  }
  Reg r;
  r.exp = (a.exp >> 1) + 0x40;
  for (int i = 14; i >= 1; --i) {
    r.d[i] = static_cast<int>(root % 10);
    root /= 10;
  }
  normalize(r, o.error);
  o.w1 = r;
  return o;
}

}  // namespace model
