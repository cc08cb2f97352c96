// det and the inverse of 4x4 to 6x6 matrices digit for digit. The expected digits come from a
// model of the factorisation written here over the independent model of the work-register
// arithmetic (tests/real/real_model.h, itself checked against the calculator's arithmetic on
// random operands): Crout's factorisation with partial pivoting, every product, partial sum,
// difference and quotient rounded to 13 digits and stored as the calculator stores it, the
// sums taken from the lowest index up. The model is checked in turn against exact integer
// arithmetic: its det is within rounding of the exact determinant, its inverse times the
// matrix within rounding of the identity. At these sizes the order of the sums and the choice
// of the pivots change the last digits, so the table sees both.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../real/real_model.h"
#include "core/matstat/matrix_ops.h"
#include "matstat_fixture.h"

namespace mstest {
namespace {

using matstat::matrix_det;
using matstat::matrix_inverse;
using model::Reg;
using Ints = std::vector<std::vector<int>>;

// ---- The model ----

Reg small(int n) {
  Reg r;
  r.d[1] = n;
  return r;
}
Reg neg(Reg a) {
  a.tag = (a.tag ^ 8) & 8;
  return a;
}
Reg checked(const model::Outcome& o) {
  EXPECT_FALSE(o.error.has_value()) << "the model raised " << o.error.value_or(0);
  return o.w1;
}
Reg times(const Reg& a, const Reg& b) { return checked(model::mul(a, b, Reg{}, true)); }
Reg plus(const Reg& a, const Reg& b) { return checked(model::add(a, b)); }
Reg minus(const Reg& a, const Reg& b) { return plus(a, neg(b)); }
Reg over(const Reg& a, const Reg& b) { return checked(model::div(a, b)); }
// A stored value: 13 digits and the sign; zero without a sign.
Reg stored(Reg a) {
  if (a.zero()) return Reg{};
  for (int i = 14; i <= model::kDigits; ++i) a.d[i] = 0;
  a.tag &= 8;
  return a;
}
Reg of_int(int v) {
  Reg r;
  if (v == 0) return r;
  std::string digits = std::to_string(std::abs(v));
  r.exp = 0x80 + static_cast<int>(digits.size()) - 1;
  for (size_t i = 0; i < digits.size(); ++i) r.d[i + 1] = digits[i] - '0';
  if (v < 0) r.tag = 8;
  return r;
}
// |a| > |b|, zero below every other magnitude.
bool greater_magnitude(const Reg& a, const Reg& b) {
  if (a.zero()) return false;
  if (b.zero()) return true;
  if (a.exp != b.exp) return a.exp > b.exp;
  for (int i = 1; i <= model::kDigits; ++i)
    if (a.d[i] != b.d[i]) return a.d[i] > b.d[i];
  return false;
}
double as_double(const Reg& r) {
  double v = 0;
  for (int i = 1; i <= model::kDigits; ++i) v += r.d[i] * std::pow(10.0, -(i - 1));
  v *= std::pow(10.0, r.exp - 0x80);
  return r.neg() ? -v : v;
}
std::string text(const Reg& r) {
  if (r.zero()) return "0";
  std::string s = r.neg() ? "-" : "";
  for (int i = 1; i <= model::kDigits; ++i) {
    s += static_cast<char>('0' + r.d[i]);
    if (i == 1) s += '.';
  }
  return s + "E" + std::to_string(r.exp - 0x80);
}

using Grid = std::vector<std::vector<Reg>>;  // from index 1

// The sum over k = lo .. hi of f(k), from the lowest k up, each product and partial sum
// rounded; the partial sum is the second operand of each addition.
template <class Product>
Reg sum(int lo, int hi, Product f) {
  Reg acc;
  for (int k = lo; k <= hi; ++k) acc = plus(f(k), acc);
  return acc;
}

struct Factored {
  Grid lu;
  std::vector<int> perm;
  bool negative = false;
  bool singular = false;
};

Factored factor(const Ints& a) {
  const int n = static_cast<int>(a.size());
  Factored f;
  f.lu.assign(n + 1, std::vector<Reg>(n + 1));
  f.perm.resize(n + 1);
  for (int i = 1; i <= n; ++i) {
    f.perm[i] = i;
    for (int j = 1; j <= n; ++j) f.lu[i][j] = of_int(a[i - 1][j - 1]);
  }
  Grid& lu = f.lu;
  for (int j = 1; j <= n; ++j) {
    for (int i = j; i <= n; ++i)
      lu[i][j] =
          stored(minus(lu[i][j], sum(1, j - 1, [&](int k) { return times(lu[i][k], lu[k][j]); })));
    if (j < n) {
      int p = j;
      for (int i = j + 1; i <= n; ++i)
        if (greater_magnitude(lu[i][j], lu[p][j])) p = i;
      if (lu[p][j].zero()) {
        f.singular = true;
        return f;
      }
      if (p != j) {
        std::swap(lu[p], lu[j]);
        std::swap(f.perm[p], f.perm[j]);
        f.negative = !f.negative;
      }
    }
    for (int c = j + 1; c <= n; ++c)
      lu[j][c] = stored(
          over(minus(lu[j][c], sum(1, j - 1, [&](int k) { return times(lu[j][k], lu[k][c]); })),
               lu[j][j]));
  }
  return f;
}

Reg model_det(const Ints& a) {
  Factored f = factor(a);
  if (f.singular) return Reg{};
  Reg d = small(1);
  if (f.negative) d = neg(d);
  for (int i = static_cast<int>(a.size()); i >= 1; --i) d = times(d, f.lu[i][i]);
  return d;
}

Grid model_inverse(const Ints& a) {
  const int n = static_cast<int>(a.size());
  Factored f = factor(a);
  EXPECT_FALSE(f.singular);
  const Grid& lu = f.lu;
  Grid l_inv(n + 1, std::vector<Reg>(n + 1)), u_inv = l_inv, x = l_inv, result = l_inv;
  for (int j = 1; j <= n; ++j) {
    l_inv[j][j] = stored(over(small(1), lu[j][j]));
    for (int i = j + 1; i <= n; ++i)
      l_inv[i][j] = stored(
          over(neg(sum(j, i - 1, [&](int k) { return times(lu[i][k], l_inv[k][j]); })), lu[i][i]));
  }
  for (int j = 1; j <= n; ++j) {
    u_inv[j][j] = small(1);
    for (int i = j - 1; i >= 1; --i)
      u_inv[i][j] = stored(neg(sum(i + 1, j, [&](int k) { return times(lu[i][k], u_inv[k][j]); })));
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      x[i][j] =
          stored(sum(std::max(i, j), n, [&](int k) { return times(u_inv[i][k], l_inv[k][j]); }));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) result[i][f.perm[j]] = x[i][j];
  return result;
}

// The exact determinant of an integer matrix (Bareiss' fraction-free elimination; with
// elements below 1000 and at most 6 rows every intermediate fits in 128 bits).
double exact_det(Ints m) {
  const int n = static_cast<int>(m.size());
  std::vector<std::vector<__int128>> a(n, std::vector<__int128>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i][j] = m[i][j];
  __int128 prev = 1;
  int sign = 1;
  for (int k = 0; k < n - 1; ++k) {
    if (a[k][k] == 0) {
      int r = k + 1;
      while (r < n && a[r][k] == 0) ++r;
      if (r == n) return 0;
      std::swap(a[r], a[k]);
      sign = -sign;
    }
    for (int i = k + 1; i < n; ++i)
      for (int j = k + 1; j < n; ++j) a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) / prev;
    prev = a[k][k];
  }
  return static_cast<double>(sign * a[n - 1][n - 1]);
}

// ---- The cases ----

struct LuCase {
  const char* what;
  Ints a;
};

const LuCase kCases[] = {
    {"4x4, rows exchanged at every column",
     {{1, 2, 3, 4}, {5, 6, 7, 9}, {11, 3, 13, 2}, {17, 19, 5, 23}}},
    {"4x4, no exchange", {{20, 3, 7, 1}, {2, 19, 3, 5}, {6, 1, 23, 4}, {3, 7, 2, 29}}},
    {"4x4, negative elements", {{-3, 7, 2, -5}, {8, -1, 6, 3}, {4, 9, -7, 1}, {-6, 2, 5, 11}}},
    {"5x5", {{7, 3, 1, 9, 2}, {4, 8, 6, 1, 5}, {2, 9, 7, 3, 8}, {6, 1, 4, 8, 3}, {9, 5, 2, 6, 7}}},
    {"5x5, small pivots first",
     {{1, 13, 7, 2, 9}, {2, 11, 3, 17, 5}, {3, 2, 19, 4, 7}, {5, 7, 1, 23, 2}, {29, 3, 5, 1, 31}}},
    {"6x6",
     {{5, 7, 6, 5, 3, 2},
      {7, 10, 8, 7, 1, 4},
      {6, 8, 10, 9, 5, 7},
      {5, 7, 9, 10, 8, 3},
      {3, 1, 5, 8, 9, 6},
      {2, 4, 7, 3, 6, 11}}},
    {"6x6, wide magnitudes",
     {{1, 100, 7, 3, 250, 9},
      {40, 2, 600, 11, 5, 13},
      {17, 900, 3, 19, 23, 2},
      {6, 29, 31, 700, 4, 37},
      {800, 41, 43, 8, 47, 1},
      {53, 5, 59, 61, 67, 500}}},
    // Sums of two products come out the same whichever term is added first; from three terms on
    // the order can show in the last digit. These were picked from random matrices of mixed
    // magnitudes as ones whose det and inverse, in this model, change when the sums of the
    // factorisation or of the final product are taken from the other end.
    {"4x4, order-sensitive",
     {{432, 18, 1, -502}, {9, -37, -132, 56}, {724, -6, 747, 1}, {-428, -4, 873, 917}}},
    {"4x4, order-sensitive, exchanges",
     {{81, 40, -88, -2}, {-884, 885, -1, -65}, {-9, -902, 372, -929}, {299, 74, 37, 902}}},
    {"4x4, order-sensitive, small first row",
     {{-8, -8, -20, 2}, {-599, -374, 942, -348}, {14, -61, -42, -189}, {72, -99, -42, 340}}},
    {"5x5, order-sensitive",
     {{-35, 41, -898, 17, 4},
      {602, -5, -71, 594, 89},
      {268, -359, 3, -402, -1},
      {864, 2, -829, -769, -4},
      {932, 4, -918, 650, 476}}},
    {"5x5, order-sensitive, small last row",
     {{-505, 29, 4, -1, 950},
      {-8, -561, 54, -253, 3},
      {99, 899, -382, -13, -125},
      {73, -693, 55, 737, 75},
      {5, 58, -82, -2, -23}}},
    {"6x6, order-sensitive",
     {{58, 409, 955, 0, 36, 111},
      {-83, -54, 823, 644, -520, -15},
      {-572, 313, -5, -97, -40, 0},
      {506, 2, -25, 17, -90, 1},
      {-2, -784, -140, 950, 649, 994},
      {-8, 867, 3, -762, 952, 3}}},
    {"6x6, order-sensitive, a zero element",
     {{43, -99, 622, 107, -40, 910},
      {-95, -179, -892, 109, -61, 8},
      {8, -290, -440, 292, 67, 85},
      {8, 658, -276, -747, -550, -259},
      {818, 0, 472, -938, -2, -5},
      {849, -32, 8, 79, 26, 32}}},
};

void put(const Ints& a) {
  std::vector<std::vector<std::string>> texts;
  for (const auto& row : a) {
    texts.emplace_back();
    for (int v : row) texts.back().push_back(std::to_string(v));
  }
  Rows rows;
  for (const auto& row : texts) {
    rows.emplace_back();
    for (const std::string& v : row) rows.back().push_back(v.c_str());
  }
  put_matrix(ram::kMatrixA, rows);
}

TEST_F(MatStatTest, TheModelOfTheFactorisationAgreesWithExactArithmetic) {
  for (const LuCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const int n = static_cast<int>(c.a.size());
    const double exact = exact_det(c.a);
    ASSERT_NE(exact, 0.0);
    EXPECT_NEAR(as_double(model_det(c.a)), exact, std::fabs(exact) * 1e-10);
    const Grid inv = model_inverse(c.a);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        double s = 0;
        for (int k = 1; k <= n; ++k) s += as_double(inv[i][k]) * c.a[k - 1][j - 1];
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-8) << i << "," << j;
      }
    }
  }
}

TEST_F(MatStatTest, DeterminantsOfLargerMatricesDigitForDigit) {
  for (const LuCase& c : kCases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    put(c.a);
    refer_to(W1, ram::kMatrixA);
    ASSERT_EQ(error_of(matrix_det), 0);
    EXPECT_EQ(text(Reg::from_bytes(g_ram + W1)), text(model_det(c.a)));
  }
}

TEST_F(MatStatTest, InversesOfLargerMatricesDigitForDigit) {
  for (const LuCase& c : kCases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    put(c.a);
    refer_to(W1, ram::kMatrixA);
    ASSERT_EQ(error_of(matrix_inverse), 0);
    const Grid want = model_inverse(c.a);
    const int n = static_cast<int>(c.a.size());
    ASSERT_EQ(ram_byte(W1 + 3), n);
    ASSERT_EQ(ram_byte(W1 + 2), n);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        uint8_t b[10] = {};
        std::memcpy(
            b,
            g_ram + ram::kResultArea + ram::kMatrixRowStride * (i - 1) + ram::kRealSize * (j - 1),
            8);
        b[9] = b[7] & 8;
        b[7] &= 0xF0;
        EXPECT_EQ(text(Reg::from_bytes(b)), text(want[i][j])) << "element " << i << "," << j;
      }
    }
  }
}

}  // namespace
}  // namespace mstest
