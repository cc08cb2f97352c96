// Speed of the real arithmetic on the work registers, beside the same operations on
// std::decimal::decimal64 (libstdc++) and on double. Each iteration loads its operands (the
// registers from stored reals in the RAM image), so the registers are complete in RAM after
// every operation, as they must be whenever control leaves the core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <decimal/decimal>
#include <random>
#include <vector>

#include "core/memory/ram.h"
#include "core/memory/stored_real.h"
#include "core/real/format.h"
#include "core/base/tokens.h"
#include "core/real/parse.h"
#include "core/real/real.h"

namespace {

using namespace vexa;
using std::decimal::decimal64;

constexpr int kPairs = 64;  // operand pairs cycled through, so no one input is special
// Both operand tables lie in RAM from the letter variables on, 8 bytes a number: 64 * 8 = 512
// bytes for a, then 512 for b. Whatever is kept there is overwritten.
constexpr int kStoreA = ram::kLetterVars;
constexpr int kStoreB = ram::kLetterVars + 8 * kPairs;  // second operands after the first

// One set of random operands in the forms the contenders need: doubles, decimal64 values and
// number tokens. The stored reals are written from the doubles by to_ram().
struct Operands {
  std::vector<double> a, b;
  std::vector<decimal64> da, db;
  std::vector<std::vector<uint8_t>> typed;  // number tokens of a, then an ending token
  Operands() {
    std::mt19937_64 rng(12345);
    // Mantissas from 1 to 10 with exponents from -20 to 20 keep every operand positive, so
    // division and square root need no special case.
    std::uniform_real_distribution<double> mant(1.0, 10.0);
    std::uniform_int_distribution<int> ex(-20, 20);
    for (int i = 0; i < kPairs; ++i) {
      char text[64];
      // Limiting the text to twelve decimals before reading it back gives doubles that stand for
      // short decimal numbers, which the decimal formats can hold too.
      std::snprintf(text, sizeof text, "%.12fe%d", mant(rng), ex(rng));
      a.push_back(std::strtod(text, nullptr));
      std::snprintf(text, sizeof text, "%.12fe%d", mant(rng), ex(rng));
      b.push_back(std::strtod(text, nullptr));
    }
    for (int i = 0; i < kPairs; ++i) {
      char text[64];
      std::snprintf(text, sizeof text, "%.12e", a[i]);
      // Builds the value from a 13-digit integer and a power of ten instead of converting the
      // double directly. For 312.5 the exponent is 2, the scale 10^-10 and the integer
      // 3125000000000. decimal64 has 16 digits, so the integer fits.
      da.push_back(decimal64(static_cast<long long>(std::llround(a[i] / std::pow(10.0, std::floor(std::log10(a[i])) - 12)))) *
                   decimal64(std::pow(10.0, std::floor(std::log10(a[i])) - 12)));
      db.push_back(decimal64(static_cast<long long>(std::llround(b[i] / std::pow(10.0, std::floor(std::log10(b[i])) - 12)))) *
                   decimal64(std::pow(10.0, std::floor(std::log10(b[i])) - 12)));
      std::vector<uint8_t> t;
      // The tokens have no exponent, so the number is written out in full. Values above 1e12 are
      // replaced by 1 to keep the text short.
      std::snprintf(text, sizeof text, "%.12f", a[i] > 1e12 ? 1.0 : a[i]);
      for (char* c = text; *c; ++c) {
        // Relies on the digit tokens being consecutive from kDigit0.
        if (*c >= '0' && *c <= '9') t.push_back(static_cast<uint8_t>(tok::kDigit0 + (*c - '0')));
        if (*c == '.') t.push_back(tok::kPoint);
      }
      // The closing 0 is the token that ends the number for the parser.
      t.push_back(0);
      typed.push_back(t);
    }
  }
  // Prints the same 13 significant digits for RAM as the doubles were given.
  void to_ram() const {
    for (int i = 0; i < kPairs; ++i) {
      char text[64];
      std::snprintf(text, sizeof text, "%.12e", a[i]);
      store_decimal_real(kStoreA + 8 * i, text);
      std::snprintf(text, sizeof text, "%.12e", b[i]);
      store_decimal_real(kStoreB + 8 * i, text);
    }
  }
};

// The operands are generated once, but RAM is filled again on each call, because a benchmark that
// ran earlier may have changed it. Every decimal benchmark here therefore calls this before its
// loop.
const Operands& operands() {
  static Operands ops;
  ops.to_ram();
  return ops;
}

// The operation is a template argument, so it is called directly and not through a pointer. Both
// registers are loaded on each pass because the result is read from W1, where the first operand
// was.
template <void (*Op)()>
void BM_vexa(benchmark::State& state) {
  operands();
  int i = 0;
  for (auto _ : state) {
    real_load(W1, kStoreA + 8 * i);
    real_load(W2, kStoreB + 8 * i);
    Op();
    benchmark::DoNotOptimize(g_ram[W1 + 1]);
    i = (i + 1) % kPairs;
  }
}

// Separate from BM_vexa so that the time does not include loading a second operand.
void BM_vexa_sqrt(benchmark::State& state) {
  operands();
  int i = 0;
  for (auto _ : state) {
    real_load(W1, kStoreA + 8 * i);
    real_sqrt();
    benchmark::DoNotOptimize(g_ram[W1 + 1]);
    i = (i + 1) % kPairs;
  }
}

// The outcome is the return value, so that is what has to be kept alive instead of the register.
void BM_vexa_compare(benchmark::State& state) {
  operands();
  int i = 0;
  for (auto _ : state) {
    real_load(W1, kStoreA + 8 * i);
    real_load(W2, kStoreB + 8 * i);
    benchmark::DoNotOptimize(real_compare());
    i = (i + 1) % kPairs;
  }
}

void BM_vexa_format(benchmark::State& state) {
  operands();
  // The display settings live in RAM and are fixed here so that the formatting does not depend on
  // what ran before.
  set_ram_byte(ram::kNotation, numfmt::kNormal);
  set_ram_byte(ram::kDecimals, numfmt::kFloat);
  int i = 0;
  for (auto _ : state) {
    // Copies the bare stored bytes into W1; what the register holds beyond kRealSize is left
    // alone.
    std::memcpy(g_ram + W1, g_ram + kStoreA + 8 * i, ram::kRealSize);
    format_real(numfmt::kMaxWidth, true);
    benchmark::DoNotOptimize(g_ram[ram::kDisplayText]);
    i = (i + 1) % kPairs;
  }
}

void BM_vexa_parse(benchmark::State& state) {
  const Operands& ops = operands();
  int i = 0;
  for (auto _ : state) {
    // The parser gets the first token as an argument and fetches the rest through the callback, so
    // pos starts at 1 on every pass.
    const uint8_t* t = ops.typed[i].data();
    int pos = 1;
    benchmark::DoNotOptimize(parse_number(t[0], [&]() -> uint8_t { return t[pos++]; }));
    i = (i + 1) % kPairs;
  }
}

template <class T, class F>
void run_binary(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, F f) {
  int i = 0;
  for (auto _ : state) {
    // The operands are copied to locals and passed through DoNotOptimize, so the compiler must
    // assume they are unknown and cannot work out f ahead of time. The result goes back into a T,
    // which is why the comparisons return their -1, 0 or 1 as a number of the operand type.
    T x = a[i], y = b[i];
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    T r = f(x, y);
    benchmark::DoNotOptimize(r);
    i = (i + 1) % kPairs;
  }
}

// decimal64 has no square root of its own: Newton steps in decimal64 from a double seed.
decimal64 decimal_sqrt(decimal64 x) {
  // A Newton step roughly doubles the number of correct digits, so two are ample after a double
  // seed. From 1.4 for x = 2, one step gives 1.41429 and the next 1.41421. x must be above zero,
  // or x / r would divide by zero.
  decimal64 r(std::sqrt(std::decimal::decimal64_to_double(x)));
  // Made from whole numbers, so one half is exact in decimal. Its division is part of the timed
  // work.
  const decimal64 half = decimal64(5) / decimal64(10);
  r = half * (r + x / r);
  r = half * (r + x / r);
  return r;
}

void BM_decimal64_add(benchmark::State& s) { run_binary(s, operands().da, operands().db, [](decimal64 x, decimal64 y) { return x + y; }); }
void BM_decimal64_sub(benchmark::State& s) { run_binary(s, operands().da, operands().db, [](decimal64 x, decimal64 y) { return x - y; }); }
void BM_decimal64_mul(benchmark::State& s) { run_binary(s, operands().da, operands().db, [](decimal64 x, decimal64 y) { return x * y; }); }
void BM_decimal64_div(benchmark::State& s) { run_binary(s, operands().da, operands().db, [](decimal64 x, decimal64 y) { return x / y; }); }
// The second operand is loaded but ignored, which lets the square root share the two-operand loop.
void BM_decimal64_sqrt(benchmark::State& s) { run_binary(s, operands().da, operands().db, [](decimal64 x, decimal64) { return decimal_sqrt(x); }); }
void BM_decimal64_compare(benchmark::State& s) {
  run_binary(s, operands().da, operands().db, [](decimal64 x, decimal64 y) { return decimal64(x < y ? -1 : x > y ? 1 : 0); });
}

void BM_double_add(benchmark::State& s) { run_binary(s, operands().a, operands().b, [](double x, double y) { return x + y; }); }
void BM_double_sub(benchmark::State& s) { run_binary(s, operands().a, operands().b, [](double x, double y) { return x - y; }); }
void BM_double_mul(benchmark::State& s) { run_binary(s, operands().a, operands().b, [](double x, double y) { return x * y; }); }
void BM_double_div(benchmark::State& s) { run_binary(s, operands().a, operands().b, [](double x, double y) { return x / y; }); }
void BM_double_sqrt(benchmark::State& s) { run_binary(s, operands().a, operands().b, [](double x, double) { return std::sqrt(x); }); }
void BM_double_compare(benchmark::State& s) {
  run_binary(s, operands().a, operands().b, [](double x, double y) { return double(x < y ? -1 : x > y ? 1 : 0); });
}
void BM_double_format(benchmark::State& state) {
  const Operands& ops = operands();
  char text[32];
  int i = 0;
  for (auto _ : state) {
    // Ten significant digits, in fixed or exponent form depending on the size of the value.
    std::snprintf(text, sizeof text, "%.10g", ops.a[i]);
    benchmark::DoNotOptimize(text[0]);
    i = (i + 1) % kPairs;
  }
}
void BM_double_parse(benchmark::State& state) {
  const Operands& ops = operands();
  std::vector<std::string> texts;
  // The texts are made before the loop so that just strtod is timed. The 1e12 limit matches the
  // one for the tokens, but to_string writes six decimals where the tokens have up to twelve.
  for (double v : ops.a) texts.push_back(std::to_string(v > 1e12 ? 1.0 : v));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::strtod(texts[i].c_str(), nullptr));
    i = (i + 1) % kPairs;
  }
}

// The least time over repetitions is the figure least disturbed by other load on the machine:
// run with --benchmark_repetitions=N to get it beside the mean and median.
void with_min(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

// Each operation is registered as a group under one prefix, so add/ or sqrt/ can be filtered and
// its contenders read together.
BENCHMARK(BM_vexa<real_add>)->Name("add/vexa")->Apply(with_min);
BENCHMARK(BM_decimal64_add)->Name("add/decimal64")->Apply(with_min);
BENCHMARK(BM_double_add)->Name("add/double")->Apply(with_min);
BENCHMARK(BM_vexa<real_sub>)->Name("sub/vexa")->Apply(with_min);
BENCHMARK(BM_decimal64_sub)->Name("sub/decimal64")->Apply(with_min);
BENCHMARK(BM_double_sub)->Name("sub/double")->Apply(with_min);
BENCHMARK(BM_vexa<real_mul>)->Name("mul/vexa")->Apply(with_min);
BENCHMARK(BM_decimal64_mul)->Name("mul/decimal64")->Apply(with_min);
BENCHMARK(BM_double_mul)->Name("mul/double")->Apply(with_min);
BENCHMARK(BM_vexa<real_div>)->Name("div/vexa")->Apply(with_min);
BENCHMARK(BM_decimal64_div)->Name("div/decimal64")->Apply(with_min);
BENCHMARK(BM_double_div)->Name("div/double")->Apply(with_min);
BENCHMARK(BM_vexa_sqrt)->Name("sqrt/vexa")->Apply(with_min);
BENCHMARK(BM_decimal64_sqrt)->Name("sqrt/decimal64")->Apply(with_min);
BENCHMARK(BM_double_sqrt)->Name("sqrt/double")->Apply(with_min);
BENCHMARK(BM_vexa_compare)->Name("compare/vexa")->Apply(with_min);
BENCHMARK(BM_decimal64_compare)->Name("compare/decimal64")->Apply(with_min);
BENCHMARK(BM_double_compare)->Name("compare/double")->Apply(with_min);
BENCHMARK(BM_vexa_format)->Name("format/vexa")->Apply(with_min);
BENCHMARK(BM_double_format)->Name("format/double")->Apply(with_min);
BENCHMARK(BM_vexa_parse)->Name("parse/vexa")->Apply(with_min);
BENCHMARK(BM_double_parse)->Name("parse/double")->Apply(with_min);

}  // namespace
