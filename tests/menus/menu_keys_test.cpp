// The menus over the home screen: opening from the face keys, choosing items by number and by
// ENTER, the highlight and submenu rules, replacing and closing a menu.
#include "core/base/error.h"
#include "core/display/menu.h"
#include "core/display/menu_data.h"
#include "menus_fixture.h"

using namespace vexa;
using namespace vexa::test;

namespace {

class MenuKeys : public CoreRun {};

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(MenuKeys, AChosenItemIsTypedOnTheHomeScreen) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::vector<uint8_t> entry;
  };
  const Case cases[] = {
      // After a digit the item follows it; as the first key an operator item gets Ans first.
      {"MATH 5 types !", {tok::kDigit3, key::kMath, tok::kDigit5}, {tok::kDigit3, tok::kFactorial}},
      {"MATH 5 first on a line", {key::kMath, tok::kDigit5}, {tok::kAns, tok::kFactorial}},
      {"TEST 1 types =", {tok::kDigit1, key::kTest, tok::kDigit1}, {tok::kDigit1, tok::kEqual}},
      {"TEST 5 chooses the fifth item", {tok::kDigit1, key::kTest, tok::kDigit5}, {tok::kDigit1, tok::kLess}},
      {"ENTER chooses the highlighted item", {key::kMath, key::kEnter}, {tok::kRtoP}},
      {"DOWN then ENTER", {key::kMath, key::kDown, key::kDown, key::kEnter}, {tok::kAns, tok::kCubed}},
      {"RIGHT moves to the next submenu", {key::kMath, key::kRight, tok::kDigit4}, {tok::kInt}},
      {"LEFT wraps to the last submenu", {key::kMath, key::kLeft, tok::kDigit1}, {tok::kRand}},
      {"RIGHT wraps to the first submenu", {key::kTest, key::kRight, tok::kDigit2}, {tok::kAns, tok::kNotEqual}},
      {"the highlight starts over in a new submenu",
       {key::kMath, key::kDown, key::kRight, key::kEnter},
       {tok::kRound}},
      {"VARS, fifth submenu", {key::kVars, key::kLeft, tok::kDigit0}, {tok::kTstep}},
      {"Y-VARS 10 is Y3t", {key::kYVars, tok::kDigit0}, {tok::kY3t}},
      {"another menu key replaces the menu", {key::kMath, key::kTest, tok::kDigit6}, {tok::kAns, tok::kLessEqual}},
      {"PRGM run item 1", {key::kPrgm, tok::kDigit1}, {tok::kPrgm, tok::kDigit1}},
      {"PRGM run item 10 is program 0", {key::kPrgm, tok::kDigit0}, {tok::kPrgm, tok::kDigit0}},
      {"PRGM run item 11 is program A", {key::kPrgm, tok::kA}, {tok::kPrgm, tok::kA}},
      {"PRGM run item 37 is program theta", {key::kPrgm, tok::kTheta}, {tok::kPrgm, tok::kTheta}},
      {"DRAW 1", {key::kDraw, tok::kDigit1}, {tok::kClrDraw}},
      {"STAT 2", {key::kStat, tok::kDigit2}, {tok::kLinReg}},
      {"MATRX 5", {key::kMatrx, tok::kDigit5}, {tok::kDet}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    run_keys(c.keys);
    EXPECT_EQ(context(), ctx::kHome);
    EXPECT_EQ(entry_tokens(), c.entry);
  }
}

TEST_F(MenuKeys, AnItemNumberBeyondTheListDoesNothing) {
  run_keys({tok::kDigit1, key::kTest, tok::kDigit7, tok::kDigit9, tok::kA});
  EXPECT_EQ(context(), ctx::kMenu);
  EXPECT_EQ(menu_current_id(), menu_id::kTest);
  EXPECT_EQ(entry_tokens(), std::vector<uint8_t>{tok::kDigit1});
}

TEST_F(MenuKeys, TheHighlightStopsAtBothEndsAndTheListScrolls) {
  // TEST has 6 items: UP on the first and DOWN past the last leave the highlight there.
  run_keys({key::kTest, key::kUp});
  EXPECT_EQ(menu_highlighted_item(), 0);
  SetUp();
  run_keys({key::kTest, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown});
  EXPECT_EQ(menu_highlighted_item(), 5);
  EXPECT_EQ(menu_first_shown_item(), 0);

  // The PRGM run list has 37 items: the eighth DOWN scrolls one row.
  SetUp();
  run_keys(concat({key::kPrgm}, std::vector<int>(7, key::kDown)));
  EXPECT_EQ(menu_highlighted_item(), 7);
  EXPECT_EQ(menu_first_shown_item(), 1);
  EXPECT_EQ(lcd_cell_code(1, 0), ch::kDigit0 + 2);
  EXPECT_EQ(lcd_cell_code(1, 1), ch::kMoreAbove);
  EXPECT_EQ(lcd_cell_code(7, 1), ch::kMoreBelow);
  bool inverse = false;
  EXPECT_EQ(lcd_cell_code(7, 0, &inverse), ch::kDigit0 + 8);
  EXPECT_TRUE(inverse);

  // To the last item: it stands on row 7 with nothing below.
  SetUp();
  run_keys(concat({key::kPrgm}, std::vector<int>(40, key::kDown)));
  EXPECT_EQ(menu_highlighted_item(), 36);
  EXPECT_EQ(menu_first_shown_item(), 30);
  EXPECT_EQ(lcd_cell_code(7, 0), ch::kTheta);
  EXPECT_EQ(lcd_cell_code(7, 1), ch::kLineMarker);
  EXPECT_EQ(lcd_cell_code(1, 1), ch::kMoreAbove);
  // And back up past the top row: the list follows the highlight.
  SetUp();
  run_keys(concat(concat({key::kPrgm}, std::vector<int>(40, key::kDown)), std::vector<int>(7, key::kUp)));
  EXPECT_EQ(menu_highlighted_item(), 29);
  EXPECT_EQ(menu_first_shown_item(), 29);
  EXPECT_EQ(lcd_cell_code(7, 1), ch::kMoreBelow);
}

TEST_F(MenuKeys, ClearGoesBackToTheScreenBelowAsItWas) {
  run_keys({tok::kDigit4, tok::kPlus, key::kMath, key::kRight, key::kClear});
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_FALSE(flag(flags::kSuspended));
  EXPECT_EQ(entry_tokens(), (std::vector<uint8_t>{tok::kDigit4, tok::kPlus}));
  // The home screen is drawn again from its shadow: the LCD shows the entry.
  EXPECT_EQ(lcd_text(0, 0, 2), "4+");
  // Typing continues on the same line.
  SetUp();
  run_keys({tok::kDigit4, tok::kPlus, key::kMath, key::kClear, tok::kDigit2, key::kEnter});
  EXPECT_DOUBLE_EQ(stored_value(ram::kAnsReal), 6);
}

TEST_F(MenuKeys, ModeInAMenuOpensTheModeScreenAndAnOtherKeyClosesTheMenu) {
  run_keys({key::kMath, key::kMode});
  EXPECT_EQ(context(), ctx::kModeScreen);
  SetUp();
  // A key that is no menu key closes the menu and reaches the home screen.
  run_keys({key::kMath, tok::kDigit2 /* P>R( */, key::kVars, tok::kDigit1 /* n */});
  EXPECT_EQ(entry_tokens(), (std::vector<uint8_t>{tok::kPtoR, tok::kStatN}));
  // Y= and RANGE close the menu and open their editors.
  SetUp();
  run_keys({key::kMath, key::kYEquals});
  EXPECT_EQ(context(), ctx::kFunctionEditor);
  SetUp();
  run_keys({key::kTest, key::kRange});
  EXPECT_EQ(context(), ctx::kRangeEditor);
  // Keys of the classes a menu consumes are ignored: SIN, DEL, the decimal point.
  SetUp();
  run_keys({key::kMath, tok::kSin, key::kDel, tok::kPoint});
  EXPECT_EQ(context(), ctx::kMenu);
  EXPECT_EQ(menu_current_id(), menu_id::kMath);
}

TEST_F(MenuKeys, OpeningAMenuDrawsTitlesAndNumberedItems) {
  run_keys({key::kMath, key::kRight});
  // Row 0: the four titles with the current one inverted; rows 1-4 the items of submenu 2.
  bool inverse = true;
  lcd_cell_code(0, 0, &inverse);
  EXPECT_FALSE(inverse);
  int col = 0;
  while (col < kTextCols) {  // the second title starts after the first and its blank
    lcd_cell_code(0, col, &inverse);
    if (inverse) break;
    ++col;
  }
  EXPECT_LT(col, kTextCols);
  EXPECT_EQ(menu_current_submenu(), 1);
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(lcd_cell_code(row, 0), ch::kDigit0 + row);
    EXPECT_EQ(lcd_cell_code(row, 1), ch::kLineMarker);
  }
  for (int row = 5; row <= 7; ++row) EXPECT_EQ(lcd_row_text(row), std::string(16, ' '));
  // The highlighted item's number is inverted.
  lcd_cell_code(1, 0, &inverse);
  EXPECT_TRUE(inverse);
  lcd_cell_code(2, 0, &inverse);
  EXPECT_FALSE(inverse);
}

TEST(MenuNumbers, ItemNumbersAndTheirKeys) {
  const struct {
    int index;
    uint8_t key;
    uint8_t shown;
  } cases[] = {
      {0, tok::kDigit1, ch::kDigit0 + 1}, {8, tok::kDigit9, ch::kDigit0 + 9},
      {9, tok::kDigit0, ch::kDigit0},     {10, tok::kA, ch::kLetterA},
      {35, tok::kZ, ch::kLetterA + 25},   {36, tok::kTheta, ch::kTheta},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(menu_item_index_for_key(c.key), c.index);
    EXPECT_EQ(menu_item_number_char(c.index), c.shown);
  }
  EXPECT_EQ(menu_item_index_for_key(tok::kPlus), -1);
  EXPECT_EQ(menu_item_index_for_key(key::kEnter), -1);
}

TEST(MenuData, EveryMenuFitsItsStateAndNamesRealItems) {
  for (int id = 0; id < menu_id::kCount; ++id) {
    SCOPED_TRACE(id);
    const uint8_t* def = menu_definition(id);
    ASSERT_NE(def, nullptr);
    int count = def[0];
    EXPECT_GE(count, 1);
    EXPECT_LE(count, kMenuMaxSubmenus);
    // All copies fit before the result area that follows the menu state.
    EXPECT_LE(ram::kMenuCopies + ram::kMenuCopySize * count, ram::kResultArea);
    const uint8_t* sub = def + 1;
    for (int s = 0; s < count; ++s) {
      EXPECT_GE(sub[kSubmenuItemCount], 1);
      EXPECT_LE(sub[kSubmenuItemCount], kMenuMaxItems);
      EXPECT_LE(submenu_size(sub), ram::kMenuCopySize);
      for (int i = 0; i < sub[kSubmenuItemCount]; ++i) EXPECT_GE(sub[kSubmenuItems + i], tok::kFirst);
      sub += submenu_size(sub);
    }
  }
  EXPECT_EQ(menu_definition(menu_id::kCount), nullptr);
  EXPECT_EQ(menu_definition(-1), nullptr);
}

TEST(MenuData, TheProgramListsNameAll37SlotsInItemOrder) {
  for (int id : {menu_id::kPrgm, menu_id::kPrgmEditor}) {
    const uint8_t* sub = menu_definition(id) + 1;
    for (int s = 0; s < menu_definition(id)[0]; ++s, sub += submenu_size(sub)) {
      if (sub[kSubmenuItemCount] != ram::kProgramSlots) continue;
      for (int i = 0; i < ram::kProgramSlots; ++i) {
        // Item i is numbered by the identifier it runs: 1-9, 0, A-Z, theta.
        EXPECT_EQ(menu_item_index_for_key(sub[kSubmenuItems + i]), i);
      }
    }
  }
}

TEST_F(MenuKeys, TheScreenBelowDecidesWhatSomeMenuKeysOpen) {
  // In the program editor MODE opens the mode menu and PRGM the control menu.
  auto editor = [] { set_ram_byte(ram::kContext, ctx::kProgramEditor); };
  run_keys({key::kMode}, editor);
  EXPECT_EQ(context(), ctx::kMenu);
  EXPECT_EQ(menu_current_id(), menu_id::kMode);
  SetUp();
  run_keys({key::kPrgm}, editor);
  EXPECT_EQ(menu_current_id(), menu_id::kPrgmEditor);
  SetUp();
  run_keys({key::kMath, key::kPrgm, key::kRight, key::kMode}, editor);
  EXPECT_EQ(menu_current_id(), menu_id::kMode);
  EXPECT_EQ(menu_current_submenu(), 0);
  // Over program input PRGM, ZOOM, DRAW and STAT go back to the screen below.
  for (int k : {key::kPrgm, key::kZoom, key::kDraw, key::kStat}) {
    SetUp();
    run_keys({key::kMath, k}, [] { set_ram_byte(ram::kContext, ctx::kProgramInput); });
    EXPECT_EQ(context(), ctx::kProgramInput) << k;
  }
  SetUp();
  run_keys({key::kMath, key::kTest}, [] { set_ram_byte(ram::kContext, ctx::kProgramInput); });
  EXPECT_EQ(context(), ctx::kMenu);
  EXPECT_EQ(menu_current_id(), menu_id::kTest);
}

TEST_F(MenuKeys, AnErrorWhileAMenuIsOpenShowsTheErrorMenuInItsPlace) {
  // The error arrives as the internal key key::kErrorOccurred in the menu context.
  auto error = [] { set_ram_byte(ram::kLastError, err::kSyntax & ~err::kProgramPositionBit); };
  run({{key::kMath}, {key::kErrorOccurred, error}});
  EXPECT_EQ(context(), ctx::kMenu);
  EXPECT_EQ(menu_current_id(), menu_id::kErrorQuit);
  EXPECT_EQ(lcd_text(0, 0, 4), "ERR:");
  // CLEAR acts as QUIT there, and menu keys still open menus.
  SetUp();
  run({{tok::kDigit5}, {key::kMath}, {key::kErrorOccurred, error}, {key::kClear}});
  EXPECT_EQ(context(), ctx::kHome);
  SetUp();
  run({{key::kMath}, {key::kErrorOccurred, error}, {key::kTest}});
  EXPECT_EQ(menu_current_id(), menu_id::kTest);
}

TEST_F(MenuKeys, AMenuNamedAsItsOwnScreenBelowClosesOntoTheHomeScreen) {
  // A damaged image: the menu is current and also named as the screen below it.
  auto damaged = [] {
    menu_load(menu_id::kMath);
    set_ram_byte(ram::kContext, ctx::kMenu);
    set_ram_byte(ram::kPrevContext, ctx::kMenu);
  };
  run_keys({key::kTrace}, damaged);
  EXPECT_EQ(context(), ctx::kGraph);
  SetUp();
  run_keys({key::kClear}, damaged);
  EXPECT_EQ(context(), ctx::kHome);
}
