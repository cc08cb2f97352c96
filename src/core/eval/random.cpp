// L'Ecuyer's combined multiplicative congruential generator (1988), computed in the
// calculator's own 13-digit decimal arithmetic, with its two states kept as reals.
#include <cstdint>

#include "core/eval/evaluator.h"
#include "core/memory/ram.h"
#include "core/memory/stored_real.h"
#include "core/real/real.h"

namespace vexa {
namespace {

struct Generator {
  long long m, a, q, r;  // modulus, multiplier, m div a, m mod a
};
constexpr Generator kFirst{2147483563, 40014, 53668, 12211};
constexpr Generator kSecond{2147483399, 40692, 52774, 3791};

constexpr long long kCombineModulus = 2147483562;  // m1 - 1
// 4.656613059555E-10, about 1 / m1, with exactly these 13 digits.
constexpr uint8_t kScale[ram::kRealSize] = {0x76, 0x46, 0x56, 0x61, 0x30, 0x59, 0x55, 0x50};
constexpr const char* kInitialFirst = "12345";
constexpr const char* kInitialSecond = "67890";
// |v| of 10^9 or more seeds from its leading digits at exponent 8.
constexpr uint8_t kSeedExponentLimit = real::kBias + 9;
constexpr uint8_t kSeedExponent = real::kBias + 8;

using Real8 = uint8_t[ram::kRealSize];

// W1 := a x b for two saved values (rounded product).
void multiply_saved(const Real8 a, const Real8 b) {
  real_load_bytes(W1, a);
  real_load_bytes(W2, b);
  real_mul();
}

// Schrage's step without overflow: k = IPart(s / q); s := a (s - k q) - k r, plus m when not
// positive. Reads the state at `src`, writes the new state at `dst`.
void schrage_step(int src, int dst, const Generator& g) {
  Real8 s, k, q, a, r, t;
  ram_copy_out(s, src, ram::kRealSize);
  real_from_int(W1, g.q);
  real_store_bytes(q);
  real_from_int(W1, g.a);
  real_store_bytes(a);
  real_from_int(W1, g.r);
  real_store_bytes(r);

  real_load_bytes(W1, s);
  real_load_bytes(W2, q);
  real_div();
  real_ipart();
  real_store_bytes(k);

  multiply_saved(k, q);
  real_store_bytes(t);  // k q
  real_load_bytes(W1, s);
  real_load_bytes(W2, t);
  real_sub();
  real_store_bytes(t);  // s - k q
  multiply_saved(a, t);
  real_store_bytes(t);  // a (s - k q)
  multiply_saved(k, r);
  real_store_bytes(k);  // k r
  real_load_bytes(W1, t);
  real_load_bytes(W2, k);
  real_sub();
  if (real_is_zero(W1) || real_is_negative(W1)) {
    real_from_int(W2, g.m);
    real_add();
  }
  real_store(dst);
}

}  // namespace

void random_reset() {
  store_decimal_real(ram::kRandSeed1, kInitialFirst);
  store_decimal_real(ram::kRandSeed2, kInitialSecond);
}

void random_next() {
  schrage_step(ram::kRandSeed1, ram::kRandSeed1, kFirst);
  schrage_step(ram::kRandSeed2, ram::kRandSeed2, kSecond);
  real_load(W1, ram::kRandSeed1);
  real_load(W2, ram::kRandSeed2);
  real_sub();
  reg_set_small(W2, 1);
  if (real_compare() == real::kLess) {
    real_from_int(W2, kCombineModulus);
    real_add();
  }
  real_load_bytes(W2, kScale);
  real_mul();
  real_pack();
}

void random_seed() {
  Real8 v;
  ram_copy_out(v, W1, ram::kRealSize);
  real_load_bytes(W1, v);
  real_abs();
  if (ram_byte(W1 + real::kExponent) >= kSeedExponentLimit) set_ram_byte(W1 + real::kExponent, kSeedExponent);
  real_ipart();
  real_store(ram::kRandSeed2);
  if (real_is_zero(W1)) {
    random_reset();
  } else {
    schrage_step(ram::kRandSeed2, ram::kRandSeed1, kFirst);
  }
  ram_copy_in(W1, v, ram::kRealSize);
}

}  // namespace vexa
