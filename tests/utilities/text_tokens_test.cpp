// Text read as tokens (what a paste types): the lines of a program body, each break a line
// break token, and where the reading stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/program_plain_text.h"

namespace vexa {
namespace {

using Tokens = std::vector<uint8_t>;

TEST(TextTokens, LinesReadAsTokensWithTheirBreaks) {
  struct Case {
    const char* text;
    Tokens tokens;
  };
  const Case cases[] = {
      {"", {}},
      {"\n", {0xEC}},
      {"2+3\n", {0x12, 0x26, 0x13, 0xEC}},
      {"1\r\n2\r\n", {0x11, 0xEC, 0x12, 0xEC}},  // CRLF lines
      {"sin X^2", {0x38, 0x70, 0x48}},             // the longest name: square
      {"X^|2", {0x70, 0x46, 0x12}},                // "|" separates
      {"1->A", {0x11, 0x1C, 0x59}},
      {"\\EC\\07", {0xEC, 0x07}},                  // any byte written "\HH"
  };
  for (const Case& c : cases) {
    Tokens t;
    TextError e;
    EXPECT_TRUE(text_to_tokens(c.text, &t, 100, &e)) << c.text << ": " << e.message;
    EXPECT_EQ(t, c.tokens) << c.text;
  }
}

TEST(TextTokens, ReadingStopsBeforeWhatIsNoTokenWithNothingHalfRead) {
  struct Case {
    const char* text;
    size_t limit;
    Tokens read;
    int line, column;
  };
  const Case cases[] = {
      {"1+#2", 100, {0x11, 0x26}, 1, 3},
      {"5\nsinX", 100, {0x15, 0xEC}, 2, 1},  // "sin" needs its blank
      {"7\\G1", 100, {0x17}, 1, 2},
      {"1234", 2, {0x11, 0x12}, 1, 3},      // the limit
      {"12\n3", 2, {0x11, 0x12}, 1, 3},     // the limit at a line break
  };
  for (const Case& c : cases) {
    Tokens t;
    TextError e;
    EXPECT_FALSE(text_to_tokens(c.text, &t, c.limit, &e)) << c.text;
    EXPECT_EQ(t, c.read) << c.text;
    EXPECT_EQ(std::make_pair(e.line, e.column), std::make_pair(c.line, c.column)) << c.text;
    EXPECT_FALSE(e.message.empty());
  }
}

}  // namespace
}  // namespace vexa
