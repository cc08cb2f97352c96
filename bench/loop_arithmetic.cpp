// The arithmetic of one pass of the program loops, as the evaluator works it, without the
// evaluator: each operation unpacks its operands from stored form (the value stack and W1) and
// packs its result, and the next operation waits for it. Sum: S+1/K^2->S, K+1->K, K<=N.
// Count: A+1->A, A<N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/memory/ram.h"
#include "core/memory/stored_real.h"
#include "core/real/logarithm.h"
#include "core/real/real.h"

namespace {

using namespace vexa;

constexpr int kVarS = ram::kLetterVars + 8 * 18;
constexpr int kVarK = ram::kLetterVars + 8 * 10;
constexpr int kVarN = ram::kLetterVars + 8 * 13;
constexpr int kStackSlot = ram::kEvalValueStack;

// W1 := (the stored value at `left`) op (W1), packed, as a binary operator leaves it.
template <void (*Op)()>
void apply_stored(int left) {
  real_load(W2, W1);
  real_load(W1, left);
  Op();
  real_pack();
}

void set_stored(int off, int n) {
  reg_set_small(W1, n);
  real_store(off);
}

void BM_sum_step(benchmark::State& state) {
  set_stored(kVarS, 0);
  set_stored(kVarK, 1);
  store_decimal_real(kVarN, "1.000000000000e+09");
  set_stored(kStackSlot + 8, 1);
  for (auto _ : state) {
    std::memcpy(g_ram + kStackSlot, g_ram + kVarS, ram::kRealSize);
    std::memcpy(g_ram + W1, g_ram + kVarK, ram::kRealSize);
    real_load(W1, W1);
    real_square();
    real_pack();
    apply_stored<real_div>(kStackSlot + 8);
    apply_stored<real_add>(kStackSlot);
    real_store(kVarS);
    std::memcpy(g_ram + W1, g_ram + kStackSlot + 8, ram::kRealSize);
    apply_stored<real_add>(kVarK);
    real_store(kVarK);
    std::memcpy(g_ram + W1, g_ram + kVarN, ram::kRealSize);
    real_load(W2, W1);
    real_load(W1, kVarK);
    benchmark::DoNotOptimize(real_compare());
  }
}

void BM_count_step(benchmark::State& state) {
  set_stored(kVarK, 0);
  store_decimal_real(kVarN, "1.000000000000e+09");
  set_stored(kStackSlot + 8, 1);
  for (auto _ : state) {
    std::memcpy(g_ram + W1, g_ram + kStackSlot + 8, ram::kRealSize);
    apply_stored<real_add>(kVarK);
    real_store(kVarK);
    std::memcpy(g_ram + W1, g_ram + kVarN, ram::kRealSize);
    real_load(W2, W1);
    real_load(W1, kVarK);
    benchmark::DoNotOptimize(real_compare());
  }
}

// The least time over repetitions is the figure least disturbed by other load on the machine:
// run with --benchmark_repetitions=N to get it beside the mean and median.
void with_min(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_sum_step)->Name("sum_step/vexa")->Apply(with_min);
BENCHMARK(BM_count_step)->Name("count_step/vexa")->Apply(with_min);

}  // namespace
