// Speed of the elementary functions against libm's double versions on the same arguments.
// Each decimal benchmark loads its argument(s) into the work registers and runs the
// operation; its libm counterpart takes the same values as doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory/ram.h"
#include "core/real/coordinates.h"
#include "core/real/hyperbolic.h"
#include "core/real/logarithm.h"
#include "core/real/real.h"
#include "core/real/trig.h"

namespace vexa {
namespace {

// One argument in both number systems: the packed decimal bytes for the work registers and the
// double handed to libm.
struct Arg {
  uint8_t real[ram::kRealSize];
  double value;
};

// A stored real from a double, through its 13-digit decimal text.
Arg make_arg(double v) {
  Arg a{};
  a.value = v;
  std::memset(a.real, 0, sizeof a.real);
  // Zero, negative zero included, is the bias byte with no digits and no sign.
  if (v == 0) {
    a.real[0] = real::kBias;
    return a;
  }
  char buf[32];
  // One digit before the point and twelve after make 13. The magnitude is printed so that no minus
  // sign gets among the digits: -312.5 gives 3.125000000000e+02.
  std::snprintf(buf, sizeof buf, "%.12e", std::fabs(v));  // d.dddddddddddde+XX
  // atoi accepts the sign and the leading zero, so "+02" reads as 2.
  const int exp = std::atoi(std::strchr(buf, 'e') + 1);
  std::string digits;
  // Leaves 13 characters, here 3125000000000, which bounds how large kStoredDigits may be.
  for (const char* p = buf; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  a.real[0] = static_cast<uint8_t>(exp + real::kBias);
  // Two digits go in a byte, the even-numbered one in the high nibble: 3 then 1 make 0x31 in byte
  // 1. The OR relies on the bytes having been cleared.
  for (int d = 0; d < real::kStoredDigits; ++d) {
    const int nib = digits[d] - '0';
    a.real[1 + d / 2] |= static_cast<uint8_t>(d % 2 == 0 ? nib << 4 : nib);
  }
  // The sign is OR-ed in after the digits so that it leaves a digit in the same byte as it was.
  if (v < 0) a.real[real::kLastByte] |= real::kSign;
  return a;
}

// Arguments spread over [lo, hi).
std::vector<Arg> spread(double lo, double hi) {
  // The 0.37 keeps the points off the ends of the range and off zero in the symmetric ranges
  // below. For -10 to 10 the step is 1.25, from -9.5375 up to 9.2125.
  constexpr int kCount = 16;
  std::vector<Arg> args;
  for (int i = 0; i < kCount; ++i) args.push_back(make_arg(lo + (hi - lo) * (i + 0.37) / kCount));
  return args;
}

// Times op on W1, the load included. The argument is loaded again on every pass because W1 is also
// where the result is read. args must not be empty, since the index wraps by its size.
void run_unary(benchmark::State& state, void (*op)(), const std::vector<Arg>& args) {
  std::memset(g_ram, 0, sizeof g_ram);
  size_t i = 0;
  for (auto _ : state) {
    real_load_bytes(W1, args[i].real);
    op();
    benchmark::DoNotOptimize(g_ram[W1 + 1]);
    i = (i + 1) % args.size();
  }
}

// As run_unary, with the second operand in W2. The index wraps on a, so b must be at least as
// long.
void run_binary(benchmark::State& state, void (*op)(), const std::vector<Arg>& a, const std::vector<Arg>& b) {
  std::memset(g_ram, 0, sizeof g_ram);
  size_t i = 0;
  for (auto _ : state) {
    real_load_bytes(W1, a[i].real);
    real_load_bytes(W2, b[i].real);
    op();
    benchmark::DoNotOptimize(g_ram[W1 + 1]);
    i = (i + 1) % a.size();
  }
}

// The callable is a template parameter so that the compiler can inline it, and the lambdas passed
// in pick the double overload of each libm function.
template <class F>
void run_libm(benchmark::State& state, F f, const std::vector<Arg>& args) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(args[i].value));
    i = (i + 1) % args.size();
  }
}

// These lists are built before main runs, outside any timed loop. The logarithms need arguments
// above zero, hence the low end of 0.01.
const std::vector<Arg> kPositive = spread(0.01, 5000);
const std::vector<Arg> kExponent = spread(-20, 20);
const std::vector<Arg> kAngle = spread(-10, 10);
const std::vector<Arg> kRatio = spread(-50, 50);
const std::vector<Arg> kHyper = spread(-3, 3);
// Bases stay positive because the exponents in kPower are fractional, and a negative base would
// then have no real result.
const std::vector<Arg> kBase = spread(0.5, 30);
const std::vector<Arg> kPower = spread(-7.3, 7.7);
// Paired by index with kRatio. The two ranges differ, so the angle changes from pair to pair.
const std::vector<Arg> kY = spread(-40, 35);

void BM_log(benchmark::State& s) { run_unary(s, real_log10, kPositive); }
void BM_log_libm(benchmark::State& s) { run_libm(s, [](double x) { return std::log10(x); }, kPositive); }
void BM_ln(benchmark::State& s) { run_unary(s, real_ln, kPositive); }
void BM_ln_libm(benchmark::State& s) { run_libm(s, [](double x) { return std::log(x); }, kPositive); }
void BM_exp(benchmark::State& s) { run_unary(s, real_exp, kExponent); }
void BM_exp_libm(benchmark::State& s) { run_libm(s, [](double x) { return std::exp(x); }, kExponent); }
void BM_pow(benchmark::State& s) { run_binary(s, real_pow, kBase, kPower); }
// run_libm passes one argument, so the two-argument power has its own loop.
void BM_pow_libm(benchmark::State& s) {
  size_t i = 0;
  for (auto _ : s) {
    benchmark::DoNotOptimize(std::pow(kBase[i].value, kPower[i].value));
    i = (i + 1) % kBase.size();
  }
}
void BM_sin(benchmark::State& s) { run_unary(s, real_sin, kAngle); }
void BM_sin_libm(benchmark::State& s) { run_libm(s, [](double x) { return std::sin(x); }, kAngle); }
void BM_cos(benchmark::State& s) { run_unary(s, real_cos, kAngle); }
void BM_cos_libm(benchmark::State& s) { run_libm(s, [](double x) { return std::cos(x); }, kAngle); }
void BM_tan(benchmark::State& s) { run_unary(s, real_tan, kAngle); }
void BM_tan_libm(benchmark::State& s) { run_libm(s, [](double x) { return std::tan(x); }, kAngle); }
void BM_arctan(benchmark::State& s) { run_unary(s, real_atan, kRatio); }
void BM_arctan_libm(benchmark::State& s) { run_libm(s, [](double x) { return std::atan(x); }, kRatio); }
void BM_sinh(benchmark::State& s) { run_unary(s, real_sinh, kHyper); }
void BM_sinh_libm(benchmark::State& s) { run_libm(s, [](double x) { return std::sinh(x); }, kHyper); }
void BM_rect_to_polar(benchmark::State& s) { run_binary(s, real_rect_to_polar, kRatio, kY); }
// Polar form is a radius and an angle, so one operation here is both libm calls. atan2 takes y
// first.
void BM_rect_to_polar_libm(benchmark::State& s) {
  size_t i = 0;
  for (auto _ : s) {
    const double x = kRatio[i].value, y = kY[i].value;
    benchmark::DoNotOptimize(std::hypot(x, y));
    benchmark::DoNotOptimize(std::atan2(y, x));
    i = (i + 1) % kRatio.size();
  }
}

BENCHMARK(BM_log);
BENCHMARK(BM_log_libm);
BENCHMARK(BM_ln);
BENCHMARK(BM_ln_libm);
BENCHMARK(BM_exp);
BENCHMARK(BM_exp_libm);
BENCHMARK(BM_pow);
BENCHMARK(BM_pow_libm);
BENCHMARK(BM_sin);
BENCHMARK(BM_sin_libm);
BENCHMARK(BM_cos);
BENCHMARK(BM_cos_libm);
BENCHMARK(BM_tan);
BENCHMARK(BM_tan_libm);
BENCHMARK(BM_arctan);
BENCHMARK(BM_arctan_libm);
BENCHMARK(BM_sinh);
BENCHMARK(BM_sinh_libm);
BENCHMARK(BM_rect_to_polar);
BENCHMARK(BM_rect_to_polar_libm);

}  // namespace
}  // namespace vexa
