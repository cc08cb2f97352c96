// End to end through the headless host: expressions typed with PC keys and face keys on the
// home screen, evaluated with ENTER, and errors that open the error menu.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/memory/ram_map.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

constexpr int kErrorMenuContext = 9;
constexpr int kTextRows = 8;

// The text screen lines printed by {text}, without the console text before them.
std::vector<std::string> text_lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out.substr(std::string(kColdStartText).size()));
  for (std::string line; lines.size() < kTextRows && std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

struct Typed {
  const char* keys;
  const char* result;
};

class HomeEntry : public ::testing::TestWithParam<Typed> {};

TEST_P(HomeEntry, ShowsTheValueRightAligned) {
  RunDir dir;
  // The first ENTER answers the console, the second is the key the start message waits for.
  RunResult r = dir.run(std::string("{Enter}{Enter}") + GetParam().keys + "={text}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = text_lines(r.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(trimmed(lines[1]), GetParam().result) << GetParam().keys;
  EXPECT_EQ(lines[1].back(), GetParam().result[std::string(GetParam().result).size() - 1]) << "right-aligned";
}

INSTANTIATE_TEST_SUITE_P(Values, HomeEntry,
                         ::testing::Values(Typed{"2+3", "5"}, Typed{"1/3", ".3333333333"}, Typed{"2^3^2", "64"},
                                           Typed{"{key (-)}2^2", "-4"}, Typed{"4{key 2nd}{key X^2}4", "8"},
                                           Typed{"(2", "2"}, Typed{"2(3)", "6"}, Typed{"3{key X^2}{key X^2}", "81"}));

TEST(HomeEntrySequence, StoredValuesAndAnsCarryToTheNextEntries) {
  RunDir dir;
  // STO, then the letter; + typed first on a new line continues from Ans.
  RunResult r = dir.run("{Enter}{Enter}5{key STO}Q=Q+1=*2=2{key 2nd}{key ^}={text}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = text_lines(r.out);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kTextRows));
  // Four entries and their results fill the screen; the new entry line scrolled it up one row.
  EXPECT_EQ(trimmed(lines[0]), "5");
  EXPECT_EQ(trimmed(lines[1]), "Q+1");
  EXPECT_EQ(trimmed(lines[2]), "6");
  EXPECT_EQ(trimmed(lines[4]), "12");
  EXPECT_EQ(trimmed(lines[6]), "6.283185307");
}

struct Failing {
  const char* keys;
  int code;
};

class HomeEntryError : public ::testing::TestWithParam<Failing> {};

TEST_P(HomeEntryError, OpensTheErrorMenuWithTheCode) {
  RunDir dir;
  RunResult r = dir.run(std::string("{Enter}{Enter}") + GetParam().keys + "={ram r.bin}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<uint8_t> ram = dir.read("r.bin");
  ASSERT_EQ(ram.size(), static_cast<size_t>(vexa::ram::kImageSize));
  EXPECT_EQ(ram[vexa::ram::kContext], kErrorMenuContext) << GetParam().keys;
  EXPECT_EQ(ram[vexa::ram::kLastError], GetParam().code) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, HomeEntryError,
    ::testing::Values(Failing{"1/0", vexa::err::kDivideByZero}, Failing{")", vexa::err::kSyntax},
                      Failing{"2+", vexa::err::kSyntax},
                      Failing{"{key 2nd}{key X^2}{key (-)}4", vexa::err::kNegativeRoot},
                      Failing{"(((((((((((((((((((((((((((((((2", vexa::err::kStackOverflow}));

}  // namespace
