// End-to-end: keys typed through the headless host (PC keys and clicks on face keys), then the
// LCD as it looks, the text shadow and RAM bytes of the saved image.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/ram_map.h"
#include "support/case_name.h"
#include "support/lcd_reading.h"
#include "support/run_vexa.h"

using namespace vexa;
using namespace vexa::test;

namespace {

// Checks home-screen behaviour from a table in which one entry is one complete run: the keys to
// type, then the rows and bytes expected once the run has ended. The parameterised test replays an
// entry, makes sure the run succeeded and left a full-size image, and only then decodes rows and
// indexes bytes from that image. Expected rows go through pad first, because decoded rows are
// compared at full width. The two warm-start tests bypass the table and run two scripts in
// succession, looking at what the second start keeps and what it resets.
struct Row {
  int row;
  std::string text;  // padded with blanks to 16 cells
};
// One expected byte of the final image. The offset counts from the start of the RAM image, so the
// ram:: constants can be used directly, with + n for a byte inside a field.
struct Byte {
  int offset;
  uint8_t value;
};
struct Case {
  const char* name;
  // An = here is the PC key that acts as Enter. The relation sign has to come from the menu as
  // {key 2nd}{key MATH}1, so "1{key 2nd}{key MATH}11+0=" types the entry 1=1+0 and then runs it.
  std::string keys;
  // Rows that are not listed go unchecked, while a row listed with empty text must be blank. A
  // visible cursor takes up a cell and has to be written out, as in "12+3█".
  std::vector<Row> lcd;      // text the LCD shows
  // Several entries use ram::kContext to tell which screen the keys ended on: 0 is the home
  // screen, 4 the range editor and 9 the error menu.
  std::vector<Byte> bytes;   // RAM bytes at the end
  // Leaving this empty does not skip the shadow: a run that ends on the home screen must then have
  // all eight shadow rows equal to the LCD rows. Listing rows replaces that comparison with the
  // listed ones.
  std::vector<Row> shadow{}; // text shadow rows when they differ from the LCD
};

// Fills a row up to the 16 cells of the display. The text may hold at most 16 cells, since the
// blank count is 16 minus the cells used and must not go negative.
std::string pad(std::string s) {
  int cells = 0;
  // Counts characters rather than bytes by passing over UTF-8 continuation bytes (10xxxxxx). The
  // cursor "█" is three bytes but one cell, so it gets 15 blanks; counting bytes would give 13 and
  // the comparison would fail.
  for (unsigned char c : s) cells += (c & 0xC0) != 0x80;
  // combining marks (x-bar) are not used in these rows
  return s + std::string(16 - cells, ' ');
}

// Offset of the exponent byte of a real Ans, which is 0x80 plus the power of ten. Decimal digits
// follow two to a byte, the first one standing before the decimal point: 123 is 1.23 times 10^2,
// stored as 0x82, 0x12, 0x30, and 1/3 starts with 0x7F, 0x33. The matrix entry uses the qualified
// ram::kAns instead, which is a different name from this one.
constexpr int kAns = ram::kAnsReal;
// Marks a negative number in the low nibble of the byte at kAns + 7. The high nibble of that byte
// is the thirteenth digit, 3 for 1/3 (0x30), so the whole byte equals this tag only when that
// digit is 0, as for ⁻4.
constexpr int kSignTag = 0x08;

// Stored reals of the results: exponent byte, first mantissa bytes, sign nibble.
const std::vector<Case> kCases = {
    {"AddTwoNumbers",
     "2+3=",
     {{0, "2+3"}, {1, "               5"}, {2, "█"}},
     {{kAns, 0x80},
      {kAns + 1, 0x50},
      {kAns + 7, 0x00},
      {ram::kLastEntry, 3},
      {ram::kLastEntry + 1, 0x12},
      {ram::kLastEntry + 2, 0x26},
      {ram::kLastEntry + 3, 0x13}}},
    {"OneThirdShowsTenDigits",
     "1/3=",
     {{0, "1/3"}, {1, "     .3333333333"}},
     {{kAns, 0x7F}, {kAns + 1, 0x33}, {kAns + 6, 0x33}, {kAns + 7, 0x30}}},
    {"PowersAssociateLeft",
     "2^3^2=",
     {{0, "2^3^2"}, {1, "              64"}},
     {{kAns, 0x81}, {kAns + 1, 0x64}}},
    {"NegationBindsWeakerThanPower",
     "{key (-)}2^2=",
     {{0, "⁻2^2"}, {1, "              ⁻4"}},
     {{kAns, 0x80}, {kAns + 1, 0x40}, {kAns + 7, kSignTag}}},
    {"RootKeyAfterANumberMultiplies",
     "4{key 2nd}{key X^2}4=",
     {{0, "4√4"}, {1, "               8"}},
     {{kAns, 0x80}, {kAns + 1, 0x80}}},
    {"UnclosedParenthesisIsAccepted",
     "(2=",
     {{0, "(2"}, {1, "               2"}},
     {{kAns, 0x80}, {kAns + 1, 0x20}}},
    {"FaceKeysTypeLikePcKeys",
     "{key 7}{key *}{key 6}{key ENTER}",
     {{0, "7*6"}, {1, "              42"}},
     {{kAns, 0x81}, {kAns + 1, 0x42}}},
    {"EnterOnAnEmptyLineRepeatsTheLastEntry",
     "2*3==",
     {{0, "2*3"}, {1, "               6"}, {2, "               6"}, {3, "█"}},
     {{ram::kLastEntry, 3}, {kAns + 1, 0x60}}},
    {"EnterWithNoLastEntryDoesNothing",
     "=",
     {{0, "█"}, {1, ""}},
     {{ram::kLastEntry, 0}, {ram::kCursorRow, 0}, {ram::kCursorCol, 0}, {ram::kContext, 0}}},
    {"OperatorFirstContinuesWithAns",
     "5=+1=",
     {{2, "Ans+1"}, {3, "               6"}},
     {{ram::kLastEntry, 3}, {ram::kLastEntry + 1, 0x57}, {kAns + 1, 0x60}}},
    {"DigitFirstStartsANewNumber",
     "5=7=",
     {{2, "7"}, {3, "               7"}},
     {{ram::kLastEntry, 1}, {ram::kLastEntry + 1, 0x17}}},
    {"StoreTypesTheLetterWithoutAlpha",
     "7{key STO}a=",
     {{0, "7→A"}, {1, "               7"}},
     {{ram::letter_var(tok::kA), 0x80}, {ram::letter_var(tok::kA) + 1, 0x70}}},
    {"EntryRecallsTheLastEntry",
     "12+3={key 2nd}{key ENTER}",
     {{2, "12+3█"}},
     {{ram::kEditCursor, 0x24}, {ram::kEditCursor + 1, 0x0F}}},
    {"UpOnANewLineIsEntry", "4-1={S-Up}", {{2, "4-1█"}}, {{ram::kEditCursor, 0x23}}},
    {"DelRemovesTheTokenAtTheCursor",
     "123{S-Left}{S-Left}{Del}=",
     {{0, "13"}, {1, "              13"}},
     {{kAns, 0x81}, {kAns + 1, 0x13}}},
    {"InsInsertsBeforeTheCursor",
     "13{S-Left}{Ins}2=",
     {{0, "123"}, {1, "             123"}},
     {{kAns, 0x82}, {kAns + 1, 0x12}, {kAns + 2, 0x30}}},
    {"TypingOverwritesWithoutIns", "13{S-Left}2=", {{0, "12"}, {1, "              12"}}, {}},
    {"ClearEmptiesTheScreen",
     "2+3={key CLEAR}",
     {{0, "█"}, {1, ""}, {2, ""}},
     {{ram::kCursorRow, 0}, {ram::kEditCursor, 0x20}, {ram::kLastEntry, 3}}},
    {"LongEntryWrapsAndTheResultFollows",
     "1111111111+2222222222=",
     {{0, "1111111111+22222"}, {1, "22222"}, {2, "      3333333333"}},
     {}},
    {"ResultsScrollTheScreenUp",
     "1=2=3=4=5=",
     {{0, "               2"}, {1, "3"}, {5, "5"}, {6, "               5"}, {7, "█"}},
     {{ram::kCursorRow, 7}, {ram::kCursorCol, 0}}},
    {"AFullEntryLineIgnoresFurtherTokens",
     std::string(130, '0') + "=",
     {{7, "█"}},
     {{ram::kLastEntry, 127}, {kAns, 0x80}, {kAns + 1, 0x00}}},
    {"MatrixResultShowsOneRowPerMatrixRow",
     "{key 2nd}{key 1}=",
     {{0, "[A]"}, {1, "[ 0 0 0 0 0 0]"}, {6, "[ 0 0 0 0 0 0]"}, {7, "█"}},
     {{ram::kAns + ram::kMatrixRows, 6}, {ram::kAns + ram::kMatrixCols, 6}}},
    {"CursorBlinksOffAfterNineTicks",
     "12{S-Left}{wait 9}",
     {{0, "12"}},
     {{ram::kFlags + 5, 0x40}, {ram::kCharUnderCursor, 0x38}}},
    {"CursorBlinksOnAgainAfterEighteen",
     "12{S-Left}{wait 18}",
     {{0, "1█"}},
     {{ram::kFlags + 5, 0xC0}}},
    {"CursorShowsPendingSecond", "12{key 2nd}{wait 1}", {{0, "12▲"}}, {{ram::kFlags + 1, 0x08}}},
    {"CursorShowsPendingAlpha", "12{key ALPHA}{wait 1}", {{0, "12Ⓐ"}}, {{ram::kFlags + 1, 0x10}}},
    {"CursorShowsInsertMode", "12{S-Left}{Ins}", {{0, "1▁"}}, {{ram::kFlags + 4, 0x1C}}},
    {"ClearOnTheModeScreenGoesHome", "5{key MODE}{key CLEAR}", {{0, "5█"}}, {{ram::kContext, 0}}},
    {"ClearInTheRangeEditorStaysThere", "{key RANGE}{key CLEAR}", {}, {{ram::kContext, 4}}},
    // Y= is routed to the menu, which closes and hands it on to the home screen below.
    {"YEqualsInAMenuGoesThroughTheMenu", "{key MATH}{key Y=}", {}, {{ram::kContext, 3}}},
    {"AMenuItemIsTypedOnTheScreenBelow",
     "4{key MATH}5",
     {{0, "4!█"}},
     {{ram::kContext, 0}, {ram::kEntryLine + 1, 0x4B}}},
    {"ClearInAMenuResumesTheEntryAsItWas",
     "4{key MATH}{key CLEAR}",
     {{0, "4█"}, {1, ""}},
     {{ram::kContext, 0}, {ram::kEditCursor, 0x21}}},
    // The evaluator's edge cases, typed.
    {"ParenthesisAfterANumberMultiplies", "2(3)=", {{1, "               6"}}, {{kAns + 1, 0x60}}},
    {"RootAppliesToThePower",
     "{key 2nd}{key X^2}4^2=",
     {{0, "√4^2"}, {1, "               4"}},
     {{kAns + 1, 0x40}}},
    {"TwoPostfixSquares",
     "3{key X^2}{key X^2}=",
     {{0, "3²²"}, {1, "              81"}},
     {{kAns, 0x81}, {kAns + 1, 0x81}}},
    {"RelationsBindWeakest",
     "2{key 2nd}{key MATH}53+1=",
     {{0, "2<3+1"}, {1, "               1"}},
     {{kAns + 1, 0x10}}},
    {"EqualityOfASum",
     "1{key 2nd}{key MATH}11+0=",
     {{0, "1=1+0"}, {1, "               1"}},
     {{kAns + 1, 0x10}}},
    {"ThirtyOpenParenthesesAreAccepted",
     std::string(30, '(') + "1=",
     {},
     {{ram::kContext, 0}, {kAns + 1, 0x10}}},
    {"ThirtyOneOpenParenthesesOverflow",
     std::string(31, '(') + "1=",
     {{0, "ERR:07 MEMORY"}},
     {{ram::kContext, 9}, {ram::kLastError, err::kStackOverflow}}},
    // Each group leaves three values pending (before =, + and *) behind a parenthesis.
    {"TwelvePendingValuesAreAccepted",
     [] {
       std::string k;
       // One group types 1=1+1*( and leaves its three 1s waiting, so four groups make 12. The
       // parentheses then close from the inside: 1=1+1*1 is false and gives 0, 1=1+1*0 is true and
       // gives 1, and after four levels the result is 1, hence the expected 0x80, 0x10.
       for (int i = 0; i < 4; ++i) k += "1{key 2nd}{key MATH}11+1*(";
       return k + "1=";
     }(),
     {},
     {{ram::kContext, 0}, {kAns, 0x80}, {kAns + 1, 0x10}}},
    {"ThirteenPendingValuesOverflow",
     [] {
       std::string k;
       for (int i = 0; i < 4; ++i) k += "1{key 2nd}{key MATH}11+1*(";
       // The first 1 of this tail waits for the right side of its +, on top of the 12 values from
       // the groups, and is the thirteenth. The parentheses number four as before, far below the
       // limit of 30, so the pending values alone cause the error.
       return k + "1+1=";
     }(),
     {{0, "ERR:07 MEMORY"}},
     {{ram::kContext, 9}, {ram::kLastError, err::kStackOverflow}}},
    {"RoundToTwoPlaces",
     "{key MATH}{S-Right}1{key 2nd}{key ^},2)=",
     {{0, "round(π,2)"}, {1, "            3.14"}},
     {}},
    {"StoreMustEndTheStatement",
     "2{key STO}a+1=",
     {{0, "ERR:06 SYNTAX"}},
     {{ram::kContext, 9}, {ram::kLastError, err::kSyntax}}},
    {"OnWhileWaitingDoesNothing", "5{Esc}6", {{0, "56█"}}, {{ram::kFlags + 5, 0xC0}}},
    {"EscDuringAComputationBreaksIt",
     [] {
       std::string k;
       // Sixty pairs and the closing 1 make 121 tokens: a long sum to interrupt that still fits
       // the 127 tokens an entry line holds.
       for (int i = 0; i < 60; ++i) k += "1+";
       return k + "1{break}=";
     }(),
     {{0, "ERR:13 BREAK"}, {1, "1:Goto"}},
     {{ram::kContext, 9}, {ram::kLastError, err::kBreak}, {ram::kFlags + 5, 0x02}}},
    {"DivisionByZeroOpensTheErrorMenu",
     "1/0=",
     {{0, "ERR:02 MATH"}, {1, "1:Goto"}, {2, "2:Quit"}},
     {{ram::kContext, 9}, {ram::kPrevContext, 0}, {ram::kLastError, err::kDivideByZero}},
     {{0, "1/0"}}},
    {"LoneCloseParenthesisIsASyntaxError",
     ")=",
     {{0, "ERR:06 SYNTAX"}, {1, "1:Goto"}, {2, "2:Quit"}},
     {{ram::kContext, 9}, {ram::kLastError, err::kSyntax}}},
    {"QuitLeavesTheEntryOnTheHomeScreen",
     "1/0=2",
     {{0, "1/0"}, {1, "█"}},
     {{ram::kContext, 0}, {ram::kParsePtr, 0}, {ram::kParsePtr + 1, 0}}},
    {"ClearInTheErrorMenuIsQuit", "1/0={key CLEAR}", {{0, "1/0"}, {1, "█"}}, {{ram::kContext, 0}}},
    {"GotoPutsTheCursorOnTheError",
     "5+)*2=1",
     {{0, "5+█*2"}, {1, ""}},
     {{ram::kContext, 0},
      {ram::kEditCursor, 0x22},
      {ram::kEditGapEnd, 0x9F - 3}}},  // the line ends after 127 tokens
    {"GotoThenEnterRunsTheEditedEntry",
     "5+)*2=1{Del}=",
     {{0, "ERR:06 SYNTAX"}},
     {{ram::kContext, 9}, {ram::kLastEntry, 4}},
     {{0, "5+*2"}}},
    // DispGraph is the last of the tokens an entry holds: pasted, it is typed like any other.
    {"APastedDispGraphIsTyped",
     "{paste DispGraph}",
     {{0, "DispGraph█"}},
     {{ram::kEntryLine, tok::kDispGraph}}},
    {"DownThenEnterInTheErrorMenuChoosesQuit",
     "1/0={S-Down}=",
     {{0, "1/0"}, {1, "█"}},
     {{ram::kContext, 0}, {ram::kParsePtr, 0}}},
};

class HomeScript : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(HomeScript, ShowsTheRowsAndLeavesTheBytes) {
  const Case& c = GetParam();
  ScriptResult r = run_keys(c.keys);
  ASSERT_EQ(r.status, 0);
  // This has to stop the test on failure, because the checks below index the image directly and a
  // short one would be read past its end.
  ASSERT_EQ(r.ram.size(), static_cast<size_t>(ram::kImageSize));
  for (const Row& row : c.lcd) EXPECT_EQ(lcd_row_text(r.ram, row.row), pad(row.text)) << "row " << row.row;
  for (const Row& row : c.shadow) EXPECT_EQ(shadow_row_text(r.ram, row.row), pad(row.text)) << "row " << row.row;
  // The LCD and the shadow are only required to agree on the home screen. An error menu covers the
  // LCD but not the shadow: after 1/0 the LCD shows ERR:02 MATH in row 0 while the shadow still
  // holds 1/0.
  if (c.shadow.empty() && r.ram[ram::kContext] == 0) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shadow_row_text(r.ram, i), lcd_row_text(r.ram, i)) << i;
  }
  for (const Byte& b : c.bytes)
    EXPECT_EQ(r.ram[b.offset], b.value) << std::hex << "offset 0x" << b.offset;
}

// The last argument builds the test names. Googletest needs them to be unique and made of letters,
// digits and underscores, so a new entry needs a name of that form that no other entry has.
INSTANTIATE_TEST_SUITE_P(Keys, HomeScript, ::testing::ValuesIn(kCases), vexa::test::kCaseName);

// The first run leaves text on rows 0 to 3. The second recalls the last entry, and finding it on
// row 0 with the other rows blank shows that the screen was cleared, while the recalled 12+3, B
// and Ans show that the data survived.
TEST(WarmStart, ReturnsToAnEmptyHomeScreenWithTheDataAsLoaded) {
  ScriptResult r = run_keys_twice("7{key STO}b=12+3=", "{key 2nd}{key ENTER}");
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(r.ram.size(), static_cast<size_t>(ram::kImageSize));
  EXPECT_EQ(lcd_row_text(r.ram, 0), pad("12+3█"));
  for (int row = 1; row < 8; ++row) EXPECT_EQ(lcd_row_text(r.ram, row), pad("")) << row;
  // Letter tokens are consecutive, so kA + 1 is B. The outer + 1 steps over the exponent byte to
  // the first two digits.
  EXPECT_EQ(r.ram[ram::letter_var(tok::kA + 1) + 1], 0x70);  // B = 7
  EXPECT_EQ(r.ram[ram::kAnsReal + 1], 0x15);                       // Ans = 15
  EXPECT_EQ(r.ram[ram::kContext], 0);
}

// The first run ends with the error menu open. The second types no keys, so the home context, the
// zeroed trap position and the cursor on row 0 come from the start itself and not from a key that
// closed the menu.
TEST(WarmStart, AnErrorMenuLeftOpenIsClosed) {
  ScriptResult r = run_keys_twice("1/0=", "");
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(r.ram.size(), static_cast<size_t>(ram::kImageSize));
  EXPECT_EQ(r.ram[ram::kContext], 0);
  EXPECT_EQ(r.ram[ram::kErrorTrapPos], 0);
  EXPECT_EQ(lcd_row_text(r.ram, 0), pad("█"));
  EXPECT_EQ(lcd_row_text(r.ram, 1), pad(""));
}
