// Speed of the matrix operations and the statistics computations on the RAM image, beside the
// same computations in double with plain loops, in the same run: det and inverse of a 6x6
// matrix, the 6x6 product, LinReg and 1-Var over 150 data pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include "core/matstat/matrix_ops.h"
#include "core/matstat/statistics.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "core/real/real.h"

namespace {

using namespace vexa;

// These sizes are repeated elsewhere: to_ram writes the point count as the text "150", and the
// benchmark names carry 6 and 150. Change them together.
constexpr int kDim = 6;
constexpr int kPoints = 150;

using Square = double[kDim][kDim];

// The same values as 13-digit texts in the RAM image and as doubles.
struct Inputs {
  Square a, b;
  double x[kPoints], y[kPoints], f[kPoints];

  // The fixed seed makes the data repeat from run to run. All values come from one generator, so
  // adding or reordering a draw changes everything after it.
  Inputs() {
    std::mt19937_64 rng(2024);
    std::uniform_real_distribution<double> element(-10.0, 10.0);
    std::uniform_real_distribution<double> noise(-0.5, 0.5);
    std::uniform_int_distribution<int> frequency(0, 5);
    for (int r = 0; r < kDim; ++r)
      for (int c = 0; c < kDim; ++c) {
        a[r][c] = rounded(element(rng));
        b[r][c] = rounded(element(rng));
      }
    for (int i = 0; i < kPoints; ++i) {
      // x stays within half a unit of i + 1 and y within half a unit of 2.5x + 1, so the x values
      // are spread out and the correlation is close to 1.
      x[i] = rounded(i + 1 + noise(rng));
      y[i] = rounded(2.5 * x[i] + 1 + noise(rng));
      // Whole frequencies from 0 to 5; a point with 0 adds nothing to the sums.
      f[i] = frequency(rng);
    }
  }
  // Goes through the same 13-digit text as store(). A double carries 15 decimal digits faithfully,
  // so printing the result again gives the same text, and both sides compute on equal values.
  static double rounded(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.12e", v);
    return std::strtod(text, nullptr);
  }
  static void store(int off, double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.12e", v);
    store_decimal_real(off, text);
  }
  // The reset comes first because it would wipe what is stored after it. Elements and points are
  // numbered from 1 in RAM and from 0 in the arrays. Matrix row and column counts are not written
  // here.
  void to_ram(bool frequencies) const {
    reset_memory();
    for (int r = 0; r < kDim; ++r)
      for (int c = 0; c < kDim; ++c) {
        store(ram::matrix_element(ram::kMatrixA, r + 1, c + 1), a[r][c]);
        store(ram::matrix_element(ram::kMatrixB, r + 1, c + 1), b[r][c]);
      }
    for (int i = 0; i < kPoints; ++i) {
      store(ram::stat_point_x(i + 1), x[i]);
      // One-variable statistics take their frequencies from the y slots.
      store(ram::stat_point_y(i + 1), frequencies ? f[i] : y[i]);
    }
    store_decimal_real(ram::kDimX, "150");
  }
};

// Built on first use and then shared, so the decimal and the double benchmarks see the same data.
const Inputs& inputs() {
  static Inputs in;
  return in;
}

// W1 (or W2) := a reference to matrix record `record`.
void refer(int reg, int record) {
  std::memset(g_ram + reg, 0, ram::kWorkRegSize);
  // The register gets the shape and the offset of the elements, not a copy of them. The tag in
  // byte 7 marks it as a matrix reference.
  g_ram[reg + 2] = ram_byte(record + ram::kMatrixCols);
  g_ram[reg + 3] = ram_byte(record + ram::kMatrixRows);
  set_ram_word(reg + 4, static_cast<uint16_t>(record + ram::kMatrixElements));
  g_ram[reg + 7] = ram::kTagMatrixRef;
}

// ---- The computations in double, the same steps in plain loops ----

// Crout's factorisation with partial pivoting in place; false for a zero pivot.
bool crout(Square m, int perm[kDim], bool& negative) {
  // perm[i] is the original row now standing at row i.
  for (int i = 0; i < kDim; ++i) perm[i] = i;
  negative = false;
  for (int j = 0; j < kDim; ++j) {
    // Column j of the lower factor, diagonal included. It is finished before the pivot search,
    // which has to compare final values.
    for (int i = j; i < kDim; ++i) {
      double s = 0;
      for (int k = 0; k < j; ++k) s += m[i][k] * m[k][j];
      m[i][j] -= s;
    }
    int p = j;
    for (int i = j + 1; i < kDim; ++i)
      if (std::fabs(m[i][j]) > std::fabs(m[p][j])) p = i;
    if (m[p][j] == 0) return false;
    if (p != j) {
      // Whole rows are exchanged, so the multipliers already stored to the left move with their
      // row.
      for (int c = 0; c < kDim; ++c) std::swap(m[p][c], m[j][c]);
      std::swap(perm[p], perm[j]);
      negative = !negative;
    }
    // Row j of the upper factor is divided by the pivot. Its diagonal is therefore 1 and is not
    // stored; m[j][j] belongs to the lower factor.
    for (int c = j + 1; c < kDim; ++c) {
      double s = 0;
      for (int k = 0; k < j; ++k) s += m[j][k] * m[k][c];
      m[j][c] = (m[j][c] - s) / m[j][j];
    }
  }
  return true;
}

double det_double(const Square a) {
  Square m;
  // The array parameter is really a pointer, so the size has to come from m. Factoring the copy
  // leaves the input intact for the next pass.
  std::memcpy(m, a, sizeof m);
  int perm[kDim];
  bool negative;
  if (!crout(m, perm, negative)) return 0;
  // Each row swap flips the sign, and the upper factor's unit diagonal adds nothing to the
  // product. In a 2x2 case with rows 1 2 and 3 4, the swap puts 3 first, the second pivot is 2 -
  // 4/3 = 2/3, and the result is -(3 * 2/3) = -2.
  double d = negative ? -1 : 1;
  for (int i = kDim - 1; i >= 0; --i) d *= m[i][i];
  return d;
}

void inverse_double(const Square a, Square out) {
  Square m, li{}, ui{}, x;
  std::memcpy(m, a, sizeof m);
  int perm[kDim];
  bool negative;
  // A singular matrix has no inverse to time, so the run stops.
  if (!crout(m, perm, negative)) std::abort();
  // Inverts the lower factor column by column, going down from the diagonal because an entry needs
  // those above it.
  for (int j = 0; j < kDim; ++j) {
    li[j][j] = 1 / m[j][j];
    for (int i = j + 1; i < kDim; ++i) {
      double s = 0;
      for (int k = j; k < i; ++k) s += m[i][k] * li[k][j];
      li[i][j] = -s / m[i][i];
    }
  }
  // Inverts the upper factor, going up from the diagonal. Its unit diagonal makes a division
  // unnecessary.
  for (int j = 0; j < kDim; ++j) {
    ui[j][j] = 1;
    for (int i = j - 1; i >= 0; --i) {
      double s = 0;
      for (int k = i + 1; k <= j; ++k) s += m[i][k] * ui[k][j];
      ui[i][j] = -s;
    }
  }
  for (int i = 0; i < kDim; ++i)
    for (int j = 0; j < kDim; ++j) {
      double s = 0;
      // Below the larger index one of the two triangular factors is zero: for i = 1, j = 4 just k
      // = 4 and 5 count.
      for (int k = std::max(i, j); k < kDim; ++k) s += ui[i][k] * li[k][j];
      x[i][j] = s;
    }
  // The factors belong to the row-swapped matrix, so the swaps are undone on the columns: with
  // perm[0] = 3, column 0 of x becomes column 3 of the inverse.
  for (int i = 0; i < kDim; ++i)
    for (int j = 0; j < kDim; ++j) out[i][perm[j]] = x[i][j];
}

// out must not be a or b, because it is written while both are still being read.
void product_double(const Square a, const Square b, Square out) {
  for (int i = 0; i < kDim; ++i)
    for (int j = 0; j < kDim; ++j) {
      double s = 0;
      for (int k = kDim - 1; k >= 0; --k) s += a[i][k] * b[k][j];
      out[i][j] = s;
    }
}

struct Results {
  double sum_x, sum_x2, sum_xy, sum_y, sum_y2, n, x_bar, sigma_x, sx, y_bar, sigma_y, sy, b, a, r;
};

// With one_variable set, y holds the frequencies and the fields about y stay 0.
Results statistics_double(const double* x, const double* y, bool one_variable) {
  Results s{};
  for (int i = 0; i < kPoints; ++i) {
    if (one_variable) {
      double f = y[i];
      s.sum_x += x[i] * f;
      s.sum_x2 += x[i] * x[i] * f;
      s.n += f;
    } else {
      s.sum_x += x[i];
      s.sum_x2 += x[i] * x[i];
      s.sum_xy += x[i] * y[i];
      s.sum_y += y[i];
      s.sum_y2 += y[i] * y[i];
      s.n += 1;
    }
  }
  // dx is n squared times the variance. For x = 1, 2, 3 it is 3 * 14 - 36 = 6, so sigma_x is
  // sqrt(6/9) and sx is sqrt(6/6) = 1. sx needs n above 1.
  const double n = s.n, dx = n * s.sum_x2 - s.sum_x * s.sum_x;
  s.x_bar = s.sum_x / n;
  s.sigma_x = std::sqrt(dx / (n * n));
  s.sx = std::sqrt(dx / (n * n - n));
  if (one_variable) return s;
  const double dy = n * s.sum_y2 - s.sum_y * s.sum_y;
  s.y_bar = s.sum_y / n;
  s.sigma_y = std::sqrt(dy / (n * n));
  s.sy = std::sqrt(dy / (n * n - n));
  const double dxy = -(s.sum_x * s.sum_y) + n * s.sum_xy;
  // Rounding can carry the quotient just past 1 in size for nearly straight data, hence the clamp.
  s.r = std::clamp(dxy / (std::sqrt(dx) * std::sqrt(dy)), -1.0, 1.0);
  s.b = dxy / dx;
  s.a = (s.sum_y - s.b * s.sum_x) / n;
  return s;
}

// ---- Benchmarks ----

template <void (*Operation)(), bool kTwoOperands>
void BM_vexa_matrix(benchmark::State& state) {
  // The image is loaded once, outside the timing. The references are set again on each pass
  // because W1 also receives results.
  inputs().to_ram(false);
  for (auto _ : state) {
    refer(W1, ram::kMatrixA);
    if (kTwoOperands) refer(W2, ram::kMatrixB);
    Operation();
    benchmark::DoNotOptimize(g_ram[W1 + 1]);
    benchmark::DoNotOptimize(g_ram[ram::kResultArea + 1]);
  }
}

void BM_double_det(benchmark::State& state) {
  const Inputs& in = inputs();
  for (auto _ : state) {
    // Makes the compiler treat the input as used on each pass, so that it cannot compute the
    // result once and reuse it.
    benchmark::DoNotOptimize(in.a);
    benchmark::DoNotOptimize(det_double(in.a));
  }
}

void BM_double_inverse(benchmark::State& state) {
  const Inputs& in = inputs();
  Square out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in.a);
    inverse_double(in.a, out);
    benchmark::DoNotOptimize(out);
  }
}

void BM_double_product(benchmark::State& state) {
  const Inputs& in = inputs();
  Square out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in.a);
    product_double(in.a, in.b, out);
    benchmark::DoNotOptimize(out);
  }
}

template <bool kOneVariable>
void BM_vexa_statistics(benchmark::State& state) {
  inputs().to_ram(kOneVariable);
  // Model and flag are set after to_ram, since that resets the memory.
  set_ram_byte(ram::kStatModel, 0);
  put_flag(flags::kStatOneVar, kOneVariable);
  for (auto _ : state) {
    matstat::compute_statistics();
    benchmark::DoNotOptimize(g_ram[ram::kStatWorkCopy + 1]);
  }
}

template <bool kOneVariable>
void BM_double_statistics(benchmark::State& state) {
  const Inputs& in = inputs();
  for (auto _ : state) {
    benchmark::DoNotOptimize(in.x);
    Results r = statistics_double(in.x, kOneVariable ? in.f : in.y, kOneVariable);
    benchmark::DoNotOptimize(r);
  }
}

// The least time over repetitions is the figure least disturbed by other load on the machine:
// run with --benchmark_repetitions=N to get it beside the mean and median.
void with_min(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

// Names are operation/implementation, which puts the two versions side by side in the report and
// lets a filter such as det6 select both.
BENCHMARK(BM_vexa_matrix<matstat::matrix_det, false>)->Name("det6/vexa")->Apply(with_min);
BENCHMARK(BM_double_det)->Name("det6/double")->Apply(with_min);
BENCHMARK(BM_vexa_matrix<matstat::matrix_inverse, false>)->Name("inverse6/vexa")->Apply(with_min);
BENCHMARK(BM_double_inverse)->Name("inverse6/double")->Apply(with_min);
BENCHMARK(BM_vexa_matrix<matstat::matrix_multiply, true>)->Name("product6/vexa")->Apply(with_min);
BENCHMARK(BM_double_product)->Name("product6/double")->Apply(with_min);
BENCHMARK(BM_vexa_statistics<false>)->Name("linreg150/vexa")->Apply(with_min);
BENCHMARK(BM_double_statistics<false>)->Name("linreg150/double")->Apply(with_min);
BENCHMARK(BM_vexa_statistics<true>)->Name("onevar150/vexa")->Apply(with_min);
BENCHMARK(BM_double_statistics<true>)->Name("onevar150/double")->Apply(with_min);

}  // namespace
