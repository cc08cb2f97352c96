// The function editor: typing into the functions, moving between them, the equals sign and the
// selection rule with the parametric pairs, the graph dirty marking, long functions and the
// list on the screen, go-to-error.
#include <string>

#include "core/display/token_text.h"
#include "core/access/access.h"
#include "menus_fixture.h"

using namespace vexa;
using namespace vexa::test;

namespace {

// Tests with several runs call SetUp() between them, so that a run does not continue with the
// memory and screen of the one before.
class FunctionEditor : public CoreRun {
 protected:
  static std::string row(int r) {
    std::string s = shadow_row_text(r);
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased and an empty string comes back.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  static bool selected(int n) { return ram_byte(ram::kFunctionSelected + n) != 0; }
  // Builds a key list from head, the keys for the typed text, and tail. The lists are passed by
  // value, so calls nest: with(with({Y=}, "12", {ENTER}), "3") gives Y=, 1, 2, ENTER, 3.
  static std::vector<int> with(std::vector<int> head, const std::string& typed, std::vector<int> tail = {}) {
    for (int k : number_keys(typed)) head.push_back(k);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }
};

using Tokens = std::vector<uint8_t>;

// Function texts laid into the function area (the table packed in order).
void set_functions(const std::vector<Tokens>& texts) {
  // Each word gets the start of its function, which is also the end of the one before, and the
  // extra last word ends the last text. For the texts {5} and {1, +, *, 2} the words are the area
  // start, start + 1, and start + 5 for all the rest, which makes the remaining functions empty.
  // The texts together must fit the function area, as no bound is tested here.
  int at = ram::kFunctionArea;
  for (int f = 0; f <= ram::kFunctionCount; ++f) {
    set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(at));
    if (f < static_cast<int>(texts.size()) && f < ram::kFunctionCount)
      for (uint8_t t : texts[f]) set_ram_byte(at++, t);
  }
}

}  // namespace

TEST_F(FunctionEditor, ShowsTheListOfTheMode) {
  run_keys({key::kYEquals});
  EXPECT_EQ(context(), ctx::kFunctionEditor);
  EXPECT_EQ(row(0), ":Y1=");
  EXPECT_EQ(row(3), ":Y4=");
  EXPECT_EQ(row(4), "");
  EXPECT_EQ(lcd_row(), 0);
  // The text begins after the four characters of ":Y1=".
  EXPECT_EQ(lcd_col(), 4);
  SetUp();
  run_keys({key::kYEquals}, [] { set_flag(flags::kParam); });
  const char* rows[] = {":X1t=", ":Y1t=", ":X2t=", ":Y2t=", ":X3t=", ":Y3t="};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(row(r), rows[r]);
  // The parametric functions follow Y1 to Y4 in the table, so X1t is item 4 and Y3t is item 9.
  EXPECT_EQ(ram_byte(ram::kEditItem), 4);
}

TEST_F(FunctionEditor, TypedTextIsStoredAndSelectsTheFunction) {
  // A reset leaves kGraphDirty set, so it is cleared before the keys; otherwise the check below
  // would pass without any marking by the editor.
  run_keys(with({key::kYEquals}, "X+1", {key::kQuit}), [] { clear_flag(flags::kGraphDirty); });
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_EQ(function_tokens(0), (Tokens{tok::kX, tok::kPlus, tok::kDigit1}));
  EXPECT_TRUE(selected(0));
  EXPECT_TRUE(flag(flags::kGraphDirty));
  // Three tokens in Y1 move all later starts and the end word on by three. Equal words mean that
  // the other functions are still empty.
  for (int f = 1; f <= ram::kFunctionCount; ++f)
    EXPECT_EQ(ram_word(ram::function_offset_word(f)), ram::kFunctionArea + 3);
  // The stored function is what a Y1 reference evaluates.
  SetUp();
  // Y1 becomes X*2, then 3 is stored in X on the home screen, so evaluating Y1 gives 3 * 2 = 6.
  run_keys(with(with({key::kYEquals}, "X*2", {key::kQuit}), "3", {tok::kSto, tok::kX, key::kEnter, tok::kY1,
                                                                   key::kEnter}));
  EXPECT_DOUBLE_EQ(stored_value(ram::kAnsReal), 6);
}

TEST_F(FunctionEditor, EnterAndTheArrowsMoveBetweenFunctions) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::vector<Tokens> functions;
  };
  // The expected bytes are digit tokens, 0x11 for 1 up to 0x19 for 9. Typing overwrites unless INS
  // was pressed: after 123 and two LEFTs the cursor is on the 2, so 9 gives 193. In the case where
  // moving ends insert mode the cursor comes back to the 3 of 13, and 5 replaces it instead of
  // going in front of it.
  const Case cases[] = {
      {"ENTER goes to the next function", with(with({key::kYEquals}, "1", {key::kEnter}), "2"), {{0x11}, {0x12}}},
      {"DOWN on a one-line function too", with(with({key::kYEquals}, "1", {key::kDown}), "2"), {{0x11}, {0x12}}},
      {"DOWN over empty functions", with({key::kYEquals, key::kDown, key::kDown, key::kDown}, "4"),
       {{}, {}, {}, {0x14}}},
      {"ENTER on the last returns to its start (overwrite)",
       with(with({key::kYEquals, key::kDown, key::kDown, key::kDown}, "45", {key::kEnter}), "6"),
       {{}, {}, {}, {0x16, 0x15}}},
      {"DOWN on the last stays", with({key::kYEquals, key::kDown, key::kDown, key::kDown, key::kDown}, "7"),
       {{}, {}, {}, {0x17}}},
      {"UP at the start goes to the end of the one before",
       with(with({key::kYEquals}, "12", {key::kEnter, key::kUp}), "3"),
       {{0x11, 0x12, 0x13}}},
      {"UP on the first stays", with({key::kYEquals, key::kUp, key::kUp}, "8"), {{0x18}}},
      {"LEFT and overwrite", with(with({key::kYEquals}, "123", {key::kLeft, key::kLeft}), "9"),
       {{0x11, 0x19, 0x13}}},
      {"INS inserts", with(with({key::kYEquals}, "13", {key::kLeft, key::kIns}), "2"), {{0x11, 0x12, 0x13}}},
      {"moving ends insert mode",
       with(with({key::kYEquals}, "13", {key::kLeft, key::kIns, key::kLeft, key::kRight}), "5"),
       {{0x11, 0x15}}},
      {"DEL deletes after the cursor", with({key::kYEquals}, "123", {key::kLeft, key::kLeft, key::kDel}),
       {{0x11, 0x13}}},
      {"CLEAR empties the function", with(with({key::kYEquals}, "123", {key::kClear}), "4"), {{0x14}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<int> keys = c.keys;
    // QUIT leaves the editor, so that the stored functions can be compared and not just the line
    // being edited.
    keys.push_back(key::kQuit);
    run_keys(keys);
    for (int f = 0; f < 4; ++f) {
      // Functions the case doesn't list must be empty, which also catches text that landed in the
      // wrong one.
      Tokens expected = f < static_cast<int>(c.functions.size()) ? c.functions[f] : Tokens{};
      EXPECT_EQ(function_tokens(f), expected) << "Y" << f + 1;
    }
  }
}

TEST_F(FunctionEditor, UpAndDownMoveByDisplayLines) {
  // Y1 holds 30 digits: 12 on its first line after ":Y1=", 16 on the second, 2 on the third.
  Tokens y1(30, tok::kDigit1);
  auto prepare = [&] { set_functions({y1}); };
  run_keys({key::kYEquals, key::kDown}, prepare);
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 4);
  // DOWN moves 16 columns on: the 12 digits left on the first line and 4 on the second, which
  // keeps column 4.
  EXPECT_EQ(ram_word(ram::kEditCursor) - ram_word(ram::kEditStart), 16);
  SetUp();
  // From offset 16 the second DOWN would reach 32, but the text ends at 30, so the cursor stops
  // there, in column 2. The third DOWN finds no further line in Y1 and goes to Y2.
  run_keys({key::kYEquals, key::kDown, key::kDown, key::kDown}, prepare);  // the end, then on
  EXPECT_EQ(ram_byte(ram::kEditItem), 1);
  EXPECT_EQ(lcd_row(), 3);
  EXPECT_EQ(row(0), ":Y1=111111111111");
  EXPECT_EQ(row(1), "1111111111111111");
  EXPECT_EQ(row(2), "11");
  EXPECT_EQ(row(3), ":Y2=");
  SetUp();
  run_keys({key::kYEquals, key::kDown, key::kDown, key::kUp}, prepare);
  // UP from the end at offset 30 goes back 16 digits to 14, which is column 2 of the second line.
  EXPECT_EQ(ram_word(ram::kEditCursor) - ram_word(ram::kEditStart), 14);
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 2);
  SetUp();
  // The first UP is back at the start of Y1. The other two have no function above to go to and
  // must leave the cursor there.
  run_keys({key::kYEquals, key::kDown, key::kUp, key::kUp, key::kUp}, prepare);
  EXPECT_EQ(ram_word(ram::kEditCursor), ram_word(ram::kEditStart));
  EXPECT_EQ(ram_byte(ram::kEditItem), 0);
}

TEST_F(FunctionEditor, DownOverLongTokensEndsOneLineBelow) {
  // From column 15 of the first line, DOWN passes one digit and long tokens until 16 columns
  // are used up; a token that reaches a second line below is stepped back over.
  ASSERT_GE(token_width(tok::kInvcosh), 6);  // three of them reach two lines further down
  ASSERT_LE(token_width(tok::kInvcosh), 8);
  Tokens y1(11, tok::kDigit1);
  y1.insert(y1.end(), 5, tok::kInvcosh);
  std::vector<int> keys = {key::kYEquals};
  // Eleven RIGHTs bring the cursor behind the digits, to column 4 + 11 = 15, the last one of the
  // line.
  keys.insert(keys.end(), 11, key::kRight);
  keys.push_back(key::kDown);
  run_keys(keys, [&] { set_functions({y1}); });
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(ram_byte(ram::kEditItem), 0);
  int moved = ram_word(ram::kEditCursor) - ram_word(ram::kEditStart) - 11;
  // For the widths 6 to 8 asserted above the quotient is 2. With width 6 the cursor position,
  // counted from the start of the first line, goes from 15 to 21 and 27, both on the second line.
  // A third token would bring it to 33, on the third line, so it is not passed.
  EXPECT_EQ(moved, 16 / token_width(tok::kInvcosh));
  // UP goes back to the first line.
  SetUp();
  keys.push_back(key::kUp);
  run_keys(keys, [&] { set_functions({y1}); });
  EXPECT_EQ(lcd_row(), 0);
}

TEST_F(FunctionEditor, UpOverALongTokenEndsOneLineAbove) {
  // ":Y1=" and 11 digits, then a long token from column 15 into the second line, then digits
  // up to the start of the third line, where the cursor stands. UP crosses 16 columns and ends
  // inside the long token's span on the first line, two lines up: it steps back over that
  // token and ends on the second line, just after it.
  const int wide = token_width(tok::kInvcosh);
  ASSERT_GE(wide, 2);
  Tokens y1(11, tok::kDigit1);
  y1.push_back(tok::kInvcosh);
  y1.insert(y1.end(), 17 - wide, tok::kDigit1);
  std::vector<int> keys = {key::kYEquals};
  keys.insert(keys.end(), y1.size(), key::kRight);
  run_keys(keys, [&] { set_functions({y1}); });
  ASSERT_EQ(lcd_row(), 2);
  ASSERT_EQ(lcd_col(), 0);
  SetUp();
  keys.push_back(key::kUp);
  run_keys(keys, [&] { set_functions({y1}); });
  EXPECT_EQ(ram_byte(ram::kEditItem), 0);
  EXPECT_EQ(ram_word(ram::kEditCursor) - ram_word(ram::kEditStart), 12);
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), wide - 1);
}

TEST_F(FunctionEditor, ALongListScrollsWithTheCursor) {
  // Y1 fills 7 display lines; Y3 and Y4 lie below the screen until the cursor goes there.
  Tokens y1(100, tok::kDigit2);
  auto prepare = [&] { set_functions({y1, {}, {tok::kDigit3}}); };
  run_keys({key::kYEquals}, prepare);
  EXPECT_EQ(row(0), ":Y1=222222222222");
  EXPECT_EQ(row(6), "22222222");
  EXPECT_EQ(row(7), ":Y2=");
  // One line below the screen: the list scrolls by one line and the cursor is on the last row.
  SetUp();
  std::vector<int> to_y3 = {key::kYEquals};
  to_y3.insert(to_y3.end(), 8, key::kDown);
  run_keys(to_y3, prepare);
  EXPECT_EQ(ram_byte(ram::kEditItem), 2);
  EXPECT_EQ(lcd_row(), 7);
  EXPECT_EQ(row(0), "2222222222222222");
  EXPECT_EQ(row(6), ":Y2=");
  EXPECT_EQ(row(7), ":Y3=3");
  SetUp();
  std::vector<int> keys = {key::kYEquals};
  keys.insert(keys.end(), 9, key::kDown);
  run_keys(keys, prepare);
  EXPECT_EQ(ram_byte(ram::kEditItem), 3);
  EXPECT_EQ(lcd_row(), 7);
  EXPECT_EQ(row(5), ":Y2=");
  EXPECT_EQ(row(6), ":Y3=3");
  EXPECT_EQ(row(7), ":Y4=");
  // Back up: the list scrolls down again line by line.
  SetUp();
  keys.insert(keys.end(), 3, key::kUp);  // Y3's end, Y3's start, Y2's end
  run_keys(keys, prepare);
  EXPECT_EQ(ram_byte(ram::kEditItem), 1);
  EXPECT_EQ(lcd_row(), 5);
  SetUp();
  keys.insert(keys.end(), 8, key::kUp);
  run_keys(keys, prepare);
  EXPECT_EQ(ram_byte(ram::kEditItem), 0);
  EXPECT_EQ(lcd_row(), 0);
  EXPECT_EQ(row(0), ":Y1=222222222222");
}

TEST_F(FunctionEditor, TheEqualsSignSelectsAndDeselects) {
  auto prepare = [] {
    set_functions({{tok::kDigit1}, {}, {tok::kDigit3}});
    set_ram_byte(ram::kFunctionSelected + 0, 1);
    set_ram_byte(ram::kFunctionSelected + 2, 1);
    clear_flag(flags::kGraphDirty);
  };
  struct Case {
    const char* what;
    std::vector<int> keys;
    bool y1, y2, y3, dirty;
    std::size_t y1_size;
  };
  const Case cases[] = {
      {"LEFT then ENTER deselects", {key::kLeft, key::kEnter}, false, false, true, true, 1},
      {"twice selects again", {key::kLeft, key::kEnter, key::kEnter}, true, false, true, true, 1},
      {"an empty function cannot be selected",
       {key::kDown, key::kLeft, key::kEnter},
       true,
       false,
       true,
       false,
       1},
      {"DOWN keeps the cursor on the equals signs",
       {key::kLeft, key::kDown, key::kDown, key::kEnter},
       true,
       false,
       false,
       true,
       1},
      {"other keys are ignored there",
       {key::kLeft, tok::kDigit5, key::kDel, key::kClear, key::kLeft},
       true,
       false,
       true,
       false,
       1},
      {"RIGHT goes back into the text",
       {key::kLeft, key::kRight, key::kClear},
       false,
       false,
       true,
       true,
       0},
      {"UP keeps the cursor on the equals signs",
       {key::kDown, key::kDown, key::kLeft, key::kUp, key::kUp, key::kEnter},
       false,
       false,
       true,
       true,
       1},
      {"UP on the first equals sign stays",
       {key::kLeft, key::kUp, key::kEnter},
       false,
       false,
       true,
       true,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<int> keys = {key::kYEquals};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    keys.push_back(key::kQuit);
    run_keys(keys, prepare);
    EXPECT_EQ(selected(0), c.y1);
    EXPECT_EQ(selected(1), c.y2);
    EXPECT_EQ(selected(2), c.y3);
    EXPECT_EQ(flag(flags::kGraphDirty), c.dirty);
    EXPECT_EQ(function_tokens(0).size(), c.y1_size);
    EXPECT_EQ(function_tokens(2), Tokens{tok::kDigit3});
  }
  // The cursor stands on the equals sign, which shows the selection.
  SetUp();
  run_keys({key::kYEquals, key::kLeft}, prepare);
  EXPECT_TRUE(flag(flags::kHeaderField));
  EXPECT_EQ(lcd_col(), 3);
  EXPECT_EQ(ram_byte(ram::kCharUnderCursor), ch::kEqualsSelected);
  EXPECT_EQ(lcd_shadow(2, 3), ch::kEqualsSelected);
  EXPECT_EQ(lcd_shadow(1, 3), ch::kEquals);
}

TEST_F(FunctionEditor, ClearMarksTheGraphOnlyWhenThereWasText) {
  run_keys({key::kYEquals, key::kClear}, [] { clear_flag(flags::kGraphDirty); });
  EXPECT_FALSE(flag(flags::kGraphDirty));
  SetUp();
  run_keys({key::kYEquals, key::kClear}, [] {
    set_functions({{tok::kX}});
    set_ram_byte(ram::kFunctionSelected, 1);
    clear_flag(flags::kGraphDirty);
  });
  EXPECT_TRUE(flag(flags::kGraphDirty));
  EXPECT_FALSE(selected(0));
  EXPECT_EQ(row(0), ":Y1=");
  // A function that is not selected may still be drawn through another one (Y2 = Y1): clearing
  // its one token marks the graph too.
  SetUp();
  run_keys({key::kYEquals, key::kClear}, [] {
    set_functions({{tok::kX}, {tok::kY1}});
    set_ram_byte(ram::kFunctionSelected + 1, 1);
    clear_flag(flags::kGraphDirty);
  });
  EXPECT_TRUE(flag(flags::kGraphDirty));
  EXPECT_EQ(row(0), ":Y1=");
}

TEST_F(FunctionEditor, AParametricPairIsSelectedOnlyWithBothHalves) {
  auto param = [] { set_flag(flags::kParam); };
  std::vector<int> keys = {key::kYEquals, tok::kT};
  run_keys(keys, param);
  EXPECT_FALSE(selected(4));
  EXPECT_FALSE(selected(5));
  SetUp();
  keys = {key::kYEquals, tok::kT, key::kEnter, tok::kT, tok::kSquared};
  run_keys(keys, param);
  EXPECT_TRUE(selected(4));
  EXPECT_TRUE(selected(5));
  EXPECT_FALSE(selected(6));
  EXPECT_EQ(lcd_shadow(0, 4), ch::kEqualsSelected);
  EXPECT_EQ(lcd_shadow(1, 4), ch::kEqualsSelected);
  // Clearing either half deselects the pair.
  for (int half = 0; half < 2; ++half) {
    SetUp();
    std::vector<int> k = keys;
    if (half == 0) k.push_back(key::kUp), k.push_back(key::kUp);
    k.push_back(key::kClear);
    k.push_back(key::kQuit);
    run_keys(k, param);
    EXPECT_FALSE(selected(4)) << half;
    EXPECT_FALSE(selected(5)) << half;
    EXPECT_EQ(function_tokens(4).empty(), half == 0);
  }
  // The equals sign of either half toggles both flags.
  SetUp();
  for (int k : {key::kUp, key::kUp, key::kLeft, key::kLeft, key::kDown, key::kEnter}) keys.push_back(k);
  run_keys(keys, param);
  EXPECT_TRUE(flag(flags::kHeaderField));
  EXPECT_EQ(ram_byte(ram::kEditItem), 5);
  EXPECT_FALSE(selected(4));
  EXPECT_FALSE(selected(5));
  // UP from Y1t's equals sign reaches X1t's and stays there: the list is the parametric one.
  SetUp();
  keys.insert(keys.end(), {key::kUp, key::kUp});
  run_keys(keys, param);
  EXPECT_TRUE(flag(flags::kHeaderField));
  EXPECT_EQ(ram_byte(ram::kEditItem), 4);
  EXPECT_EQ(lcd_row(), 0);
  EXPECT_EQ(row(0), ":X1t=T");
}

TEST_F(FunctionEditor, TheEqualsSignOfAHalfPairSelectsNothing) {
  // X1t and Y1t hold text; X2t only its X half, Y3t only its Y half.
  auto prepare = [] {
    set_flag(flags::kParam);
    set_functions({{}, {}, {}, {}, {tok::kT}, {tok::kT}, {tok::kT}, {}, {}, {tok::kT}});
  };
  struct Case {
    const char* what;
    std::vector<int> keys;  // from X1t's text
    int pair;               // 0-2, the pair whose equals sign takes ENTER
    bool selected;
  };
  const Case cases[] = {
      {"a whole pair, from its Y half", {key::kDown, key::kLeft, key::kEnter}, 0, true},
      {"only the X half has text", {key::kDown, key::kDown, key::kLeft, key::kEnter}, 1, false},
      {"only the Y half has text",
       {key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kLeft, key::kEnter},
       2,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<int> keys = {key::kYEquals};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    run_keys(keys, prepare);
    ASSERT_TRUE(flag(flags::kHeaderField));
    for (int f = 4; f < ram::kFunctionCount; ++f)
      EXPECT_EQ(selected(f), c.selected && (f - 4) / 2 == c.pair) << "function " << f;
  }
}

TEST_F(FunctionEditor, EntryInsertsTheLastHomeEntry) {
  run_keys(with({}, "12", {key::kEnter, key::kYEquals, key::kEntry, key::kQuit}), [] {
    clear_flag(flags::kGraphDirty);
  });
  // ENTRY counts as typing: besides inserting the tokens 1 and 2 it selects Y1 and marks the
  // graph.
  EXPECT_EQ(function_tokens(0), (Tokens{tok::kDigit1, tok::kDigit2}));
  EXPECT_TRUE(selected(0));
  EXPECT_TRUE(flag(flags::kGraphDirty));
}

TEST_F(FunctionEditor, AMenuItemIsTypedIntoTheFunction) {
  // While a menu is open a digit is an item number: 5 in MATH types the factorial and 2 in Y-VARS
  // types Y2, so only the first 2 is text of its own.
  run_keys({key::kYEquals, tok::kDigit2, key::kMath, tok::kDigit5, key::kYVars, tok::kDigit2, key::kQuit});
  EXPECT_EQ(function_tokens(0), (Tokens{tok::kDigit2, tok::kFactorial, tok::kY2}));
  // CLEAR in the menu comes back to the same place.
  SetUp();
  run_keys({key::kYEquals, key::kDown, tok::kDigit2, key::kMath, key::kClear, tok::kDigit3});
  EXPECT_EQ(context(), ctx::kFunctionEditor);
  EXPECT_EQ(row(1), ":Y2⊜23");  // selected by the typing
  SetUp();
  // The run before ends inside the editor so that its screen can be read; this one adds QUIT for a
  // look at the stored tokens.
  run_keys({key::kYEquals, key::kDown, tok::kDigit2, key::kMath, key::kClear, tok::kDigit3, key::kQuit});
  EXPECT_EQ(function_tokens(1), (Tokens{tok::kDigit2, tok::kDigit3}));
}

TEST_F(FunctionEditor, AFullFunctionAreaIgnoresTheTypedToken) {
  // One byte of the area is left free. The 2 takes it and moves Y2 up by one, and the 3 finds no
  // room and must leave both texts as they are. Word 10, the end of the last function, then equals
  // the end of the area.
  Tokens big(ram::kFunctionAreaSize - 1, tok::kDigit1);
  run_keys({key::kYEquals, tok::kDigit2, tok::kDigit3, key::kQuit}, [&] { set_functions({{}, big}); });
  EXPECT_EQ(function_tokens(0), Tokens{tok::kDigit2});
  EXPECT_EQ(function_tokens(1), big);
  EXPECT_EQ(ram_word(ram::function_offset_word(10)), ram::kFunctionAreaEnd);
}

TEST_F(FunctionEditor, GoToErrorOpensTheFunctionAtTheError) {
  // The error lies in Y2 = 1+*2, on the multiplication: the parse pointer stands just after
  // it. Go-to-error from the error menu reaches the editor with that key.
  auto prepare = [] { set_functions({{tok::kDigit5}, {tok::kDigit1, tok::kPlus, tok::kTimes, tok::kDigit2}}); };
  // Y2 starts one byte into the area, behind the single token of Y1. The multiplication is at its
  // offset 2, so the pointer just after it is start + 1 + 3. The editor goes one token back from
  // there, to offset 2 and column 4 + 2 = 6.
  auto at_error = [] { set_ram_word(ram::kParsePtr, static_cast<uint16_t>(ram::kFunctionArea + 1 + 3)); };
  run({{key::kGotoError, at_error}}, prepare);
  EXPECT_EQ(context(), ctx::kFunctionEditor);
  EXPECT_EQ(ram_byte(ram::kEditItem), 1);
  EXPECT_EQ(ram_word(ram::kEditCursor) - ram_word(ram::kEditStart), 2);
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 6);
  EXPECT_EQ(row(0), ":Y1=5");
  EXPECT_EQ(row(1), ":Y2=1+*2");
  EXPECT_EQ(ram_word(ram::kParsePtr), 0);
  // An error found at the end of a text (the pointer on its end) puts the cursor on its last
  // token.
  SetUp();
  // The end of Y2 is at 1 + 4 = 5, and one token back is offset 3, the digit 2.
  auto at_end = [] { set_ram_word(ram::kParsePtr, static_cast<uint16_t>(ram::kFunctionArea + 5)); };
  run({{key::kGotoError, at_end}}, prepare);
  EXPECT_EQ(ram_byte(ram::kEditItem), 1);
  EXPECT_EQ(ram_word(ram::kEditCursor) - ram_word(ram::kEditStart), 3);
  // An error before Y2's first token was read: the text being evaluated names Y2, although
  // the token before the pointer is Y1's.
  SetUp();
  // One token back from this pointer is the 5 of Y1. Only kParseStart, set to the first byte of
  // Y2, tells which function was being read.
  auto at_start = [] {
    set_ram_word(ram::kParseStart, static_cast<uint16_t>(ram::kFunctionArea + 1));
    set_ram_word(ram::kParsePtr, static_cast<uint16_t>(ram::kFunctionArea + 1));
    set_ram_word(ram::kParseEnd, static_cast<uint16_t>(ram::kFunctionArea + 5));
  };
  run({{key::kGotoError, at_start}}, prepare);
  EXPECT_EQ(ram_byte(ram::kEditItem), 1);
  EXPECT_EQ(ram_word(ram::kEditCursor), ram_word(ram::kEditStart));
  // All three words are used up by the jump.
  for (int word : {ram::kParseStart, ram::kParsePtr, ram::kParseEnd}) EXPECT_EQ(ram_word(word), 0) << word;
  // A parametric function opens the parametric list.
  SetUp();
  // Y1 to Y4 are empty and X1t takes the first byte, so the token before the pointer is the first
  // T of Y1t. The parametric flag is not set here; the function at the error decides which list is
  // shown.
  auto in_y1t = [] { set_ram_word(ram::kParsePtr, static_cast<uint16_t>(ram::kFunctionArea + 2)); };
  run({{key::kGotoError, in_y1t}}, [] { set_functions({{}, {}, {}, {}, {tok::kT}, {tok::kT, tok::kT}}); });
  EXPECT_EQ(ram_byte(ram::kEditItem), 5);
  EXPECT_EQ(row(0), ":X1t=T");
  EXPECT_EQ(row(1), ":Y1t=TT");
}

TEST_F(FunctionEditor, ADamagedFunctionTableIsShownSafelyAndNotEdited) {
  auto damage = [] {
    // Word 1 is both the end of Y1 and the start of Y2, so this one value damages both functions.
    set_ram_word(ram::function_offset_word(1), 0xFFF0);  // far outside the image
    set_ram_word(ram::function_offset_word(2), 0x0100);
  };
  std::vector<uint8_t> table;
  run_keys({key::kYEquals, tok::kDigit1, key::kDown, key::kDel, key::kClear}, [&] {
    damage();
    // The copy is taken after the damage and before the keys, so any difference comes from the
    // editor. The 22 bytes are eleven words, ten starts and the end.
    table.assign(ram_ptr(ram::kFunctionOffsets), ram_ptr(ram::kFunctionOffsets) + 22);
  });
  EXPECT_EQ(context(), ctx::kFunctionEditor);
  EXPECT_TRUE(std::equal(table.begin(), table.end(), ram_ptr(ram::kFunctionOffsets)));
  SetUp();
  run_keys({key::kYEquals, tok::kDigit1, key::kQuit}, damage);
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_EQ(ram_word(ram::function_offset_word(1)), 0xFFF0);
  EXPECT_EQ(ram_word(ram::kEntryLine), 0);  // the typed key went nowhere
}
