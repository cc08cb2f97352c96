// Number entry from tokens: values, dropped digits, exponent entry and the syntax errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/tokens.h"
#include "core/real/parse.h"
#include "real_test_util.h"

namespace {

using namespace realtest;

constexpr uint8_t kPlusToken = 0x26;  // ends a number

// Characters without a branch are dropped silently, '-' among them, so a negative exponent has to
// be typed with '~'.
std::vector<uint8_t> tokens_of(const std::string& text) {
  std::vector<uint8_t> t;
  for (char c : text) {
    if (c >= '0' && c <= '9') t.push_back(static_cast<uint8_t>(tok::kDigit0 + (c - '0')));
    else if (c == '.') t.push_back(tok::kPoint);
    else if (c == 'E') t.push_back(tok::kEE);
    else if (c == '~') t.push_back(tok::kNegate);
    else if (c == '+') t.push_back(kPlusToken);
  }
  return t;
}

struct Parsed {
  int error = 0;
  uint8_t end = 0;      // token that ended the number
  size_t consumed = 0;  // tokens taken from the source after the first
};

Parsed parse(const std::string& text) {
  std::vector<uint8_t> t = tokens_of(text + "+");
  Parsed p;
  // Token 0 is passed directly, so the source starts at 1. Reading past the end makes at() throw
  // instead of returning a stray byte.
  size_t pos = 1;
  p.error = error_of([&] {
    p.end = parse_number(t[0], [&]() -> uint8_t { return t.at(pos++); });
  });
  p.consumed = pos - 1;
  return p;
}

using Parse = RealTest;

TEST_F(Parse, Values) {
  struct Case {
    const char* typed;  // '~' is the negation token
    const char* value;
  };
  // An exponent mark with no mantissa stands for 1, and two negations cancel out. Digits past the
  // 13th still raise the exponent, which is why 22 digits give 1e21. A result below 1e-99, such as
  // 0.1E~99, becomes zero without an error.
  const Case cases[] = {
      {"12345678901239999", "1.234567890123e16"},  // digits after the 13th dropped, not rounded
      {"E5", "1e5"},
      {"0.1E~99", "0"},
      {"1E~99", "1e-99"},
      {".5", "0.5"},
      {"000.00123", "0.00123"},
      {"0", "0"},
      {"0.000", "0"},
      {"0E5", "0"},
      {"1.5E~3", "0.0015"},
      {"1E~~3", "1e3"},
      {"1.E2", "100"},
      {"5E0", "5"},
      {"1E05", "1e5"},
      {"9.999999999999E99", "9.999999999999e99"},
      {"3.14159265359", "3.14159265359"},
      {"1000000000000000000000", "1e21"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.typed);
    ASSERT_EQ(p.error, 0) << c.typed;
    EXPECT_EQ(p.end, kPlusToken) << c.typed;
    EXPECT_TRUE(flag(flags::kValuePending)) << c.typed;
    store_decimal_real(kScratchReal + 8, c.value);
    // Only the eight packed bytes count; the expected value sits one stored real above the scratch
    // place.
    EXPECT_EQ(0, std::memcmp(g_ram + W1, g_ram + kScratchReal + 8, 8))
        << c.typed << ": " << dump(W1) << " (packed) vs " << c.value;
    // Without this, a flag left by one entry would satisfy the check for the next.
    clear_flag(flags::kValuePending);
  }
}

TEST_F(Parse, Errors) {
  struct Case {
    const char* typed;
    int error;
  };
  // A third exponent digit is a syntax error even when it is only a leading zero, as in 1E005.
  // 10E99 is well formed, so its value of 10^100 gives overflow instead.
  const Case cases[] = {
      {"1.2.3", err::kSyntax}, {"1E5E3", err::kSyntax}, {"1E", err::kSyntax},     {"1E~", err::kSyntax},
      {"E", err::kSyntax},     {".", err::kSyntax},     {"1~", err::kSyntax},     {"1E5~", err::kSyntax},
      {"1E100", err::kSyntax}, {"1E005", err::kSyntax}, {"10E99", err::kOverflow}, {"1E2.5", err::kSyntax},
      {".E5", err::kSyntax},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.typed).error, c.error) << c.typed;
}

TEST_F(Parse, ExponentLimitsOfLongEntries) {
  // Leading zeros after the point lower the exponent byte; past 0x00 it is a syntax error.
  EXPECT_EQ(parse("." + std::string(127, '0') + "1").error, 0);
  // The exponent byte is biased by 0x80: 127 zeros and a 1 mean 10^-128, which brings it to
  // exactly 0x00. One more zero would take it below that.
  EXPECT_EQ(g_ram[W1 + 1], 0) << "far below 10^-99: zero";
  EXPECT_EQ(parse("." + std::string(128, '0') + "1").error, err::kSyntax);
  // Integer digits raise it: 100 digits are 10^99, one more is too large.
  EXPECT_EQ(parse(std::string(100, '1')).error, 0);
  // 0x80 + 99 = 0xE3, the highest exponent accepted.
  EXPECT_EQ(g_ram[W1], 0xE3);
  EXPECT_EQ(parse(std::string(101, '1')).error, err::kOverflow);
  EXPECT_EQ(parse(std::string(200, '1')).error, err::kOverflow) << "the exponent byte never wraps";
}

TEST_F(Parse, StopsAtTheFirstForeignTokenAndReturnsIt) {
  std::vector<uint8_t> t = tokens_of("12.5");
  t.push_back(0x29);  // divide
  t.push_back(tok::kDigit0 + 7);
  size_t pos = 1;
  uint8_t end = parse_number(t[0], [&]() -> uint8_t { return t.at(pos++); });
  EXPECT_EQ(end, 0x29);
  // Tokens 1 to 4 are read, the divide token being the last, so pos ends at 5 and the 7 is left
  // for the caller.
  EXPECT_EQ(pos, 5u) << "the token after the end is not read";
  EXPECT_EQ(g_ram[W1 + 9] & real::kSign, 0);
}

TEST_F(Parse, TextHelperLoadsTheValueUnpacked) {
  real_from_text(W2, "-12.5E-3");
  EXPECT_EQ(dump(W2), expect_dump("-0.0125"));
  EXPECT_EQ(g_ram[W2 + 9], real::kSign);
  real_from_text(W3, "1234567890123456");
  // The three dropped digits 456 read as zeros, yet the exponent still counts all 16 digits.
  EXPECT_EQ(dump(W3), "+1.234567890123000E15");
}

}  // namespace
