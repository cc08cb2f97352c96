// 1-Var and the four regressions: sums over the (transformed) pairs, then the means,
// deviations, slope, intercept and correlation, every step a rounded real operation in a
// fixed order. Values that are not results are kept in register form in the result area
// after the working copy.
#include <initializer_list>

#include "core/base/error.h"
#include "core/eval/variables.h"
#include "core/matstat/statistics.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/logarithm.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

// Positions of the results in the working copy.
enum Result {
  kSumX, kSumXSq, kSumXY, kSumY, kSumYSq, kN,
  kXBar, kSigmaX, kSx, kYBar, kSigmaY, kSy, kB, kA, kR,
  kResultCount
};
static_assert(kResultCount == ram::kStatResultCount);

constexpr int slot(Result r) { return ram::kStatWorkCopy + ram::kRealSize * r; }

// Model bits: ln of y for ExpReg and PwrReg, ln of x for LnReg and PwrReg.
constexpr uint8_t kModelLnY = 1;
constexpr uint8_t kModelLnX = 2;
constexpr uint8_t kModelExpReg = 1;

constexpr int kScratchY = ram::kStatWorkScratch;  // y' (the frequency for 1-Var)

void store_zero(Result r) {
  reg_set_small(W1, 0);
  real_store(slot(r));
}

// Result r := result r + W1. X: W2.
void accumulate(Result r) {
  real_load(W2, slot(r));
  real_add();
  real_store(slot(r));
}

// W1 := a x b for registers or loaded results.
void product_of_registers(int a, int b) {
  reg_copy(W1, a);
  reg_copy(W2, b);
  real_mul();
}

// W1 := result a x result b.
void product_of_results(Result a, Result b) {
  real_load(W1, slot(a));
  real_load(W2, slot(b));
  real_mul();
}

// `dst` := N x result sum_sq - (result sum)^2, register form. X: W4.
void spread(int dst, Result sum, Result sum_sq) {
  product_of_results(kN, sum_sq);
  reg_copy(W4, W1);
  product_of_results(sum, sum);
  reg_copy(W2, W1);
  reg_copy(W1, W4);
  real_sub();
  reg_copy(dst, W1);
}

// Result r := W1 stored.
void store_result(Result r) { real_store(slot(r)); }

// Result r := sqrt(spread / divisor) (divisor a register-form work value).
void deviation(Result r, int spread_value, int divisor) {
  reg_copy(W1, spread_value);
  reg_copy(W2, divisor);
  real_div();
  real_sqrt();
  store_result(r);
}

// Result r := result sum / N.
void mean(Result r, Result sum) {
  real_load(W1, slot(sum));
  real_load(W2, slot(kN));
  real_div();
  store_result(r);
}

// Sums over the pairs: for 1-Var x' f, x'^2 f and f; for the regressions x', x'^2, x' y', y',
// y'^2 and 1, with x' and y' the values after the model's logarithms.
void accumulate_pairs(int n, bool one_variable, bool ln_x, bool ln_y) {
  constexpr int kX = W5;  // x' while its pair is summed
  for (int i = 1; i <= n; ++i) {
    real_load_ln(ram::stat_point_y(i), ln_y);
    if (one_variable && !real_is_nonneg_integer()) raise_error(err::kStatData);
    reg_copy(kScratchY, W1);
    real_load_ln(ram::stat_point_x(i), ln_x);
    reg_copy(kX, W1);
    if (one_variable) {
      product_of_registers(kX, kScratchY);
      accumulate(kSumX);
      product_of_registers(kX, kX);
      reg_copy(W2, kScratchY);
      real_mul();
      accumulate(kSumXSq);
      reg_copy(W1, kScratchY);
      accumulate(kN);
    } else {
      reg_copy(W1, kX);
      accumulate(kSumX);
      product_of_registers(kX, kX);
      accumulate(kSumXSq);
      product_of_registers(kX, kScratchY);
      accumulate(kSumXY);
      reg_copy(W1, kScratchY);
      accumulate(kSumY);
      product_of_registers(kScratchY, kScratchY);
      accumulate(kSumYSq);
      reg_set_small(W1, 1);
      accumulate(kN);
    }
  }
}

// r = Dxy / (sqrt Dx x sqrt Dy), its magnitude limited to 1.
void correlation() {
  reg_copy(W1, ram::kStatWorkDx);
  real_sqrt();
  reg_copy(W4, W1);
  reg_copy(W1, ram::kStatWorkDy);
  real_sqrt();
  reg_copy(W2, W4);
  real_mul();
  reg_copy(W2, W1);
  reg_copy(W1, ram::kStatWorkDxy);
  real_div();
  const uint8_t sign = real_abs();
  reg_set_small(W2, 1);
  reg_copy(W4, W1);  // the comparison rewrites a zero operand
  const bool at_least_one = real_compare() != real::kLess;
  if (at_least_one) {
    reg_set_small(W1, 1);
  } else {
    reg_copy(W1, W4);
  }
  set_ram_byte(W1 + real::kTag, sign);
  store_result(kR);
}

// b = Dxy / Dx; a = (Sumy - b Sumx) / N; then e^a for ExpReg and PwrReg, e^b for ExpReg.
void line(uint8_t model) {
  reg_copy(W1, ram::kStatWorkDxy);
  reg_copy(W2, ram::kStatWorkDx);
  real_div();
  store_result(kB);
  product_of_results(kB, kSumX);
  reg_copy(W2, W1);
  real_load(W1, slot(kSumY));
  real_sub();
  real_load(W2, slot(kN));
  real_div();
  if (model & kModelLnY) real_exp();
  store_result(kA);
  if (model == kModelExpReg) {
    real_load(W1, slot(kB));
    real_exp();
    store_result(kB);
  }
}

}  // namespace

void compute_statistics() {
  const uint8_t model = ram_byte(ram::kStatModel) & (kModelLnX | kModelLnY);
  const bool one_variable = flag(flags::kStatOneVar);
  for (Result r : {kSumX, kSumXSq, kSumXY, kSumY, kSumYSq, kN}) store_zero(r);
  const int n = eval::data_point_count();
  if (n == 0) raise_error(err::kStatData);
  accumulate_pairs(n, one_variable, model & kModelLnX, model & kModelLnY);

  spread(ram::kStatWorkDx, kSumX, kSumXSq);
  real_load(W1, slot(kN));
  if (real_is_zero(W1)) raise_error(err::kStatData);
  mean(kXBar, kSumX);
  product_of_results(kN, kN);
  reg_copy(ram::kStatWorkNSquared, W1);
  deviation(kSigmaX, ram::kStatWorkDx, ram::kStatWorkNSquared);
  reg_copy(W1, ram::kStatWorkNSquared);
  real_load(W2, slot(kN));
  real_sub();
  if (real_is_zero(W1)) raise_error(err::kStatData);
  reg_copy(ram::kStatWorkNSquaredLessN, W1);
  deviation(kSx, ram::kStatWorkDx, ram::kStatWorkNSquaredLessN);
  if (one_variable) {
    for (Result r : {kYBar, kSigmaY, kSy, kB, kA, kR}) store_zero(r);
    return;
  }

  spread(ram::kStatWorkDy, kSumY, kSumYSq);
  mean(kYBar, kSumY);
  deviation(kSigmaY, ram::kStatWorkDy, ram::kStatWorkNSquared);
  deviation(kSy, ram::kStatWorkDy, ram::kStatWorkNSquaredLessN);
  // Dxy = -(Sumx Sumy) + N Sumxy.
  product_of_results(kSumX, kSumY);
  real_negate();
  reg_copy(W4, W1);
  product_of_results(kN, kSumXY);
  reg_copy(W2, W4);
  real_add();
  reg_copy(ram::kStatWorkDxy, W1);
  correlation();
  line(model);
}

}  // namespace vexa::matstat
