// Speed of the expression evaluator over token texts in the entry line: a short sum, a
// longer expression with parentheses, functions and variables, a function reference, NDeriv(
// and Rand.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/eval/evaluator.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

namespace {

using namespace vexa;

void evaluate(benchmark::State& state, const std::vector<uint8_t>& text) {
  reset_memory();
  std::memcpy(g_ram + ram::kEntryLine, text.data(), text.size());
  int end = ram::kEntryLine + static_cast<int>(text.size());
  for (auto _ : state) {
    evaluate_text(ram::kEntryLine, end);
    benchmark::DoNotOptimize(g_ram[ram::kW1]);
  }
}

void BM_Sum(benchmark::State& state) { evaluate(state, {tok::kDigit2, tok::kPlus, tok::kDigit3}); }

// 3X^2-(2.5X+1)/sqrt(X+4)*sin(X)
void BM_Expression(benchmark::State& state) {
  evaluate(state, {tok::kDigit3, tok::kX, tok::kPower, tok::kDigit2, tok::kMinus, tok::kOpenParen, tok::kDigit2,
                   tok::kPoint, tok::kDigit5, tok::kX, tok::kPlus, tok::kDigit1, tok::kCloseParen, tok::kDivide,
                   tok::kSqrt, tok::kOpenParen, tok::kX, tok::kPlus, tok::kDigit4, tok::kCloseParen, tok::kTimes,
                   tok::kSin, tok::kX});
}

// NDeriv(X^3,.01)
void BM_NDeriv(benchmark::State& state) {
  evaluate(state, {tok::kNDeriv, tok::kX, tok::kPower, tok::kDigit3, tok::kComma, tok::kPoint, tok::kDigit0,
                   tok::kDigit1, tok::kCloseParen});
}

void BM_Rand(benchmark::State& state) { evaluate(state, {tok::kRand}); }

BENCHMARK(BM_Sum);
BENCHMARK(BM_Expression);
BENCHMARK(BM_NDeriv);
BENCHMARK(BM_Rand);

}  // namespace
