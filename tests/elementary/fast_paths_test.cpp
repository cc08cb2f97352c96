// e^x, ln and x^y hand their intermediate products on in digit form rather than through the
// work registers. Each must leave exactly what the plain sequence of register operations
// leaves: e^x as x x log10 e by real_mul, then 10^x reading W1; ln as log10 x, then real_mul by
// ln 10; x^y as log10 x in extended mode times y unrounded, normalised, then 10^x reading W1.
// Compared byte for byte over random arguments and over products that are exact rounding
// ties (digits 14-16 of the 16-digit product 500), where a rounding that is off by one shows.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/real/logarithm.h"
#include "core/real/real.h"
#include "function_case.h"

namespace vexa {
namespace {

using test::put;
using test::raised;

constexpr int kRegisters = 5 * ram::kWorkRegSize;  // W1 to W5 lie one after the other

// The digits of the two constants (their 14th digit is 0): log10 e = 4.3429448190330E-1,
// ln 10 = 2.3025850929940.
constexpr uint64_t kLog10EDigits = 4342944819033;
constexpr uint64_t kLn10Digits = 2302585092994;
constexpr uint64_t kTenTo12 = 1000000000000;

struct Outcome {
  int error = 0;
  std::array<uint8_t, kRegisters> regs{};
};

std::string hex(const uint8_t* p, int n) {
  std::string s;
  char b[4];
  for (int i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02X ", p[i]);
    s += b;
  }
  return s;
}

// Runs `f` from the same start every time: the five registers cleared, then x in W1 (and y
// in W2).
Outcome run(const std::function<void()>& f, const std::string& x, const std::string& y = "") {
  std::memset(ram_ptr(ram::kW1), 0, kRegisters);
  put(ram::kW1, x);
  if (!y.empty()) put(ram::kW2, y);
  Outcome o;
  o.error = raised(f);
  std::memcpy(o.regs.data(), ram_ptr(ram::kW1), kRegisters);
  return o;
}

// Compares the registers of the two outcomes (the first `bytes` of them) and the errors.
::testing::AssertionResult same(const Outcome& fast, const Outcome& plain, int bytes) {
  if (fast.error == plain.error && std::memcmp(fast.regs.data(), plain.regs.data(), bytes) == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "error " << fast.error << " vs " << plain.error << "\n  fast  "
                                       << hex(fast.regs.data(), bytes) << "\n  plain "
                                       << hex(plain.regs.data(), bytes);
}

// ---- the plain sequences ----

void plain_exp() {
  real_const(real::kLog10E, ram::kW2);
  real_mul();
  real_pow10();
}

void plain_ln() {
  real_log10();
  real_const(real::kLn10, ram::kW2);
  real_mul();
}

// The 16 mantissa digits of a register (bytes 1-8), digit 1 first.
std::array<int, 16> mantissa_digits(int reg) {
  std::array<int, 16> d{};
  for (int i = 0; i < 16; ++i) {
    const uint8_t byte = ram_byte(reg + 1 + i / 2);
    d[i] = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
  }
  return d;
}

// Shifts the mantissa of W1 left until digit 1 is not zero, lowering the exponent byte, with
// no rounding; a register with nothing left, or below the exponent byte's range, becomes 0.
void normalize_unrounded() {
  std::array<int, 16> d = mantissa_digits(ram::kW1);
  int zeros = 0;
  while (zeros < 16 && d[zeros] == 0) ++zeros;
  uint8_t* r = ram_ptr(ram::kW1);
  if (zeros == 16 || r[0] < zeros) {
    std::memset(r, 0, ram::kWorkRegSize);
    r[0] = real::kBias;
    return;
  }
  r[0] = static_cast<uint8_t>(r[0] - zeros);
  for (int i = 0; i < 16; ++i) {
    const int digit = i + zeros < 16 ? d[i + zeros] : 0;
    uint8_t& byte = r[1 + i / 2];
    byte = i % 2 == 0 ? static_cast<uint8_t>((byte & 0x0F) | digit << 4) : static_cast<uint8_t>((byte & 0xF0) | digit);
  }
}

// x^y for x > 0 and y not an integer below 100 in magnitude (y is put into W2 by `run`).
std::string g_y;
void plain_pow() {
  real_log10_extended();
  if (real_is_zero(ram::kW1)) {
    reg_set_small(ram::kW1, 1);
    return;
  }
  put(ram::kW2, g_y);
  real_mul_unrounded();
  normalize_unrounded();
  real_pow10();
}

// ---- arguments ----

// "d.dddE e": 1 to 13 random digits (the first not 0), an exponent from the range.
std::string random_real(std::mt19937_64& rng, int min_exp, int max_exp, bool negative_too) {
  std::uniform_int_distribution<int> length(1, 13), digit(0, 9), first(1, 9), exponent(min_exp, max_exp), coin(0, 1);
  std::string s = negative_too && coin(rng) ? "-" : "";
  s += char('0' + first(rng));
  const int n = length(rng);
  if (n > 1) s += '.';
  for (int i = 1; i < n; ++i) s += char('0' + digit(rng));
  return s + "E" + std::to_string(exponent(rng));
}

// The decimal text of the 13-digit mantissa a (an integer from 10^12) times 10^e.
std::string real_text(uint64_t a, int e, bool negative) {
  std::string digits = std::to_string(a);
  return (negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "E" + std::to_string(e);
}

// Whether the 16-digit product of the mantissas a and b (13 digits each, as real_mul forms it,
// one digit shifted out when the product reaches 10) ends in the digits 500.
bool product_is_tie(uint64_t a, uint64_t b) {
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;  // 25 or 26 digits
  unsigned __int128 ten_to_25 = 1;
  for (int i = 0; i < 25; ++i) ten_to_25 *= 10;
  const uint64_t acc = static_cast<uint64_t>(p >= ten_to_25 ? p / 10000000000ULL : p / 1000000000ULL);
  return acc % 1000 == 500;
}

// Mantissas from `low` (inclusive) to `high` for which the product with b is a tie.
std::vector<uint64_t> tie_mantissas(uint64_t b, uint64_t low, uint64_t high, int count, uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::uniform_int_distribution<uint64_t> pick(low, high - 1);
  std::vector<uint64_t> found;
  while (static_cast<int>(found.size()) < count) {
    const uint64_t a = pick(rng);
    if (product_is_tie(a, b)) found.push_back(a);
  }
  return found;
}

// Whether real_mul left the digits 500 at positions 14-16 of its product in W3.
bool w3_holds_a_tie() {
  const std::array<int, 16> d = mantissa_digits(ram::kW3);
  return d[13] == 5 && d[14] == 0 && d[15] == 0;
}

class FastPaths : public test::ElementaryTest {};

TEST_F(FastPaths, ExpAgreesWithTheProductThenTenToTheX) {
  std::mt19937_64 rng(20261218);
  for (int i = 0; i < 20000; ++i) {
    const std::string x = random_real(rng, -16, 2, true);
    EXPECT_TRUE(same(run(real_exp, x), run(plain_exp, x), kRegisters)) << "e^" << x;
  }
}

TEST_F(FastPaths, LnAgreesWithLog10ThenTheProduct) {
  std::mt19937_64 rng(18122026);
  int compared = 0;
  while (compared < 20000) {
    const std::string x = random_real(rng, -99, 99, false);
    // 0.9 <= x < 2 is the near-one method, which takes no product.
    const int e = std::stoi(x.substr(x.find('E') + 1));
    if ((e == 0 && x[0] == '1') || (e == -1 && x[0] == '9')) continue;
    EXPECT_TRUE(same(run(real_ln, x), run(plain_ln, x), kRegisters)) << "ln " << x;
    ++compared;
  }
  // The edges of the near-one method, and powers of ten, whose logarithm is exact.
  for (const char* x : {"1", "0.9", "2", "8.999999999999E-1", "1E-99", "1E5", "1E99", "9.999999999999E99"})
    EXPECT_TRUE(same(run(real_ln, x), run(plain_ln, x), kRegisters)) << "ln " << x;
}

TEST_F(FastPaths, PowerAgreesWithTheUnroundedProductThenTenToTheX) {
  std::mt19937_64 rng(1812);
  int compared = 0;
  while (compared < 20000) {
    const std::string x = random_real(rng, -30, 30, false);
    g_y = random_real(rng, -4, 3, true);
    // Integer exponents below 100 are repeated products, not logarithms.
    put(ram::kW1, g_y);
    const bool integer = real_is_integer();
    const bool small = ram_byte(ram::kW1 + real::kExponent) < real::kBias + 2;
    if (integer && small) continue;
    EXPECT_TRUE(same(run(real_pow, x, g_y), run(plain_pow, x, g_y), ram::kWorkRegSize)) << x << " ^ " << g_y;
    ++compared;
  }
}

// x log10 e at exact ties, for x from 1 to 230 (the product from 1 to 100, where one unit in
// its 13th digit changes e^x by more than one unit in the 13th digit), of either sign.
TEST_F(FastPaths, ExpAtExactTiesOfTheProduct) {
  const uint64_t kNoCarryLimit = 2302585092994;  // below it the product stays below 10
  struct Range {
    uint64_t low, high;
    int exponent;
  };
  const Range ranges[] = {
      {kNoCarryLimit, 10 * kTenTo12, 0},  // 2.3 to 10: the product from 1 to 4.3, carried
      {kTenTo12, kNoCarryLimit, 1},       // 10 to 23
      {kNoCarryLimit, 10 * kTenTo12, 1},  // 23 to 100
      {kTenTo12, kNoCarryLimit, 2},       // 100 to 230
  };
  int ties = 0;
  uint64_t seed = 1;
  for (const Range& r : ranges) {
    for (uint64_t a : tie_mantissas(kLog10EDigits, r.low, r.high, 60, seed++)) {
      for (bool negative : {false, true}) {
        const std::string x = real_text(a, r.exponent, negative);
        const Outcome plain = run(plain_exp, x);
        // The plain product is read in W3 before 10^x: it is a tie there too.
        run([] {
          real_const(real::kLog10E, ram::kW2);
          real_mul();
        }, x);
        ties += w3_holds_a_tie();
        EXPECT_TRUE(same(run(real_exp, x), plain, kRegisters)) << "e^" << x;
      }
    }
  }
  EXPECT_EQ(ties, 480) << "products that real_mul finds to be ties";
}

// log10 x x ln 10 at exact ties: L from 10 to 43 (13 digits) of either sign, for which
// L x ln 10 is a tie, and x = 10^L when log10 x gives L back.
TEST_F(FastPaths, LnAtExactTiesOfTheProduct) {
  const uint64_t kNoCarryLimit = 4342944819033;  // below it L x ln 10 stays below 100
  int ties = 0;
  for (uint64_t l : tie_mantissas(kLn10Digits, kTenTo12, kNoCarryLimit, 200, 7)) {
    for (bool negative : {false, true}) {
      const std::string log_text = real_text(l, 1, negative);
      std::string x;
      run([&] {
        real_pow10();
        x = test::get(ram::kW1);
        real_log10();
        if (test::get(ram::kW1) != test::canonical(log_text)) x.clear();
      }, log_text);
      if (x.empty()) continue;  // 10^L does not give L back
      run(plain_ln, x);
      ties += w3_holds_a_tie();
      EXPECT_TRUE(same(run(real_ln, x), run(plain_ln, x), kRegisters)) << "ln " << x;
    }
  }
  EXPECT_GE(ties, 200) << "arguments whose product real_mul finds to be a tie";
}

}  // namespace
}  // namespace vexa
