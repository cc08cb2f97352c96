// Register operands for the arithmetic tests, and a register's bytes as text.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "real_model.h"

namespace realtest {

// Operand generator. Digits favour 0 and 9 so that carries, borrows and rounding run through
// long chains; exponents cluster so that alignment shifts of 0-15 digits all occur, with
// some at the ends of the byte range for overflow and underflow.
class Operands {
 public:
  explicit Operands(uint64_t seed) : rng_(seed) {}

  int digit() {
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
        return 9;
      case 3:
      case 4:
      case 5:
        return 0;
      default:
        return pick(10);
    }
  }
  int pick(int n) { return static_cast<int>(rng_() % n); }

  // A register: loaded stored real (digits 14-16 zero) or raw (all 16 digits used).
  void make(uint8_t* r, int exponent, bool raw) {
    model::Reg m;
    m.exp = exponent;
    int used = raw ? 16 : 13;
    for (int i = 1; i <= used; ++i) m.d[i] = digit();
    if (m.d[1] == 0) m.d[1] = 1 + pick(9);
    if (pick(40) == 0) m = model::Reg{};  // zero now and then
    m.tag = pick(2) ? 8 : 0;
    if (m.zero()) m.tag = 0;
    m.to_bytes(r);
  }

  int exponent_near(int base) {
    int e = base + pick(33) - 16;
    return std::clamp(e, 0, 0xFF);
  }
  int exponent() {
    switch (pick(8)) {
      case 0:
        return pick(0x28);  // tiny
      case 1:
        return 0xFF - pick(0x28);  // huge
      default:
        return 0x50 + pick(0x60);  // everyday
    }
  }

 private:
  std::mt19937_64 rng_;
};

inline std::string bytes(const uint8_t* r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02X|%02X %02X %02X %02X %02X %02X %02X|%02X|%02X", r[0], r[1],
                r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]);
  return buf;
}

}  // namespace realtest
