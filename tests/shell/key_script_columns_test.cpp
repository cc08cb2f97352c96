// Columns of a key script count characters: a character of four UTF-8 bytes takes one column
// (each of its bytes is still typed as a PC key), and a byte that starts no well-formed
// sequence takes a column of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/headless/key_script.h"

using namespace vexa::headless;

TEST(KeyScriptColumns, FourByteCharactersTakeOneColumn) {
  struct Case {
    const char* text;
    const char* place;
  };
  const Case cases[] = {
      {"\xF0\x9F\x98\x80{Bogus}", "line 1, column 2"},
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80{Bogus}", "line 1, column 3"},
      {"{key \xF0\x9F\x98\x80}{Bogus}", "line 1, column 8"},
      // A sequence cut short, or continuation bytes alone: one column for every byte.
      {"\xF0\x9F\x98{Bogus}", "line 1, column 4"},
      {"\x80\x80{Bogus}", "line 1, column 3"},
  };
  for (const Case& c : cases) {
    std::vector<Step> steps;
    std::string error;
    EXPECT_FALSE(parse_script(c.text, &steps, &error));
    EXPECT_NE(error.find(c.place), std::string::npos) << error;
  }
  std::vector<Step> steps;
  std::string error;
  ASSERT_TRUE(parse_script("\xF0\x9F\x98\x80x", &steps, &error)) << error;
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].key, 0xF0);
  EXPECT_EQ(steps[3].key, 0x80);
  EXPECT_EQ(steps[3].where, "line 1, column 1");
  EXPECT_EQ(steps[4].key, 'x');
  EXPECT_EQ(steps[4].where, "line 1, column 2");
}
