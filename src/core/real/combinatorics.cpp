// nCr as alternating products and quotients, nPr as a falling product, each step rounded.
#include "core/real/combinatorics.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/log_trig_digits.h"
#include "core/real/real.h"

namespace vexa {

namespace {

// Registers holding the loop state: the next factor and the next divisor.
inline constexpr int kFactor = W4;
inline constexpr int kDivisor = W5;

// Checks n (W1) and r (W2); leaves them in place.
void check_arguments() {
  if (!real_is_nonneg_integer()) raise_error(err::kDomain);
  reg_exchange_w1_w2();
  const bool ok = real_is_nonneg_integer();
  reg_exchange_w1_w2();
  if (!ok) raise_error(err::kDomain);
}

// reg := reg - 1.
void decrement(int reg) {
  reg_copy(W1, reg);
  reg_set_small(W2, 1);
  real_sub();
  reg_copy(reg, W1);
}

// Handles r = 0 (result 1) and r > n (result 0); returns true when W1 holds the answer.
bool trivial_case() {
  if (real_is_zero(W2)) {
    reg_set_small(W1, 1);
    return true;
  }
  reg_copy(W3, W2);
  reg_copy(kFactor, W1);
  const bool larger = real_compare() == real::kLess;  // n < r
  reg_copy(W1, kFactor);
  reg_copy(W2, W3);
  if (larger) reg_set_small(W1, 0);
  return larger;
}

// Multiplies the running value in W1 by kFactor - 1, kFactor - 2, ... while kDivisor counts
// down to zero; with `divide`, each product is divided by the counted-down divisor too.
void falling_product(bool divide) {
  for (;;) {
    reg_copy(W3, W1);  // running value; real_sub leaves W3 alone
    decrement(kDivisor);
    if (real_is_zero(kDivisor)) {
      reg_copy(W1, W3);
      return;
    }
    decrement(kFactor);
    reg_copy(W1, W3);
    reg_copy(W2, kFactor);
    real_mul();
    if (divide) {
      reg_copy(W2, kDivisor);
      real_div();
    }
  }
}

}  // namespace

void real_ncr() {
  accept_operand(W1);
  accept_operand(W2);
  check_arguments();
  if (trivial_case()) return;
  // k = min(r, n - r); r = n gives 1.
  reg_copy(kFactor, W1);  // n
  reg_copy(kDivisor, W2);  // r
  real_sub();              // n - r
  if (real_is_zero(W1)) {
    reg_set_small(W1, 1);
    return;
  }
  reg_copy(W2, kDivisor);
  if (real_compare() == real::kLess) reg_copy(kDivisor, W1);
  // n / k, then x (n - 1) / (k - 1), ... while the divisor stays above 0.
  reg_copy(W1, kFactor);
  reg_copy(W2, kDivisor);
  real_div();
  falling_product(true);
  real_round_places(0);
}

void real_npr() {
  accept_operand(W1);
  accept_operand(W2);
  check_arguments();
  if (trivial_case()) return;
  // n (n - 1) ... (n - r + 1): r - 1 more factors, counted down in the divisor register.
  reg_copy(kFactor, W1);
  reg_copy(kDivisor, W2);
  falling_product(false);
  real_round_places(0);
}

}  // namespace vexa
