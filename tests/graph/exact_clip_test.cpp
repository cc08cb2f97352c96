// Segments with ends far outside the range, up to the largest reals: the clipped segment is the
// exact line's, to the last pixel. Far segments are checked against the same line with near
// ends, and random ones against an exact model in GMP's rationals.
#include <cstdint>
#include <random>
#include <string>

#include "core/graph/pixels.h"
#include "core/graph/scales.h"
#include "core/graph/world.h"
#include "graph_fixture.h"
#include "support/host_tools.h"

#if defined(VEXA_HAVE_GMP)
#include <gmpxx.h>
#endif

namespace graphtest {
namespace {

struct Segment {
  std::string x1, y1, x2, y2;
};

Pixels drawn(const Segment& s) {
  clear_picture();
  set_real(ram::kPoint1X, s.x1.c_str());
  set_real(ram::kPoint1Y, s.y1.c_str());
  set_real(ram::kPoint2X, s.x2.c_str());
  set_real(ram::kPoint2Y, s.y2.c_str());
  world_segment();
  return picture_pixels();
}

std::string show(const Segment& s) { return "(" + s.x1 + ", " + s.y1 + ") to (" + s.x2 + ", " + s.y2 + ")"; }

class ExactClip : public GraphTest {
 protected:
  void use_range(const Range& r) {
    set_range(r);
    compute_scales(ScaleVariant::kGraph);
  }
  void SetUp() override {
    GraphTest::SetUp();
    use_range({"-10", "10", "1", "-10", "10", "1"});
  }
};

TEST_F(ExactClip, FarEndsDrawTheLineOfNearOnes) {
  struct Case {
    Segment far, near;
  };
  const Case cases[] = {
      // y = x across the standard range, from ends at 1E14, 1E20, 1E99 and the largest real.
      {{"-1e14", "-1e14", "1e14", "1e14"}, {"-10", "-10", "10", "10"}},
      {{"1e14", "1e14", "-1e14", "-1e14"}, {"10", "10", "-10", "-10"}},
      {{"-1e20", "-1e20", "1e20", "1e20"}, {"-10", "-10", "10", "10"}},
      {{"-1e99", "-1e99", "1e99", "1e99"}, {"-10", "-10", "10", "10"}},
      {{"-9.999999999e99", "-9.999999999e99", "9.999999999e99", "9.999999999e99"}, {"-10", "-10", "10", "10"}},
      // The two ends at different distances, and the line y = -x.
      {{"-1e13", "-1e13", "1e99", "1e99"}, {"-10", "-10", "10", "10"}},
      {{"-7e60", "7e60", "3e15", "-3e15"}, {"-10", "10", "10", "-10"}},
      // y = 2x and x = -3y leave through the sides and the top.
      {{"-1e30", "-2e30", "1e30", "2e30"}, {"-5", "-10", "5", "10"}},
      {{"-3e40", "1e40", "3e40", "-1e40"}, {"-10", "3.333333333", "10", "-3.333333333"}},
      // Horizontal and vertical lines.
      {{"-1e99", "3", "1e99", "3"}, {"-10", "3", "10", "3"}},
      {{"2.5", "-1e50", "2.5", "1e60"}, {"2.5", "-10", "2.5", "10"}},
      // From inside to far beyond one side only: nearly vertical, nearly horizontal.
      {{"3", "0", "3.5", "1e40"}, {"3", "0", "3", "10"}},
      {{"3", "0", "3.5", "-1e40"}, {"3", "0", "3", "-10"}},
      {{"-2", "5", "1e30", "5.5"}, {"-2", "5", "10", "5"}},
      {{"-2", "5", "-1e30", "4.5"}, {"-2", "5", "-10", "5"}},
      // One end inside: (1, 2) towards (1E99, 2E99) is y = 2x, leaving at (5, 10).
      {{"1", "2", "1e99", "2e99"}, {"1", "2", "5", "10"}},
      {{"-1e99", "-2e99", "1", "2"}, {"-5", "-10", "1", "2"}},
  };
  for (const Case& c : cases) {
    Pixels near = drawn(c.near);
    ASSERT_FALSE(near.empty()) << show(c.near);
    EXPECT_EQ(drawn(c.far), near) << show(c.far);
  }
}

TEST_F(ExactClip, FarLinesThatMissTheRangeDrawNothing) {
  const Segment cases[] = {
      // y = x + 5E9 (the first end 1E10 above y = x).
      {"-1e20", "-9.999999999e19", "1e20", "1e20"},
      // Near x = 0 these pass at y = -4.5E99 and y = -5E39.
      {"-1e99", "1e99", "1e99", "-9.999999999e99"},
      {"-1e50", "-1e50", "1e50", "9.999999999e49"},
      // Parallel to the top side, above it.
      {"-1e99", "10.00000001", "1e99", "10.00000001"},
  };
  for (const Segment& c : cases) EXPECT_TRUE(drawn(c).empty()) << show(c);
}

#if defined(VEXA_HAVE_GMP)

// ---- The exact model: decimals as rationals, Liang-Barsky, the pixels rounded half up, and
// the line between them by Bresenham's rule.

mpq_class pow10(int k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
  return k < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// A decimal written as digits with an optional "e" exponent.
mpq_class rational(const std::string& text) {
  size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  size_t point = mantissa.find('.');
  if (point != std::string::npos) {
    exponent -= static_cast<int>(mantissa.size() - point - 1);
    mantissa.erase(point, 1);
  }
  mpq_class v(mpz_class(mantissa, 10));
  v *= pow10(exponent);
  v.canonicalize();
  return v;
}

// The stored real at `off`, read from its BCD digits.
mpq_class stored(int off) {
  mpz_class m = 0;
  for (int i = 1; i <= 6; ++i) m = m * 100 + (g_ram[off + i] >> 4) * 10 + (g_ram[off + i] & 15);
  m = m * 10 + (g_ram[off + 7] >> 4);
  mpq_class v(m);
  v *= pow10(g_ram[off] - 0x80 - 12);
  if (g_ram[off + 7] & 8) v = -v;
  return v;
}

int round_half_up(const mpq_class& v) {
  mpq_class h = v + mpq_class(1, 2);
  mpz_class f;
  mpz_fdiv_q(f.get_mpz_t(), h.get_num_mpz_t(), h.get_den_mpz_t());
  return static_cast<int>(f.get_si());
}

Pixels bresenham(int x1, int y1, int x2, int y2) {
  Pixels p;
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  bool x_major = dx >= dy;
  int major = x_major ? dx : dy, minor = x_major ? dy : dx;
  int d = 2 * minor - major, x = x1, y = y1;
  for (int i = 0; i <= major; ++i) {
    if (x >= 0 && x < 96 && y >= 0 && y < 64) p.insert({x, y});
    if (d >= 0) {
      x += sx;
      y += sy;
      d += 2 * (minor - major);
    } else {
      (x_major ? x : y) += x_major ? sx : sy;
      d += 2 * minor;
    }
  }
  return p;
}

Pixels model(const Segment& s, const Range& r) {
  mpq_class x1 = rational(s.x1), y1 = rational(s.y1), x2 = rational(s.x2), y2 = rational(s.y2);
  mpq_class xmin = rational(r.xmin), xmax = rational(r.xmax), ymin = rational(r.ymin), ymax = rational(r.ymax);
  mpq_class t0 = 0, t1 = 1;
  const mpq_class dx = x2 - x1, dy = y2 - y1;
  const mpq_class p[] = {-dx, dx, -dy, dy};
  const mpq_class q[] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return {};
      continue;
    }
    mpq_class t = q[i] / p[i];
    if (p[i] < 0 && t > t0) t0 = t;
    if (p[i] > 0 && t < t1) t1 = t;
  }
  if (t0 > t1) return {};
  const mpq_class sx = stored(ram::kPixelScaleX4), sy = stored(ram::kPixelScaleY4);
  auto px = [&](const mpq_class& t) { return round_half_up(abs(x1 + dx * t - xmin) * sx); };
  auto py = [&](const mpq_class& t) { return round_half_up(abs(y1 + dy * t - ymin) * sy); };
  return bresenham(px(t0), py(t0), px(t1), py(t1));
}

// Every pixel of one set lies next to (or on) a pixel of the other, both ways, and the counts
// differ by one at most: the two lines differ in their last pixels only.
bool within_last_pixel(const Pixels& a, const Pixels& b) {
  if (a.size() > b.size() + 1 || b.size() > a.size() + 1) return false;
  auto near_all = [](const Pixels& from, const Pixels& to) {
    for (const Pixel& p : from) {
      bool near = false;
      for (int ddx = -1; ddx <= 1 && !near; ++ddx)
        for (int ddy = -1; ddy <= 1 && !near; ++ddy) near = to.count({p.first + ddx, p.second + ddy}) > 0;
      if (!near) return false;
    }
    return true;
  };
  return near_all(a, b) && near_all(b, a);
}

// A random decimal of `digits` significant digits whose first digit stands for 10^exponent.
std::string random_decimal(std::mt19937& rng, int digits, int exponent) {
  std::string m;
  for (int i = 0; i < digits; ++i) m += static_cast<char>('0' + (i == 0 ? 1 + rng() % 9 : rng() % 10));
  return (rng() % 2 ? "-" : "") + m + "e" + std::to_string(exponent - digits + 1);
}

// v rounded to `digits` significant digits, as mantissa and exponent.
std::string significant(const mpq_class& v, int digits) {
  if (v == 0) return "0";
  mpq_class a = abs(v);
  int shift = 0;
  const mpq_class low = pow10(digits - 1), high = pow10(digits);
  while (a * pow10(shift) < low) ++shift;
  while (a * pow10(shift) >= high) --shift;
  const std::string m = std::to_string(round_half_up(a * pow10(shift)));
  return (v < 0 ? "-" : "") + m + "e" + std::to_string(-shift);
}

// v, which has at most 8 decimals, written out with 8.
std::string fixed8(const mpq_class& v) {
  mpz_class scaled = v.get_num() * 100000000 / v.get_den();
  std::string s = mpz_class(abs(scaled)).get_str();
  while (s.size() < 9) s = "0" + s;
  return std::string(scaled < 0 ? "-" : "") + s.substr(0, s.size() - 8) + "." + s.substr(s.size() - 8);
}

TEST_F(ExactClip, RandomFarLinesFollowTheExactLine) {
  std::mt19937 rng(2027);
  for (int i = 0; i < 600; ++i) {
    // A range 10^-2 to 10^5 wide from a corner within 1000 of the origin.
    const mpq_class xmin_q(static_cast<int>(rng() % 20001) - 10000, 10);
    const mpq_class ymin_q(static_cast<int>(rng() % 20001) - 10000, 10);
    const mpq_class width = (1 + static_cast<int>(rng() % 9999)) * pow10(static_cast<int>(rng() % 4) - 2);
    const mpq_class height = (1 + static_cast<int>(rng() % 9999)) * pow10(static_cast<int>(rng() % 4) - 2);
    const std::string xmin = fixed8(xmin_q), xmax = fixed8(xmin_q + width);
    const std::string ymin = fixed8(ymin_q), ymax = fixed8(ymin_q + height);
    const Range range{xmin.c_str(), xmax.c_str(), "0", ymin.c_str(), ymax.c_str(), "0"};
    use_range(range);
    // A point well inside the range, of 8 significant digits.
    const mpq_class wx = xmin_q + width * mpq_class(10 + static_cast<int>(rng() % 81), 100);
    const mpq_class wy = ymin_q + height * mpq_class(10 + static_cast<int>(rng() % 81), 100);
    const std::string px = significant(wx, 8), py = significant(wy, 8);
    const int far1 = 13 + static_cast<int>(rng() % 87), far2 = 13 + static_cast<int>(rng() % 87);
    // p x 10^k, written as a decimal.
    auto scaled = [](const std::string& p, int k) {
      size_t e = p.find('e');
      return p == "0" ? p : p.substr(0, e) + "e" + std::to_string(std::stoi(p.substr(e + 1)) + k);
    };
    Segment s;
    switch (i % 3) {
      case 0:
        // From the point to a far one in any direction.
        s = {px, py, random_decimal(rng, 10, far1), random_decimal(rng, 10, far2)};
        break;
      case 1: {
        // Both ends far on the line through the origin and the point, on either side of it
        // (the point is below 10^5, the ends below 10^99).
        const std::string d = std::to_string(1 + rng() % 9);
        const int k1 = far1 - 6, k2 = far2 - 7;
        s = {scaled(px, k1), scaled(py, k1), scaled(significant(-rational(d) * rational(px), 9), k2),
             scaled(significant(-rational(d) * rational(py), 9), k2)};
        break;
      }
      default:
        // Both ends anywhere far: the line rarely meets the range, and must then draw nothing.
        s = {random_decimal(rng, 10, far1), random_decimal(rng, 10, far2), random_decimal(rng, 10, far2),
             random_decimal(rng, 10, far1)};
        break;
    }
    Pixels expected = model(s, range);
    if (i % 3 != 2) {
      EXPECT_FALSE(expected.empty()) << show(s) << ": the line passes the range";
    }
    Pixels got = drawn(s);
    EXPECT_TRUE(within_last_pixel(got, expected))
        << show(s) << " in [" << xmin << ", " << xmax << "] x [" << ymin << ", " << ymax << "]: " << got.size()
        << " pixels drawn, " << expected.size() << " expected";
  }
}

#else

TEST(ExactClip, RandomFarLinesNeedTheExactModel) {
  const std::string missing = "the exact model needs GMP: install Debian's libgmp-dev (scripts/deps does)";
  if (vexa::test::under_ci()) FAIL() << missing;
  GTEST_SKIP() << missing;
}

#endif

}  // namespace
}  // namespace graphtest
