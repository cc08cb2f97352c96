/*
 * Feeds script texts to parse_script and fault options to parse_disk_fault, and checks the steps,
 * fields or error text that come back; the steps are not played. Texts that must parse go through
 * parse(), while those that must fail call parse_script directly to see its message. The same line
 * and column count appears in a failure's message and in a step's where field.
 */
#include <gtest/gtest.h>

#include "hosts/headless/headless_pc.h"
#include "hosts/headless/key_script.h"

using namespace vexa;
using namespace vexa::headless;

namespace {

// A failed parse is recorded but does not end the test, so callers assert the size of the list
// before they index it.
std::vector<Step> parse(const std::string& text) {
  std::vector<Step> steps;
  std::string error;
  EXPECT_TRUE(parse_script(text, &steps, &error)) << text << ": " << error;
  return steps;
}

}  // namespace

TEST(KeyScriptParse, KeysAndWhitespace) {
  struct Case {
    const char* text;
    int key;
    bool shift;
  };
  // Keys without a character carry their PC scan code in the high byte: F1 is 0x3B00 and F10, nine
  // further, 0x4400. Shift on an arrow leaves the code alone and shows only in the shift field.
  const Case cases[] = {
      {"{Enter}", 13, false},       {"{Esc}", 27, false},         {"{Space}", ' ', false},
      {"{F1}", 0x3B00, false},      {"{F10}", 0x4400, false},     {"{Ins}", 0x5200, false},
      {"{Del}", 0x5300, false},     {"{Up}", 0x4800, false},      {"{Left}", 0x4B00, false},
      {"{Right}", 0x4D00, false},   {"{Down}", 0x5000, false},    {"{S-Up}", 0x4800, true},
      {"{S-Down}", 0x5000, true},   {"{S-Left}", 0x4B00, true},   {"{S-Right}", 0x4D00, true},
      {"{LBrace}", '{', false},     {"{RBrace}", '}', false},     {"@", '@', false},
      {"\x03", 3, false},
  };
  for (const Case& c : cases) {
    std::vector<Step> steps = parse(c.text);
    ASSERT_EQ(steps.size(), 1u) << c.text;
    EXPECT_EQ(steps[0].kind, StepKind::kKey) << c.text;
    EXPECT_EQ(steps[0].key, c.key) << c.text;
    EXPECT_EQ(steps[0].shift, c.shift) << c.text;
  }
  std::vector<Step> laid_out = parse(" 1 +\n\t2 \r\n{Enter}\n");
  ASSERT_EQ(laid_out.size(), 4u);
  EXPECT_EQ(laid_out[1].key, '+');
  EXPECT_EQ(laid_out[3].where, "line 3, column 1");
}

TEST(KeyScriptParse, MouseWaitsAndOutputs) {
  std::vector<Step> s = parse("{click 10 20}{rclick 0 199}{press 5 6}{release}{move 639 0}{key X|T}{key ^}"
                              "{wait 0}{wait 18}{break}{screen a.png}{lcd b.png}{ram c.bin}{text}{textscreen}");
  ASSERT_EQ(s.size(), 15u);
  EXPECT_EQ(s[0].kind, StepKind::kClick);
  EXPECT_EQ(std::make_pair(s[0].x, s[0].y), std::make_pair(10, 20));
  EXPECT_EQ(s[1].kind, StepKind::kRightClick);
  EXPECT_EQ(s[1].y, 199);
  EXPECT_EQ(s[2].kind, StepKind::kPress);
  EXPECT_EQ(s[3].kind, StepKind::kRelease);
  EXPECT_EQ(s[4].kind, StepKind::kMove);
  EXPECT_EQ(s[5].kind, StepKind::kFaceKey);
  EXPECT_EQ(s[5].arg, "X|T");
  EXPECT_EQ(s[6].arg, "^");
  EXPECT_EQ(s[7].n, 0);
  EXPECT_EQ(s[8].n, 18);
  EXPECT_EQ(s[9].kind, StepKind::kBreak);
  EXPECT_EQ(s[10].arg, "a.png");
  EXPECT_EQ(s[12].kind, StepKind::kRam);
  EXPECT_EQ(s[14].kind, StepKind::kTextScreen);
}

TEST(KeyScriptParse, MalformedItemsNameTheirPlace) {
  struct Case {
    const char* text;
    const char* place;
  };
  // Names match by case, so {enter} fails where {Enter} parses, and a number too big for an int is
  // refused. A bad item is placed at its opening brace, even when the trouble lies later, as with
  // the 2 in {wait 1 2}.
  const Case cases[] = {
      {"{}", "line 1, column 1"},           {"{enter}", "line 1, column 1"},
      {"{F0}", "line 1, column 1"},         {"{F11}", "line 1, column 1"},
      {"ab\n{wait -1}", "line 2, column 1"}, {"{wait 1 2}", "line 1, column 1"},
      {"{click 1}", "line 1, column 1"},    {"{move a b}", "line 1, column 1"},
      {"{key}", "line 1, column 1"},        {"{release 1}", "line 1, column 1"},
      {"x{ram}", "line 1, column 2"},       {"{Enter", "line 1, column 1"},
      {"{Ent\ner}", "line 1, column 1"},    {"}", "line 1, column 1"},
      {"{click 99999999999 1}", "line 1, column 1"},
  };
  for (const Case& c : cases) {
    std::vector<Step> steps;
    std::string error;
    EXPECT_FALSE(parse_script(c.text, &steps, &error)) << c.text;
    // rfind from position 0 can match only at the start, so this tests a prefix and leaves the
    // wording after the place free.
    EXPECT_EQ(error.rfind(std::string("script ") + c.place + ": ", 0), 0u) << c.text << " -> " << error;
  }
}

TEST(KeyScriptParse, LinesEndAtLfCrLfOrALoneCrAndColumnsCountCharacters) {
  struct Case {
    const char* text;
    const char* place;
  };
  const Case cases[] = {
      {"a\n{Bogus}", "line 2, column 1"},
      {"a\r\n{Bogus}", "line 2, column 1"},
      {"a\r{Bogus}", "line 2, column 1"},
      {"a\r\r{Bogus}", "line 3, column 1"},
      {"a\n\r{Bogus}", "line 3, column 1"},
      {"a\r\n\r\n x{Bogus}", "line 3, column 3"},
      // Characters of two and three bytes take one column each, outside braces and inside.
      {"\xC3\xA9{Bogus}", "line 1, column 2"},
      {"\xE2\x86\x92\xE2\x86\x92{Bogus}", "line 1, column 3"},
      {"{key \xC3\xA9}{Bogus}", "line 1, column 8"},
      {"\xC3\xA9\r\xC3\xA9 {Bogus}", "line 2, column 3"},
  };
  for (const Case& c : cases) {
    std::vector<Step> steps;
    std::string error;
    EXPECT_FALSE(parse_script(c.text, &steps, &error)) << c.text;
    EXPECT_EQ(error.rfind(std::string("script ") + c.place + ": ", 0), 0u) << c.text << " -> " << error;
  }
  // The place of each step follows the same count.
  std::vector<Step> steps = parse("1\r2\xC3\xA9" "3");
  // The literal is split before the 3 because the hex escape would take it as a further digit.
  ASSERT_EQ(steps.size(), 5u);  // 1, 2, the two bytes of the character, 3
  EXPECT_EQ(steps[1].where, "line 2, column 1");
  EXPECT_EQ(steps[4].where, "line 2, column 3");
}

TEST(KeyScriptParse, PasteTakesItsTextAsWrittenWithFourEscapes) {
  struct Case {
    const char* text;
    const char* pasted;
  };
  // A doubled backslash here is a single one in the script. Escaped braces are text, so the third
  // paste ends at its last brace and not after the x.
  const Case cases[] = {
      {"{paste 2+3\\n}", "2+3\n"},
      {"{paste  a  b }", " a  b "},  // one blank ends the word; the others are text
      {"{paste \\{x\\}(1)}", "{x}(1)"},
      {"{paste a\\\\n}", "a\\n"},     // an escaped backslash
      {"{paste \\3F|\\q}", "\\3F|\\q"},  // other backslashes stay
  };
  for (const Case& c : cases) {
    std::vector<Step> steps = parse(c.text);
    ASSERT_EQ(steps.size(), 1u) << c.text;
    EXPECT_EQ(steps[0].kind, StepKind::kPaste) << c.text;
    EXPECT_EQ(steps[0].arg, c.pasted) << c.text;
  }
  std::vector<Step> s = parse("{paste ab}x{Ctrl-C}{Ctrl-V}{clipboard}");
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[1].where, "line 1, column 11");
  // Ctrl with a letter gives the letter's number in the alphabet: C is 3, V is 22 or 0x16.
  EXPECT_EQ(std::make_pair(s[2].kind, s[2].key), std::make_pair(StepKind::kKey, 0x03));
  EXPECT_EQ(std::make_pair(s[3].kind, s[3].key), std::make_pair(StepKind::kKey, 0x16));
  EXPECT_EQ(s[4].kind, StepKind::kClipboard);
  // A paste without its end or its text is malformed where it starts.
  for (const char* bad : {"x{paste}", "x{paste ab", "x{paste a\nb}", "x{paste a{b}", "x{paste \\}",
                          "x{pastel}"}) {
    // The leading x puts the brace in column 2. In the fifth text the only closing brace is
    // escaped, which leaves the paste open.
    std::vector<Step> steps;
    std::string error;
    EXPECT_FALSE(parse_script(bad, &steps, &error)) << bad;
    EXPECT_EQ(error.rfind("script line 1, column 2: ", 0), 0u) << bad << " -> " << error;
  }
}

TEST(KeyScriptParse, AnArgumentWhereNoneBelongsIsNamed) {
  // Each word exists; the message says what is wrong with the argument, not that the word is
  // unknown.
  for (const char* word : {"release", "break", "Enter", "S-Down", "F3", "text", "textscreen"}) {
    std::vector<Step> steps;
    std::string error;
    std::string text = std::string("{") + word + " 1}";
    EXPECT_FALSE(parse_script(text, &steps, &error)) << text;
    EXPECT_EQ(error, std::string("script line 1, column 1: {") + word + "} takes no argument") << text;
  }
}

TEST(DiskFaultOption, Forms) {
  DiskFault f;
  ASSERT_TRUE(parse_disk_fault("read:3:11", &f));
  EXPECT_EQ(f.op, FileOp::kRead);
  EXPECT_EQ(f.nth, 3);
  EXPECT_EQ(f.code, 11);
  EXPECT_FALSE(f.device);
  ASSERT_TRUE(parse_disk_fault("close:1:0:device", &f));
  EXPECT_EQ(f.op, FileOp::kClose);
  EXPECT_TRUE(f.device);
  EXPECT_FALSE(f.full);
  ASSERT_TRUE(parse_disk_fault("write:2:full", &f));
  EXPECT_EQ(f.op, FileOp::kWrite);
  EXPECT_EQ(f.nth, 2);
  EXPECT_TRUE(f.full);
  // f is reused, so full is still true from the parse before; this parse has to clear it.
  ASSERT_TRUE(parse_disk_fault("write:2:3", &f));
  EXPECT_FALSE(f.full);
  // Counting starts at 1, so read:0:1 fails. The word full is refused after read, and after write
  // when device follows it.
  for (const char* bad : {"", "read", "read:1", "read:0:1", "read:1:-1", "read:1:13", "read:1:256", "read:1:2:disk",
                          "read:1:2:device:x", "seek:1:2", "read:one:2", "read:1:full", "write:1:full:device"})
    EXPECT_FALSE(parse_disk_fault(bad, &f)) << bad;
}
