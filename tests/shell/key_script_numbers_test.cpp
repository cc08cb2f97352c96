// The numbers of a key script: pixel coordinates of the mouse actions and tick counts of
// {wait}. Every screen pixel can be named; a number is either refused or taken as written,
// never wrapped round (a number too large for the machine's integers must not come back as a
// small one); and the pointer that a script puts anywhere stays inside the view's limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/headless/key_script.h"
#include "shell_fixture.h"

using namespace vexa;
using namespace vexa::headless;

namespace {

bool parses(const std::string& text, std::vector<Step>* steps) {
  std::string error;
  steps->clear();
  const bool ok = parse_script(text, steps, &error);
  if (!ok) {
    EXPECT_FALSE(error.empty()) << text;
  }
  return ok;
}

// Numbers around every power of ten and of two that an integer parse can trip over.
const char* const kNumbers[] = {
    "0",           "1",           "007",         "199",          "200",          "639",
    "640",         "9999",        "10000",       "10001",        "65535",        "65536",
    "99999",       "999999",      "1000000",     "1000001",      "99999999",     "999999999",
    "1000000000",  "2147483647",  "2147483648",  "4294967295",   "4294967296",   "4294967306",
    "4294967936",  "9999999999",  "18446744073709551616",        "18446744073709552256",
    "000000000000001",            "99999999999999999999999999",
};

long long as_number(const std::string& digits) {
  long long v = 0;
  for (char c : digits) {
    if (v > 1000000000000LL) return -1;  // far beyond anything a step can hold
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

TEST(KeyScriptNumbers, EveryScreenPixelCanBeNamedByEveryMouseAction) {
  for (const char* action : {"click", "rclick", "press", "move"}) {
    for (int x : {0, 1, 319, 638, 639}) {
      for (int y : {0, 1, 99, 198, 199}) {
        std::vector<Step> s;
        const std::string text = "{" + std::string(action) + " " + std::to_string(x) + " " + std::to_string(y) + "}";
        ASSERT_TRUE(parses(text, &s)) << text;
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].x, x) << text;
        EXPECT_EQ(s[0].y, y) << text;
      }
    }
  }
}

TEST(KeyScriptNumbers, CoordinatesAreTakenAsWrittenOrRefused) {
  for (const char* action : {"click", "rclick", "press", "move"}) {
    for (const char* n : kNumbers) {
      const long long value = as_number(n);
      for (bool as_x : {true, false}) {
        const std::string text = "{" + std::string(action) + " " + (as_x ? std::string(n) + " 5" : "5 " + std::string(n)) + "}";
        std::vector<Step> s;
        if (!parses(text, &s)) continue;
        ASSERT_EQ(s.size(), 1u) << text;
        EXPECT_EQ(as_x ? s[0].x : s[0].y, value) << text;
        EXPECT_EQ(as_x ? s[0].y : s[0].x, 5) << text;
      }
    }
  }
}

TEST(KeyScriptNumbers, WaitsAreTakenAsWrittenOrRefused) {
  for (const char* n : kNumbers) {
    const std::string text = "{wait " + std::string(n) + "}";
    std::vector<Step> s;
    if (!parses(text, &s)) continue;
    ASSERT_EQ(s.size(), 1u) << text;
    EXPECT_EQ(s[0].n, as_number(n)) << text;
  }
  std::vector<Step> s;
  ASSERT_TRUE(parses("{wait 18}{wait 0}{wait 0000364}", &s));
  EXPECT_EQ(s[0].n, 18);
  EXPECT_EQ(s[1].n, 0);
  EXPECT_EQ(s[2].n, 364);
}

// Numbers that do not fit a 32-bit integer, and the ones that wrap to small values.
TEST(KeyScriptNumbers, NumbersBeyondTheIntegersAreRefused) {
  for (const char* text :
       {"{click 4294967306 5}", "{click 5 4294967306}", "{rclick 4294967296 0}", "{press 4294967936 1}",
        "{move 18446744073709552256 7}", "{move 7 18446744073709551616}", "{wait 4294967297}",
        "{wait 18446744073709551617}", "{click 2147483648 1}", "{wait 99999999999999999999}"}) {
    std::vector<Step> s;
    EXPECT_FALSE(parses(text, &s)) << text << " gave " << (s.empty() ? 0 : s[0].x) << ", "
                                   << (s.empty() ? 0 : s[0].y) << ", " << (s.empty() ? 0 : s[0].n);
  }
}

TEST(KeyScriptNumbers, SignsPointsAndOtherCharactersAreRefused) {
  for (const char* text : {"{click -1 5}", "{click +1 5}", "{click 1.5 5}", "{click 1e3 5}", "{click 0x10 5}",
                           "{move 5 -0}", "{press 5 5x}", "{wait -1}", "{wait +3}", "{wait 3.0}", "{wait 1 2}",
                           "{click 1 2 3}", "{move 1}", "{press}"}) {
    std::vector<Step> s;
    EXPECT_FALSE(parses(text, &s)) << text;
  }
}

namespace {

class ScriptedPointer : public ShellFixture {
 protected:
  std::pair<int, int> pointer() {
    int x = 0, y = 0, buttons = 0;
    pc_->mouse_state(&x, &y, &buttons);
    return {x, y};
  }
  std::pair<int, int> last_press() {
    int x = 0, y = 0;
    pc_->mouse_presses(vexa::pc::kMouseLeft, &x, &y);
    return {x, y};
  }
};

}  // namespace

// The calculator view keeps the pointer within x 10-595 and y 3-179, and out of the LCD area
// (x from 301 and y from 31 together), pushing it back to x 300 or y 30 by where it came from.
TEST_F(ScriptedPointer, MovesAndPressesStayInsideTheCalculatorViewsLimits) {
  start("{move 0 0}{move 900 900}{move 639 199}{move 100 100}{move 1000 10}{press 5 150}{release}"
        "{press 400 2}{release}{move 700 100}");
  deliver(1);
  EXPECT_EQ(pointer(), std::make_pair(10, 3));
  deliver(1);  // into the LCD area from the top left: pushed to (300, 30)
  EXPECT_EQ(pointer(), std::make_pair(300, 30));
  deliver(1);  // the same from there (the region left behind was still the top left)
  EXPECT_EQ(pointer(), std::make_pair(300, 30));
  deliver(1);
  EXPECT_EQ(pointer(), std::make_pair(100, 100));
  deliver(1);  // the right edge, above the LCD
  EXPECT_EQ(pointer(), std::make_pair(595, 10));
  deliver(2);
  EXPECT_EQ(pointer(), std::make_pair(10, 150));
  EXPECT_EQ(last_press(), std::make_pair(10, 150));
  deliver(2);
  EXPECT_EQ(last_press(), std::make_pair(400, 3));
  deliver(1);  // into the LCD area from the top right: pushed up to y 30
  EXPECT_EQ(pointer(), std::make_pair(595, 30));
}
