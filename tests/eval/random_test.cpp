// Rand: L'Ecuyer's combined generator, checked against an exact integer model of the same
// recurrences, and its seeding through STO.
#include <cstdio>
#include <string>

#include "eval_test_util.h"

namespace evaltest {
namespace {

// Exact model: Schrage's step on 64-bit integers.
struct Model {
  long long s1 = 12345, s2 = 67890;

  static long long step(long long s, long long m, long long a, long long q, long long r) {
    long long k = s / q;
    s = a * (s - k * q) - k * r;
    return s <= 0 ? s + m : s;
  }
  static long long step1(long long s) { return step(s, 2147483563, 40014, 53668, 12211); }
  static long long step2(long long s) { return step(s, 2147483399, 40692, 52774, 3791); }

  // The next value as decimal text: z x 4.656613059555E-10 rounded half up to 13 digits.
  std::string next() {
    s1 = step1(s1);
    s2 = step2(s2);
    long long z = s1 - s2;
    if (z < 1) z += 2147483562;
    unsigned __int128 p = static_cast<unsigned __int128>(z) * 4656613059555ULL;  // x 10^-22
    int digits = 0;
    for (unsigned __int128 t = p; t != 0; t /= 10) ++digits;
    unsigned __int128 scale = 1;
    for (int i = 0; i < digits - 13; ++i) scale *= 10;
    unsigned __int128 kept = p / scale;
    if (digits > 13 && (p / (scale / 10)) % 10 >= 5) kept += 1;
    if (kept >= 10000000000000ULL) {  // carried into a 14th digit
      kept /= 10;
      ++digits;
    }
    // kept holds 13 digits d1..d13 of a value d1.d2...d13 x 10^(digits - 23).
    char buf[40];
    std::snprintf(buf, sizeof buf, "%llue%d", static_cast<unsigned long long>(kept), digits - 23 - 12);
    return buf;
  }
};

std::string as_display(const std::string& decimal) {
  set_var(ram::letter_var(tok::kZ), decimal.c_str());
  return text_of(ram::letter_var(tok::kZ));
}

TEST_F(EvalTest, RandFollowsTheCombinedGeneratorFromTheResetSeeds) {
  Model model;
  for (int i = 0; i < 200; ++i) {
    std::string expected = as_display(model.next());
    ASSERT_EQ(value_of("{Rand}"), expected) << "value " << i;
  }
}

TEST_F(EvalTest, RandValuesLieBetweenZeroAndOne) {
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(value_of("0<{Rand}"), "1");
    ASSERT_EQ(value_of("{Rand}<1"), "1");
  }
}

TEST_F(EvalTest, StoringZeroRestoresTheInitialStates) {
  ASSERT_EQ(run("{Rand}:{Rand}"), 0);
  EXPECT_EQ(value_of("0{->}{Rand}"), "0");
  EXPECT_EQ(text_of(ram::kRandSeed1), "12345");
  EXPECT_EQ(text_of(ram::kRandSeed2), "67890");
  Model model;
  EXPECT_EQ(value_of("{Rand}"), as_display(model.next()));
}

struct SeedCase {
  const char* stored;
  long long s2;  // integer part of |v| with the exponent limited to 8
};

class RandSeeds : public EvalTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(RandSeeds, SeedFromTheStoredValue) {
  const SeedCase& c = GetParam();
  std::string text = std::string(c.stored) + "{->}{Rand}";
  std::string decimal = c.stored;
  for (char& ch : decimal) ch = ch == '~' ? '-' : ch == '#' ? 'e' : ch;
  EXPECT_EQ(value_of(text), as_display(decimal)) << "the statement's value is v";
  Model model;
  model.s2 = c.s2;
  model.s1 = Model::step1(c.s2);
  EXPECT_EQ(text_of(ram::kRandSeed2), std::to_string(c.s2));
  EXPECT_EQ(text_of(ram::kRandSeed1), std::to_string(model.s1));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(value_of("{Rand}"), as_display(model.next())) << c.stored << " " << i;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandSeeds,
                         ::testing::Values(SeedCase{"5", 5}, SeedCase{"~7.9", 7}, SeedCase{"123456.75", 123456},
                                           SeedCase{"999999999", 999999999},
                                           SeedCase{"1.5#12", 150000000},
                                           SeedCase{"~2.718281828459#50", 271828182}));

}  // namespace
}  // namespace evaltest
