// The MODE screen: the settings each choice writes, graph dirty marking, the inverse marking
// and the blinking block, the arrow neighbours, and the number display that follows the
// notation and decimals settings on the home screen.
#include <string>

#include "core/screens/mode_screen.h"
#include "core/screens/mode_screen_choices.h"
#include "menus_fixture.h"
#include "support/format_table.h"

using namespace vexa;
using namespace vexa::test;

namespace {

class ModeScreen : public CoreRun {};

// Keys from the first choice (Norm) to choice `index`, by the screen's rows.
std::vector<int> path_to(int index) {
  // Row starts reached with DOWN from Norm: Float 3, Rad 14, Function 16, Connected 18,
  // Sequence 20, Grid Off 22, Rect 24.
  const int row_starts[] = {0, 3, 14, 16, 18, 20, 22, 24, 26};
  std::vector<int> keys;
  int row = 0;
  while (row_starts[row + 1] <= index) {
    keys.push_back(key::kDown);
    ++row;
  }
  for (int i = row_starts[row]; i < index; ++i) keys.push_back(key::kRight);
  return keys;
}

std::vector<int> select(int index) {
  std::vector<int> keys = {key::kMode};
  std::vector<int> p = path_to(index);
  keys.insert(keys.end(), p.begin(), p.end());
  keys.push_back(key::kEnter);
  return keys;
}

constexpr int kNorm = 0, kSci = 1, kEng = 2, kFloat = 3, kFix0 = 4;
constexpr int kRad = 14, kDeg = 15, kFunction = 16, kParam = 17, kConnected = 18, kDot = 19;
constexpr int kSequence = 20, kSimul = 21, kGridOff = 22, kGridOn = 23, kRect = 24, kPolar = 25;

}  // namespace

TEST_F(ModeScreen, EachChoiceWritesItsSetting) {
  struct Case {
    int choice;
    int offset;
    uint8_t before, after;
    bool dirties;
  };
  const Case cases[] = {
      {kSci, ram::kNotation, 0, 1, false},
      {kEng, ram::kNotation, 0, 3, false},
      {kNorm, ram::kNotation, 3, 0, false},
      {kFix0 + 5, ram::kDecimals, 0xFF, 5, false},
      {kFix0, ram::kDecimals, 0xFF, 0, false},
      {kFloat, ram::kDecimals, 7, 0xFF, false},
      {kDeg, ram::kFlags + 0, 0x00, 0x01, true},
      {kRad, ram::kFlags + 0, 0x01, 0x00, true},
      {kParam, ram::kFlags + 2, 0x00, 0x01, true},
      {kDot, ram::kFlags + 2, 0x00, 0x02, true},
      {kSimul, ram::kFlags + 2, 0x00, 0x04, true},
      {kGridOn, ram::kFlags + 2, 0x00, 0x08, true},
      {kPolar, ram::kFlags + 2, 0x00, 0x10, false},
      {kRect, ram::kFlags + 2, 0x10, 0x00, false},
      {kFunction, ram::kFlags + 2, 0x1F, 0x1E, true},
      {kConnected, ram::kFlags + 2, 0x1F, 0x1D, true},
      {kSequence, ram::kFlags + 2, 0x1F, 0x1B, true},
      {kGridOff, ram::kFlags + 2, 0x1F, 0x17, true},
      // The other bits of a flag byte stay as they are.
      {kDeg, ram::kFlags + 0, 0xF0, 0xF1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    SetUp();
    run_keys(select(c.choice), [&] {
      set_ram_byte(c.offset, c.before);
      clear_flag(flags::kGraphDirty);
    });
    EXPECT_EQ(ram_byte(c.offset), c.after);
    EXPECT_EQ(flag(flags::kGraphDirty), c.dirties);
    EXPECT_EQ(ram_byte(ram::kModeChoice), c.choice);
    EXPECT_EQ(ram_word(ram::kModeChoice + 1), mode_choice::kRecordSize * c.choice);
  }
}

TEST_F(ModeScreen, EngThenSciStoresBothNotationBits) {
  std::vector<int> keys = select(kEng);
  keys.push_back(key::kLeft);
  keys.push_back(key::kEnter);
  run_keys(keys);
  EXPECT_EQ(ram_byte(ram::kNotation), 1);
}

TEST_F(ModeScreen, EnterOnTheSelectedChoiceChangesNothingAndDrawsNothing) {
  // A mark put on the Sci label survives ENTER on Norm (already selected) and goes away once
  // a choice changes and the screen is redrawn.
  const int sci_byte = ram::kLcd + 3 * (5 / 4) + 8 * 0 * ram::kLcdRowBytes;  // row 0, column 5
  auto mark = [&] { g_ram[sci_byte + 2 * ram::kLcdRowBytes] ^= 0x01; };
  run({{key::kMode}, {key::kEnter, mark}}, [] { clear_flag(flags::kGraphDirty); });
  EXPECT_EQ(lcd_cell_code(0, 5), -1);  // the mark is still there
  EXPECT_EQ(ram_byte(ram::kNotation), 0);
  EXPECT_FALSE(flag(flags::kGraphDirty));
  SetUp();
  run({{key::kMode}, {key::kDown, mark}, {key::kRight}, {key::kEnter}});
  EXPECT_EQ(lcd_text(0, 5, 3), "Sci");
  EXPECT_EQ(ram_byte(ram::kDecimals), 0);
}

TEST_F(ModeScreen, TheSelectedChoicesAreInvertedAndTheCursorIsABlock) {
  run_keys({key::kMode, key::kRight, key::kEnter, key::kDown, key::kDown});
  // The current choice (Rad) shows the block: its width of inverted blanks.
  for (int col = 0; col < 3; ++col) {
    bool inverse = false;
    EXPECT_EQ(lcd_cell_code(2, col, &inverse), ch::kBlank);
    EXPECT_TRUE(inverse);
  }
  bool inverse = true;
  lcd_cell_code(2, 3, &inverse);
  EXPECT_FALSE(inverse);
  // Sci is selected, Norm no longer; Float is selected on row 1.
  lcd_cell_code(0, 5, &inverse);
  EXPECT_TRUE(inverse);
  lcd_cell_code(0, 0, &inverse);
  EXPECT_FALSE(inverse);
  lcd_cell_code(1, 0, &inverse);
  EXPECT_TRUE(inverse);
  EXPECT_EQ(lcd_text(0, 0, 12), "Norm Sci Eng");
  EXPECT_EQ(lcd_text(1, 0, 16), "Float 0123456789");
  EXPECT_EQ(lcd_text(7, 0, 10), "Rect Polar");
  EXPECT_TRUE(flag(flags::kModeOwnsCursor));
}

TEST_F(ModeScreen, ArrowsFollowTheNeighboursAndStopAtTheEdges) {
  struct Case {
    std::vector<int> keys;
    int choice;
  };
  std::vector<int> to_nine = path_to(kFix0 + 9);
  const Case cases[] = {
      {{key::kRight, key::kRight, key::kRight}, kEng},      // right of Eng stays
      {{key::kLeft}, kNorm},                                // left of Norm stays
      {{key::kUp}, kNorm},
      {{key::kDown, key::kRight, key::kRight, key::kRight, key::kUp}, kNorm},  // up from a digit
      {{key::kDown, key::kUp}, kNorm},                                          // up from Float
      {{key::kDown, key::kRight, key::kRight, key::kDown}, kRad},               // down from a digit
      {{key::kRight, key::kDown, key::kDown, key::kRight, key::kDown}, kFunction},
      {{key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown,
        key::kDown},
       kRect},  // down on the last row stays
      {{key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kRight,
        key::kDown, key::kRight},
       kPolar},
  };
  for (const Case& c : cases) {
    SetUp();
    std::vector<int> keys = {key::kMode};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    run_keys(keys);
    EXPECT_EQ(ram_byte(ram::kModeChoice), c.choice);
  }
  SetUp();
  std::vector<int> keys = {key::kMode};
  keys.insert(keys.end(), to_nine.begin(), to_nine.end());
  keys.push_back(key::kRight);
  run_keys(keys);
  EXPECT_EQ(ram_byte(ram::kModeChoice), kFix0 + 9);  // right of 9 stays

  // Every digit goes up to Norm and down to Rad.
  for (int d = 0; d <= 9; ++d) {
    EXPECT_EQ(mode_choice_record(kFix0 + d)[mode_choice::kUp], kNorm);
    EXPECT_EQ(mode_choice_record(kFix0 + d)[mode_choice::kDown], kRad);
  }
}

TEST_F(ModeScreen, EveryArrowFromEveryChoiceFollowsTheRows) {
  // The screen as it reads, row by row. RIGHT and LEFT step along a row and stop at its ends;
  // UP and DOWN go to the first choice of the row above or below and stop on the first and
  // last rows.
  const std::vector<std::vector<int>> rows = {
      {kNorm, kSci, kEng}, {kFloat, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
      {kRad, kDeg},        {kFunction, kParam},
      {kConnected, kDot},  {kSequence, kSimul},
      {kGridOff, kGridOn}, {kRect, kPolar}};
  const char* const texts[] = {"Norm Sci Eng",     "Float 0123456789", "Rad Deg",
                               "Function Param",   "Connected Dot",    "Sequence Simul",
                               "Grid Off Grid On", "Rect Polar"};
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int i = 0; i < static_cast<int>(rows[r].size()); ++i) {
      const int from = rows[r][i];
      const int last_row = static_cast<int>(rows.size()) - 1,
                last = static_cast<int>(rows[r].size()) - 1;
      const std::pair<int, int> moves[] = {
          {key::kRight, rows[r][i < last ? i + 1 : i]},
          {key::kLeft, rows[r][i > 0 ? i - 1 : i]},
          {key::kUp, r > 0 ? rows[r - 1][0] : from},
          {key::kDown, r < last_row ? rows[r + 1][0] : from},
      };
      for (const auto& [arrow, to] : moves) {
        SCOPED_TRACE("from choice " + std::to_string(from) + ", arrow " + std::to_string(arrow));
        SetUp();
        std::vector<int> keys = {key::kMode};
        std::vector<int> p = path_to(from);
        keys.insert(keys.end(), p.begin(), p.end());
        ASSERT_EQ((run_keys(keys), ram_byte(ram::kModeChoice)), from);
        SetUp();
        keys.push_back(arrow);
        run_keys(keys);
        EXPECT_EQ(ram_byte(ram::kModeChoice), to);
        EXPECT_EQ(ram_word(ram::kModeChoice + 1), mode_choice::kRecordSize * to);
      }
    }
  }
  // The labels, each read while the cursor block is on another row.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    SetUp();
    run_keys(r == 1 ? std::vector<int>{key::kMode} : std::vector<int>{key::kMode, key::kDown});
    std::string text = lcd_row_text(r);
    text.erase(text.find_last_not_of(' ') + 1);
    EXPECT_EQ(text, texts[r]) << "row " << r;
  }
}

TEST_F(ModeScreen, LeavingGivesTheCursorBackAndAMenuKeepsTheChoice) {
  run_keys({key::kMode, key::kRight, key::kClear});
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_FALSE(flag(flags::kModeOwnsCursor));
  SetUp();
  run_keys({key::kMode, key::kRight, key::kRight, key::kMath, key::kClear});
  EXPECT_EQ(context(), ctx::kModeScreen);
  EXPECT_EQ(ram_byte(ram::kModeChoice), kEng);
  SetUp();
  run_keys({key::kMode, key::kRight, key::kRight, key::kClear, key::kMode});
  EXPECT_EQ(ram_byte(ram::kModeChoice), kNorm);  // a fresh visit starts on Norm
}

TEST_F(ModeScreen, HomeResultsFollowTheNotationAndDecimals) {
  // Columns: Normal Float, Sci Float, Eng Float, Normal Fix 2, Sci Fix 3, Eng Fix 2,
  // Normal Fix 0, Normal Fix 9. "-" is the negative sign, "E" the exponent mark.
  struct Setting {
    int notation;  // choice index
    int fix;       // -1 for Float
  };
  const Setting settings[] = {{kNorm, -1}, {kSci, -1}, {kEng, -1}, {kNorm, 2},
                              {kSci, 3},   {kEng, 2},  {kNorm, 0}, {kNorm, 9}};
  const auto& rows = formattable::kTable;

  for (int s = 0; s < 8; ++s) {
    std::vector<int> keys = {key::kMode};
    std::vector<int> p = path_to(settings[s].notation);
    keys.insert(keys.end(), p.begin(), p.end());
    keys.push_back(key::kEnter);
    keys.push_back(key::kDown);  // to Float
    int decimals = settings[s].fix < 0 ? kFloat : kFix0 + settings[s].fix;
    for (int i = kFloat; i < decimals; ++i) keys.push_back(key::kRight);
    keys.push_back(key::kEnter);
    keys.push_back(key::kClear);
    // Each result is read from row 1 at the key wait after its ENTER.
    std::vector<Step> steps;
    for (int k : keys) steps.push_back({k});
    std::vector<std::string> shown;
    auto read_result = [&] {
      std::string row = shadow_row_text(1);
      row.erase(0, row.find_first_not_of(' '));
      shown.push_back(row);
    };
    for (const formattable::Row& r : rows) {
      for (int k : number_keys(r.typed)) steps.push_back({k});
      steps.push_back({key::kEnter});
      steps.push_back({key::kClear, read_result});
    }
    SetUp();
    run(steps);
    ASSERT_EQ(shown.size(), 14u);
    for (int r = 0; r < 14; ++r) {
      std::string expected;
      for (const char* c = rows[r].shown[s]; *c; ++c) {
        if (*c == '-') expected += "⁻";
        else if (*c == 'E') expected += "ᴇ";
        else expected += *c;
      }
      EXPECT_EQ(shown[r], expected) << "setting " << s << ", value " << rows[r].typed;
    }
  }
}
