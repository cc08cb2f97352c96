// The RANGE and zoom-factor editors: what they show, what a typed value replaces, the stores
// with their rules and errors, scrolling in parametric mode, and the store on leaving.
#include <cstdlib>
#include <string>

#include "core/base/error.h"
#include "menus_fixture.h"

using namespace vexa;
using namespace vexa::test;

namespace {

// Drives the RANGE and zoom-factor editors with whole key sequences, then checks the rows on
// screen, the variables in calculator RAM and the context the run ended in. Each test builds its
// key list, hands it to run_keys and reads the outcome back through row() and stored_value. A
// callback given to run_keys prepares state such as parametric mode or a tag bit. A test with
// several sequences calls SetUp() before each further one, because the expected values assume the
// defaults.
class RangeEditor : public CoreRun {
 protected:
  // The text shadow row without trailing blanks; "-" for the negative sign.
  static std::string row(int r) {
    std::string s = shadow_row_text(r);
    // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole string
    // is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      // The negative sign takes three bytes in UTF-8, so the match is on three bytes and the index
      // skips two more than the loop's own step.
      if (s.compare(i, 3, "⁻") == 0) {
        out += '-';
        i += 2;
      } else {
        out += s[i];
      }
    }
    return out;
  }
  // The head is taken by value, so a caller can extend the same list again with other digits. In
  // the typed text "~" stands for the negative key: "~2.5" enters -2.5.
  static std::vector<int> keys(std::vector<int> head, const std::string& typed, std::vector<int> tail) {
    for (int k : number_keys(typed)) head.push_back(k);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  }
};

constexpr uint8_t kTagRead = ram::kTagGraphRead;

}  // namespace

TEST_F(RangeEditor, ShowsTheFunctionModeRows) {
  run_keys({key::kRange});
  EXPECT_EQ(context(), ctx::kRangeEditor);
  const char* expected[] = {"RANGE", "Xmin=-10", "Xmax=10", "Xscl=1", "Ymin=-10", "Ymax=10", "Yscl=1", "Xres=1"};
  for (int r = 0; r < 8; ++r) EXPECT_EQ(row(r), expected[r]);
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 5);  // just after the equals sign
  EXPECT_EQ(ram_byte(ram::kEditItem), tok::kXmin);
}

TEST_F(RangeEditor, TheFirstTypedKeyReplacesTheValue) {
  run_keys(keys({key::kRange}, "5", {key::kEnter}));
  EXPECT_DOUBLE_EQ(stored_value(ram::kXmin), 5);
  // The old text was -10. Overwriting a single character would have left 510, so a plain 5 shows
  // that the whole value was replaced.
  EXPECT_EQ(row(1), "Xmin=5");
  EXPECT_EQ(lcd_row(), 2);
  EXPECT_EQ(ram_byte(ram::kEditItem), tok::kXmax);
}

TEST_F(RangeEditor, StoresWhatIsTypedOnEachRow) {
  struct Case {
    int down;  // rows moved down before typing
    const char* typed;
    int offset;
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {0, "~2.5", ram::kXmin, -2.5, "Xmin=-2.5"},
      {1, "1E3", ram::kXmax, 1000, "Xmax=1000"},
      {2, ".5", ram::kXscl, 0.5, "Xscl=.5"},
      {3, "~1E~2", ram::kYmin, -0.01, "Ymin=-.01"},
      {5, "0", ram::kYscl, 0, "Yscl=0"},
      {6, "8", ram::kXres, 8, "Xres=8"},
      {6, "1", ram::kXres, 1, "Xres=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    std::vector<int> k = {key::kRange};
    k.insert(k.end(), c.down, key::kDown);
    // UP stores the open row just as ENTER does, even on the first row, where there is no row
    // above to move to.
    run_keys(keys(k, c.typed, {key::kUp}));
    EXPECT_DOUBLE_EQ(stored_value(c.offset), c.value);
    EXPECT_EQ(row(1 + c.down), c.shown);
  }
}

TEST_F(RangeEditor, RangeValuesAreRoundedToTenDigits) {
  run_keys(keys({key::kRange, key::kDown}, "12345678905", {key::kEnter}));
  // The value has eleven digits. The eleventh is a 5, so 1234567890|5 becomes 1234567891 followed
  // by a zero. The digits are packed two to a byte, and the exponent byte is 0x80 plus the power
  // of ten.
  const uint8_t mantissa[] = {0x12, 0x34, 0x56, 0x78, 0x91, 0x00, 0x00};
  EXPECT_EQ(ram_byte(ram::kXmax), 0x80 + 10);
  EXPECT_TRUE(std::equal(mantissa, mantissa + 7, ram_ptr(ram::kXmax + 1)));
  EXPECT_EQ(row(2), "Xmax=12345678910");  // shown as stored
  // Scales are stored as typed.
  SetUp();
  run_keys(keys({key::kRange, key::kDown, key::kDown}, "12345678905", {key::kEnter}));
  EXPECT_EQ(ram_byte(ram::kXscl + 5), 0x90);
  EXPECT_EQ(ram_byte(ram::kXscl + 6), 0x50);  // the 11th digit kept
}

TEST_F(RangeEditor, LettersAndOtherTokensAreIgnored) {
  run_keys({key::kRange, tok::kA, tok::kOpenParen, tok::kPlus, key::kIns, key::kEnter});
  EXPECT_EQ(context(), ctx::kRangeEditor);
  // Had one of these keys opened a new value, the -10 would be gone. ENTER finds the row untouched
  // and keeps it.
  EXPECT_DOUBLE_EQ(stored_value(ram::kXmin), -10);
  EXPECT_EQ(row(1), "Xmin=-10");
}

TEST_F(RangeEditor, XresOutsideOneToEightIsRefused) {
  // 9 and 0 lie just outside the limits, 2.5 is within them but not whole, and the last is
  // negative.
  for (const char* typed : {"9", "0", "2.5", "~3"}) {
    SCOPED_TRACE(typed);
    SetUp();
    std::vector<int> k = {key::kRange};
    // Six steps down from Xmin reach Xres, the seventh variable.
    k.insert(k.end(), 6, key::kDown);
    run_keys(keys(k, typed, {key::kEnter}));
    EXPECT_EQ(context(), ctx::kErrorMenu);
    // The top bit is masked off on both sides so that only the error number is compared.
    EXPECT_EQ(ram_byte(ram::kLastError) & 0x7F, err::kInvalidValue & 0x7F);
    EXPECT_DOUBLE_EQ(stored_value(ram::kXres), 1);
  }
}

TEST_F(RangeEditor, AfterAnErrorQuitLeavesAndGoToComesBackToTheRow) {
  std::vector<int> k = {key::kRange};
  k.insert(k.end(), 6, key::kDown);
  // CLEAR answers the error menu and leaves for the home screen.
  k = keys(k, "9", {key::kEnter, key::kClear});
  run_keys(k);
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_DOUBLE_EQ(stored_value(ram::kXres), 1);
  EXPECT_EQ(ram_word(ram::kErrorTrapPos), 0);

  // Back to the row: the value shown can be typed over and stored.
  SetUp();
  k = {key::kRange};
  k.insert(k.end(), 6, key::kDown);
  k = keys(k, "9", {key::kEnter, tok::kDigit1});
  run_keys(k);
  // The value's position is known (the value field), so go-to is offered: 1 goes back.
  EXPECT_TRUE(ram_byte(ram::kLastError) & err::kProgramPositionBit);
  EXPECT_EQ(context(), ctx::kRangeEditor);
  EXPECT_EQ(lcd_row(), 7);
  EXPECT_EQ(lcd_col(), 5);
  EXPECT_EQ(row(7), "Xres=9");
  EXPECT_EQ(ram_word(ram::kParsePtr), 0);
  SetUp();
  // The list still holds the refused 9, ENTER and the go-to key, so the 4 is typed into the
  // reopened row. It replaces the 9 instead of joining it, and UP stores it.
  run_keys(keys(k, "4", {key::kUp}));
  EXPECT_DOUBLE_EQ(stored_value(ram::kXres), 4);
  EXPECT_EQ(row(7), "Xres=4");
}

TEST_F(RangeEditor, TheFieldNeverLeavesItsRow) {
  run_keys(keys({key::kRange}, "123456789012345", {}));
  // "Xmin=" leaves columns 5 to 15, eleven places. The first ten digits fill columns 5 to 14. The
  // last five are all written at column 15, each over the one before, so the final 5 remains.
  EXPECT_EQ(row(1), "Xmin=12345678905");
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 15);
  SetUp();
  // RIGHT stops at column 15 too.
  run_keys(keys({key::kRange}, "1234567890", {key::kLeft, key::kLeft, key::kRight, key::kRight, key::kRight,
                                             key::kRight, key::kRight}));
  // Ten digits leave the cursor at 15 and two LEFTs take it to 13. Two RIGHTs bring it back, and
  // the other three do nothing.
  EXPECT_EQ(lcd_col(), 15);
}

TEST_F(RangeEditor, EditingKeysInTheField) {
  struct Case {
    std::vector<int> edit;
    double value;
  };
  // Typing overwrites at the cursor: 4, 2, LEFT, 5 gives 45, where inserting would give 452. With
  // two LEFTs the cursor is on the 4, and DEL leaves 2.
  const Case cases[] = {
      {{key::kRight, key::kDel}, 0},                    // -10 without its 1: -0
      {{key::kDel}, 10},                                // the sign deleted
      {{key::kRight, key::kRight, tok::kDigit7}, 7},    // a typed key replaces the untouched value
      {{tok::kDigit4, tok::kDigit2, key::kLeft, tok::kDigit5}, 45},
      {{tok::kDigit4, tok::kDigit2, key::kLeft, key::kLeft, key::kDel}, 2},
      {{key::kClear}, -10},                             // nothing left to store
      {{key::kClear, tok::kDigit3}, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    std::vector<int> k = {key::kRange};
    k.insert(k.end(), c.edit.begin(), c.edit.end());
    k.push_back(key::kEnter);
    run_keys(k);
    EXPECT_DOUBLE_EQ(stored_value(ram::kXmin), c.value);
    // An emptied field must pass ENTER without a syntax error, so the editor stays open.
    EXPECT_EQ(context(), ctx::kRangeEditor);
  }
}

TEST_F(RangeEditor, TheShownValueIsEditedAsItsTokens) {
  // The field opens on the characters of the stored value; DEL on one of them keeps the others
  // as the digits, point, sign and exponent they show.
  struct Case {
    const char* stored;
    std::vector<int> edit;
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {"9876543210", {key::kDel}, 876543210, "Xmin=876543210"},
      {"-2.5", {key::kRight, key::kRight, key::kDel}, -25, "Xmin=-25"},
      // 1.5E20 less the 2 after its E.
      {"1.5E20", {key::kRight, key::kRight, key::kRight, key::kRight, key::kDel}, 1.5, "Xmin=1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetUp();
    std::vector<int> k = {key::kRange};
    k.insert(k.end(), c.edit.begin(), c.edit.end());
    k.push_back(key::kEnter);
    run_keys(k, [&] { store_value(ram::kXmin, c.stored); });
    EXPECT_EQ(context(), ctx::kRangeEditor);
    EXPECT_DOUBLE_EQ(stored_value(ram::kXmin), c.value);
    EXPECT_EQ(row(1), c.shown);
  }
}

TEST_F(RangeEditor, AFieldRedrawShowsOnlyTheFieldsText) {
  // The byte after the field's buffer belongs to the evaluator's work area; a 7 left there
  // must not appear after the text when RIGHT redraws the field.
  run_keys({key::kRange, key::kRight},
           [] { set_ram_byte(ram::kValueFieldBuffer + ram::kValueFieldSize, tok::kDigit7); });
  EXPECT_EQ(row(1), "Xmin=-10");
  EXPECT_EQ(lcd_col(), 6);
}

TEST_F(RangeEditor, AnUntouchedValueIsNotStoredAgain) {
  // The tag bits share the last byte of a stored real with its final digit, so the bit is ORed in.
  auto tag_xmin = [] { g_ram[ram::kXmin + 7] |= kTagRead; };
  // ENTER leaves the Xmin row, UP returns to it and DOWN leaves it again, so the untouched value
  // is passed twice.
  run_keys({key::kRange, key::kEnter, key::kUp, key::kDown}, [&] {
    tag_xmin();
    clear_flag(flags::kGraphDirty);
  });
  EXPECT_TRUE(ram_byte(ram::kXmin + 7) & kTagRead);
  EXPECT_FALSE(flag(flags::kGraphDirty));
  // A new value of a variable the last graph read marks the graph dirty.
  SetUp();
  run_keys(keys({key::kRange}, "3", {key::kEnter}), [&] {
    tag_xmin();
    clear_flag(flags::kGraphDirty);
  });
  EXPECT_TRUE(flag(flags::kGraphDirty));
  EXPECT_DOUBLE_EQ(stored_value(ram::kXmin), 3);
}

TEST_F(RangeEditor, LeavingStoresTheOpenRowAndIgnoresABadValue) {
  run_keys(keys({key::kRange, key::kDown}, "7", {key::kQuit}));
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_DOUBLE_EQ(stored_value(ram::kXmax), 7);
  SetUp();
  std::vector<int> k = {key::kRange};
  k.insert(k.end(), 6, key::kDown);
  // ENTER on this 9 would open the error menu. Leaving by another key drops the bad value silently
  // and still reaches the editor asked for.
  run_keys(keys(k, "9", {key::kYEquals}));
  EXPECT_EQ(context(), ctx::kFunctionEditor);
  EXPECT_DOUBLE_EQ(stored_value(ram::kXres), 1);
  SetUp();
  run_keys(keys({key::kRange}, "1..2", {key::kQuit}));  // a syntax error on leaving
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_DOUBLE_EQ(stored_value(ram::kXmin), -10);
}

TEST_F(RangeEditor, ParametricModeListsNineRowsAndScrolls) {
  auto param = [] { set_flag(flags::kParam); };
  run_keys({key::kRange}, param);
  const char* top[] = {"RANGE", "Tmin=0", "Tmax=6.28318530718", "Tstep=.10471975512", "Xmin=-10",
                       "Xmax=10", "Xscl=1", "Ymin=-10"};
  for (int r = 0; r < 8; ++r) EXPECT_EQ(row(r).substr(0, 5), std::string(top[r]).substr(0, 5));
  EXPECT_EQ(row(1), "Tmin=0");

  SetUp();
  run_keys({key::kRange, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown},
           param);
  EXPECT_EQ(row(0), "RANGE");
  EXPECT_EQ(row(1).substr(0, 5), "Tmax=");
  EXPECT_EQ(row(7), "Ymax=10");
  EXPECT_EQ(lcd_row(), 7);

  SetUp();
  std::vector<int> k = {key::kRange};
  k.insert(k.end(), 10, key::kDown);  // the last row stays
  run_keys(k, param);
  EXPECT_EQ(row(1).substr(0, 5), "Tstep");
  EXPECT_EQ(row(7), "Yscl=1");
  EXPECT_EQ(ram_byte(ram::kEditItem), tok::kYscl);

  SetUp();
  k.insert(k.end(), 9, key::kUp);  // and back to the top
  run_keys(k, param);
  EXPECT_EQ(row(1), "Tmin=0");
  EXPECT_EQ(row(7), "Ymin=-10");
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(ram_byte(ram::kEditItem), tok::kTmin);

  SetUp();
  k = {key::kRange};
  k.insert(k.end(), 8, key::kDown);
  run_keys(keys(k, "3", {key::kEnter}), param);
  EXPECT_DOUBLE_EQ(stored_value(ram::kYscl), 3);

  // Scrolled down and back up by one row or by two, the screen is the one RANGE opened with,
  // title and all.
  SetUp();
  run_keys({key::kRange}, param);
  std::vector<std::string> opened;
  for (int r = 0; r < 8; ++r) opened.push_back(row(r));
  for (int down : {7, 8}) {
    SCOPED_TRACE(down);
    SetUp();
    k = {key::kRange};
    k.insert(k.end(), down, key::kDown);
    k.insert(k.end(), down, key::kUp);
    run_keys(k, param);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(row(r), opened[r]) << "row " << r;
    EXPECT_EQ(lcd_row(), 1);
    EXPECT_EQ(ram_byte(ram::kEditItem), tok::kTmin);
  }
}

TEST_F(RangeEditor, TheArrowsMoveBetweenTheTwoFactorsAndStopThere) {
  // The row the arrows leave the cursor on, and the factor a typed 2 then goes into.
  struct Case {
    const char* what;
    std::vector<int> arrows;
    int row;
    int typed_into;
  };
  const Case cases[] = {
      {"DOWN to YFact", {key::kDown}, 2, ram::kYFact},
      {"DOWN on YFact stays", {key::kDown, key::kDown}, 2, ram::kYFact},
      {"UP back to XFact", {key::kDown, key::kUp}, 1, ram::kXFact},
      {"UP on XFact stays", {key::kUp}, 1, ram::kXFact},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<int> k = {key::kZoom, tok::kDigit4};
    k.insert(k.end(), c.arrows.begin(), c.arrows.end());
    run_keys(k);
    EXPECT_EQ(lcd_row(), c.row);
    EXPECT_EQ(lcd_col(), 6);
    SetUp();
    k.insert(k.end(), {tok::kDigit2, key::kQuit});
    run_keys(k);
    EXPECT_DOUBLE_EQ(stored_value(c.typed_into), 2);
    EXPECT_DOUBLE_EQ(stored_value(c.typed_into == ram::kXFact ? ram::kYFact : ram::kXFact), 4);
  }
}

TEST_F(RangeEditor, ZoomFactorsAreAtLeastOne) {
  run_keys({key::kZoom, tok::kDigit4});
  EXPECT_EQ(context(), ctx::kZoomFactors);
  EXPECT_EQ(row(1), "XFact=4");
  EXPECT_EQ(row(2), "YFact=4");
  // "XFact=" is one character longer than the range labels, so the value starts at column 6.
  EXPECT_EQ(lcd_col(), 6);
  struct Case {
    const char* typed;
    bool stored;
  };
  // 1 is the lowest value accepted, and fractions above it are allowed, unlike in Xres.
  const Case cases[] = {{"2", true}, {"1", true}, {"12.5", true}, {".5", false}, {"~2", false}, {"0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    run_keys(keys({key::kZoom, tok::kDigit4, key::kDown}, c.typed, {key::kEnter}));
    if (c.stored) {
      EXPECT_EQ(context(), ctx::kZoomFactors);
      // atof can read the typed text here because no accepted case contains "~".
      EXPECT_DOUBLE_EQ(stored_value(ram::kYFact), std::atof(c.typed));
    } else {
      EXPECT_EQ(context(), ctx::kErrorMenu);
      EXPECT_EQ(ram_byte(ram::kLastError) & 0x7F, err::kInvalidValue & 0x7F);
      EXPECT_DOUBLE_EQ(stored_value(ram::kYFact), 4);
    }
    // The other factor keeps its 4 whether or not the store succeeded.
    EXPECT_DOUBLE_EQ(stored_value(ram::kXFact), 4);
  }
  SetUp();
  run_keys(keys({key::kZoom, tok::kDigit4}, "3", {key::kQuit}));  // leaving stores
  EXPECT_DOUBLE_EQ(stored_value(ram::kXFact), 3);
  EXPECT_EQ(context(), ctx::kHome);
}
