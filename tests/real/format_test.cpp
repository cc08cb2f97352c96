// Display text of reals: every notation and decimals setting, narrow fields, the plain variant.
#include <gtest/gtest.h>

#include "real_test_util.h"
#include "support/format_table.h"

namespace {

using namespace realtest;

// Checks the text format_real leaves in the display field against literal strings. A test writes
// the settings bytes, puts a value into W1 in stored form, formats it for a given width and reads
// the field back as ASCII. W1 and the settings live in the shared g_ram, so both must be in place
// before the formatting call; the fixture clears that RAM before each test.
class Format : public RealTest {
 protected:
  // Puts the value into W1 in stored form; "2/3" is computed by the division.
  void put(const std::string& value) {
    // No decimal text holds 2/3 exactly, so the quotient comes from the real division and is then
    // packed like the other inputs; this path also overwrites W2.
    if (value == "2/3") {
      set(W1, "2");
      set(W2, "3");
      real_div();
      real_pack();
      return;
    }
    put_packed_w1(value.c_str());
  }
  // Inside this method the bool parameter hides the settings() method, so callers set notation and
  // decimals beforehand.
  std::string show(const std::string& value, int width, bool settings) {
    put(value);
    // All 10 register bytes are kept: exponent, eight digit bytes and tag, two more than the
    // packed value fills.
    uint8_t before[10];
    std::memcpy(before, g_ram + W1, 10);
    format_real(width, settings);
    EXPECT_EQ(0, std::memcmp(before, g_ram + W1, 10)) << "W1 must come back unchanged";
    return field_text(width);
  }
  void settings(uint8_t notation, uint8_t decimals) {
    set_ram_byte(ram::kNotation, notation);
    set_ram_byte(ram::kDecimals, decimals);
  }
};

struct Column {
  const char* name;
  uint8_t notation, decimals;
};
// The order must match the shown[] array of the table rows, which the test indexes with the same
// c.
const Column kColumns[] = {
    {"Normal Float", numfmt::kNormal, numfmt::kFloat}, {"Sci Float", numfmt::kSci, numfmt::kFloat},
    {"Eng Float", numfmt::kEng, numfmt::kFloat},       {"Normal Fix 2", numfmt::kNormal, 2},
    {"Sci Fix 3", numfmt::kSci, 3},                    {"Eng Fix 2", numfmt::kEng, 2},
    {"Normal Fix 0", numfmt::kNormal, 0},              {"Normal Fix 9", numfmt::kNormal, 9},
};

using formattable::Row;
constexpr const auto& kTable = formattable::kTable;

TEST_F(Format, TableInEverySettingAtFullWidth) {
  for (const Row& row : kTable)
    for (int c = 0; c < 8; ++c) {
      settings(kColumns[c].notation, kColumns[c].decimals);
      EXPECT_EQ(show(row.value, 16, true), row.shown[c]) << row.value << " in " << kColumns[c].name;
    }
}

TEST_F(Format, PlainVariantShowsThirteenDigitsWhateverTheSettings) {
  settings(numfmt::kEng, 2);
  struct Case {
    const char* value;
    int width;
    const char* shown;
  };
  // 12345678901234 is stored as 13 digits, 1.234567890123E13; that text needs 17 places, so one
  // more digit goes and 1.23456789012E13 fills exactly 16.
  const Case cases[] = {
      {"3.14159265359", 16, "3.14159265359"}, {"2/3", 16, ".6666666666667"},
      {"1234567890123", 16, "1234567890123"}, {"12345678901234", 16, "1.23456789012E13"},
      {"0.00012", 16, "1.2E-4"},              {"-0.0015", 16, "-.0015"},
      {"2/3", 9, ".66666667"},                {"123456.5", 9, "123456.5"},
      {"-123456789", 9, "-1.2346E8"},        {"0", 12, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.value, c.width, false), c.shown) << c.value << " in " << c.width;
}

TEST_F(Format, NarrowFields) {
  struct Case {
    uint8_t notation;
    const char* value;
    int width;
    const char* shown;  // nullptr: err::kOverflow
  };
  // With -1234567 in 7 places, the sign and E6 take three, leaving four for 1.23. For -0.000123
  // even -1E-4 needs five places, so width 4 overflows.
  const Case cases[] = {
      {numfmt::kNormal, "123456", 5, "1.2E5"},  {numfmt::kNormal, "123456", 6, "123456"},
      {numfmt::kNormal, "-1234567", 7, "-1.23E6"}, {numfmt::kNormal, "1e99", 4, "1E99"},
      {numfmt::kNormal, "1e99", 3, nullptr},    {numfmt::kEng, "123456", 4, "1E5"},
      {numfmt::kNormal, "-0.000123", 4, nullptr}, {numfmt::kNormal, "-0.000123", 6, "-1E-4"},
      {numfmt::kNormal, "2/3", 3, ".67"},       {numfmt::kNormal, "-0.5", 2, "-1"},
      {numfmt::kNormal, "7", 1, "7"},           {numfmt::kNormal, "0.001", 2, "0"},
      {numfmt::kNormal, "-9.999999999999e99", 6, "-9E99"},
  };
  for (const Case& c : cases) {
    settings(c.notation, numfmt::kFloat);
    put(c.value);
    // The trap turns a raised error into its code, so an overflow can be compared like a normal
    // result.
    int e = error_of([&] { format_real(c.width, true); });
    if (!c.shown) {
      EXPECT_EQ(e, err::kOverflow) << c.value << " in " << c.width;
      continue;
    }
    EXPECT_EQ(e, 0) << c.value << " in " << c.width;
    EXPECT_EQ(field_text(c.width), c.shown) << c.value << " in " << c.width;
  }
}

TEST_F(Format, CarryAtTheTopExponentShowsUnroundedDigits) {
  settings(numfmt::kNormal, numfmt::kFloat);
  // Ten digits fit here, and rounding thirteen nines to ten would carry to 1E100, past the
  // two-digit exponent, so the digits are cut instead.
  EXPECT_EQ(show("9.999999999999e99", 16, true), "9.999999999E99");
  EXPECT_EQ(show("9.999999999999e98", 16, true), "1E99");
  settings(numfmt::kEng, numfmt::kFloat);
  // In engineering form this is 999.9...E96; the carry makes 1000E96, which regroups as 1E99.
  EXPECT_EQ(show("9.999999999999e98", 16, true), "1E99");
  EXPECT_EQ(show("9.999999999999e99", 16, true), "9.999999999E99");
}

TEST_F(Format, EveryWidthFitsTheFieldAndKeepsNeighboursIntact) {
  const char* values[] = {"-1.234567890123e-45", "-0.5", "9999999999.5", "-123456789012", "0", "-2/3"};
  for (const char* v : values)
    for (int width = 1; width <= numfmt::kMaxWidth; ++width)
      for (bool s : {true, false}) {
        std::memset(g_ram, 0, sizeof g_ram);
        settings(numfmt::kEng, 4);
        std::string value = v;
        bool negate = value == "-2/3";
        put(negate ? "2/3" : value);
        // put() knows only the positive fraction, so the sign bit is set directly in byte 7, the
        // last of the packed value.
        if (negate) g_ram[W1 + 7] |= real::kSign;
        static uint8_t before[ram::kImageSize];
        std::memcpy(before, g_ram, sizeof before);
        int e = error_of([&] { format_real(width, s); });
        // Only the field and W4 (the copy of the input) may change.
        for (int i = 0; i < ram::kImageSize; ++i) {
          bool in_field = i >= ram::kDisplayText && i < ram::kDisplayText + width;
          bool in_w4 = i >= W4 && i < W4 + ram::kWorkRegSize;
          // W1 and the settings bytes are compared too; the last-error byte is exempt because an
          // overflow is an accepted outcome.
          if (!in_field && !in_w4 && i != ram::kLastError) {
            EXPECT_EQ(g_ram[i], before[i]) << v << " width " << width << " byte " << i;
          }
        }
        if (e == 0) {
          std::string text = field_text(width);
          EXPECT_FALSE(text.empty()) << v << " width " << width;
          EXPECT_LE(static_cast<int>(text.size()), width);
        } else {
          EXPECT_EQ(e, err::kOverflow);
          // The longest minimal text here is -1E-45: sign, digit, E, exponent sign and two
          // exponent digits, six places in all.
          EXPECT_LT(width, 6) << "a width of 6 or more always fits: " << v;
        }
      }
}

}  // namespace
