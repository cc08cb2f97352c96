// The utility screen through the vexa binary: its text screen character for character, the
// selection bar by keys and by mouse, and what comes back after an item.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menu_support.h"

namespace vexa::test {
namespace {

// A line of 80 cells with UTF-8 pieces placed at their columns (counted from 1).
std::string line(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::vector<std::string> cells(80, " ");
  for (const auto& [col, text] : pieces) {
    std::vector<std::string> chars = utf8_chars(text);
    for (size_t i = 0; i < chars.size(); ++i) cells[static_cast<size_t>(col - 1) + i] = chars[i];
  }
  std::string s;
  for (const std::string& c : cells) s += c;
  return s;
}

std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// The boxes: left at columns 2-31, right at 42-77 (30 and 36 columns wide).
const std::string kLeftTop = "╔" + repeat("═", 28) + "╗";
const std::string kLeftSeparator = "╟" + repeat("─", 28) + "╢";
const std::string kLeftBottom = "╚" + repeat("═", 28) + "╝";
const std::string kRightTop = "╔" + repeat("═", 34) + "╗";
const std::string kRightSeparator = "╟" + repeat("─", 34) + "╢";
const std::string kRightBottom = "╚" + repeat("═", 34) + "╝";

std::string items_row(const char* left, const char* right, int right_col = 45) {
  return line({{2, "║"}, {5, left}, {31, "║"}, {42, "║"}, {right_col, right}, {77, "║"}});
}

std::vector<std::string> expected_screen() {
  return {
      line({{2, kLeftTop}, {42, kRightTop}}),
      line({{2, "║"}, {5, "PRINT MEMORY CONTENTS"}, {31, "║"}, {42, "║"}, {45, "PROGRAM FILES"}, {77, "║"}}),
      line({{2, kLeftSeparator}, {42, kRightSeparator}}),
      items_row("Function Y =", "Import a PROGRAM from disk"),
      items_row("Function RANGES", "Export a PROGRAM to disk"),
      line({{2, "║"}, {5, "Parametric Y ="}, {31, "║"}, {42, kRightBottom}}),
      line({{2, "║"}, {5, "Parametric RANGES"}, {31, "║"}, {42, kRightTop}}),
      line({{2, "║"}, {5, "Individual PROGRAM"}, {31, "║"}, {42, "║"}, {45, "PRINT SCREEN"}, {77, "║"}}),
      line({{2, "║"}, {5, "All PROGRAMS"}, {31, "║"}, {42, kRightSeparator}}),
      items_row("Stat {X} Values", "Print KEYBOARD/DISPLAY screen"),
      items_row("Stat {Y} Values", "Print DISPLAY screen (small)"),
      items_row("Stat {X,Y} Values", "Print DISPLAY screen (large)"),
      items_row("Stat RESULTS", "Save DISPLAY to a TIFF file"),
      items_row("Matrix [A] Elements", "Save DISPLAY to POSTSCRIPT file"),
      line({{2, "║"}, {5, "Matrix [B] Elements"}, {31, "║"}, {42, kRightBottom}}),
      line({{2, "║"}, {5, "Matrix [C] Elements"}, {31, "║"}, {42, kRightTop}}),
      items_row("All Matrix Elements", "Use the ↑ and ↓ keys to position", 44),
      items_row("Matrix DIMENSIONS", "the SELECTION BAR, then press"),
      items_row("Individual VARIABLES", "ENTER to make your selection."),
      items_row("All VARIABLES", ""),
      items_row("MODE Settings", "Press the ESC key to return to", 44),
      line({{2, kLeftBottom}, {42, "║"}, {45, "the previous screen."}, {77, "║"}}),
      line({{42, kRightBottom}}),
      line({}),
      line({}),
  };
}

// The run's text screens after a cold start; `keys` come after F9.
std::vector<std::vector<std::string>> screens_after(const std::string& keys) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + "{F9}" + keys);
  EXPECT_EQ(r.status, 0) << r.err;
  return text_screens(r.out, kColdStartText);
}

TEST(MenuScreen, TheScreenCharacterForCharacter) {
  auto screens = screens_after("{textscreen}{Esc}{F10}");
  ASSERT_EQ(screens.size(), 1u);
  std::vector<std::string> expected = expected_screen();
  for (int row = 0; row < 25; ++row) EXPECT_EQ(screens[0][static_cast<size_t>(row)], expected[static_cast<size_t>(row)]) << "row " << row + 1;
}

// The highlighted items after some keys, read from the screen picture.
std::vector<int> bar_after(const std::string& keys, std::vector<std::string> extra_args = {}) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + "{F9}" + keys + "{screen s.png}{Esc}{F10}", extra_args);
  EXPECT_EQ(r.status, 0) << r.err;
  Bytes pixels = screen_pixels(dir.read("s.png"));
  if (pixels.empty()) return {};
  return highlighted_items(pixels);
}

TEST(MenuScreen, ArrowKeysWrapAndJumpBetweenTheMenus) {
  struct Case {
    const char* keys;
    int item;
  };
  const Case cases[] = {
      {"", 1},
      {"{Up}", 25},       // Up on 1 wraps to 25
      {"{Up}{Down}", 1},  // Down on 25 wraps to 1
      {"{Down}{Down}{Down}{Down}{Down}{Down}", 7},
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Right}", 19},               // 7 -> 19
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Right}", 21},        // -> 21
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Right}{Right}", 1},  // -> 1
      {"{Right}{Down}{Down}{Down}{Left}", 19},                           // 22 -> 19
      {"{Right}{Down}{Down}{Down}{Left}{Left}", 1},                      // -> 1
      {"{Right}{Down}{Down}{Down}{Left}{Left}{Left}", 21},               // -> 21
      {"{Right}{Down}{Right}", 21},                                      // 20 -> 21
      {"{Right}{Down}{Left}", 1},                                        // 20 -> 1
      {"{Up}{Right}", 1},                                                // 25 -> 1
      {"{Up}{Left}", 19},                                                // 25 -> 19
      {"{Right}{Up}", 18},         // 19 -> 18 across the menus
      {"{Right}{Up}{Right}", 19},  // 18 -> 19
      {"{Right}{Up}{Left}", 21},   // 18 -> 21
      {"{Right}{Up}{Down}", 19},
      {"{Right}{Down}{Down}", 21},  // 20 -> 21
      {"{Left}{Up}", 20},           // 21 -> 20
      {"{F1}x{Ins}7{Space}", 1},    // other keys do nothing
  };
  for (const Case& c : cases) EXPECT_EQ(bar_after(c.keys), std::vector<int>{c.item}) << c.keys;
}

TEST(MenuScreen, TheMouseMovesTheBarOverRowsAndColumns) {
  struct Case {
    int x, y;
    int item;
  };
  // Text cell (x / 8, y / 8): rows 3-20 of the left menu give items 1-18; in the right column
  // rows 3-5 give 19, 6-8 20, 9-10 21, 11-13 22, 14-15 23, 16-18 24, 19-20 25.
  const Case cases[] = {
      {72, 24, 1},    {100, 31, 1},  {200, 40, 3},   {320, 160, 18}, {0, 0, 1},      {639, 199, 25},
      {320, 100, 10}, {328, 24, 19}, {400, 47, 19},  {400, 48, 20},  {552, 71, 20},  {552, 72, 21},
      {500, 87, 21},  {500, 88, 22}, {500, 111, 22}, {500, 112, 23}, {500, 127, 23}, {500, 128, 24},
      {500, 151, 24}, {500, 152, 25}, {500, 160, 25},
  };
  for (const Case& c : cases) {
    std::string keys = "{move " + std::to_string(c.x) + " " + std::to_string(c.y) + "}";
    EXPECT_EQ(bar_after(keys), std::vector<int>{c.item}) << keys;
  }
  // Down the right column the bar steps through 19 to 25.
  std::vector<int> seen;
  for (int y = 24; y <= 160; y += 8) {
    std::vector<int> bar = bar_after("{move 400 " + std::to_string(y) + "}");
    ASSERT_EQ(bar.size(), 1u) << y;
    if (seen.empty() || seen.back() != bar[0]) seen.push_back(bar[0]);
  }
  EXPECT_EQ(seen, (std::vector<int>{19, 20, 21, 22, 23, 24, 25}));
}

// The bar covers its item's row inside the box, from column 4 to 29 in the left menu and from
// 44 to 75 in the right ones, and nothing beside it.
TEST(MenuScreen, TheBarCoversItsRowInsideTheBox) {
  struct Case {
    int item, row, first, last;
  };
  const Case cases[] = {
      {1, 4, 4, 29},   {18, 21, 4, 29},  {19, 4, 44, 75},
      {20, 5, 44, 75}, {21, 10, 44, 75}, {25, 14, 44, 75},
  };
  for (const Case& c : cases) {
    RunDir dir;
    RunResult r =
        dir.run(std::string(kStart) + "{F9}" + to_item(c.item) + "{screen s.png}{Esc}{F10}");
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes pixels = screen_pixels(dir.read("s.png"));
    ASSERT_FALSE(pixels.empty());
    for (int col = c.first - 1; col <= c.last + 1; ++col)
      EXPECT_EQ(cell_highlighted(pixels, c.row, col), col >= c.first && col <= c.last)
          << "item " << c.item << " column " << col;
  }
}

TEST(MenuScreen, KeysMoveTheMouseToTheItemAndTheBarStaysThere) {
  // After {Down} the mouse stands on item 2; a key that does nothing keeps it there.
  EXPECT_EQ(bar_after("{Down}{F3}"), std::vector<int>{2});
  EXPECT_EQ(bar_after("{Right}{Down}{Down}{Down}{Down}{Down}{Down}x"), std::vector<int>{25});
}

TEST(MenuScreen, AButtonHeldOnEntryChoosesNothingAndAClickChooses) {
  RunDir dir;
  // The UTILS button pressed and held opens the screen; the held button chooses nothing.
  RunResult r = dir.run(std::string(kStart) + "{press 465 15}{textscreen}{release}{move 200 160}{textscreen}"
                        "{click 200 160}{textscreen}{rclick 10 10}{textscreen}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  auto screens = text_screens(r.out, kColdStartText);
  ASSERT_EQ(screens.size(), 3u);  // the last {textscreen} is on the calculator picture
  EXPECT_EQ(message_area(screens[0])[0], "Use the ↑ and ↓ keys to position");
  // Nothing was printed before the click chose item 18, MODE Settings (a press on entry would
  // have chosen item 1, under the mouse); then the right button left.
  EXPECT_EQ(as_text(dir.read("VEXA.PRN")).substr(0, 16), "\x1b" "2Mode Settings:");
  EXPECT_EQ(message_area(screens[2])[0], "Use the ↑ and ↓ keys to position");
}

TEST(MenuScreen, AfterAnItemTheHelpTextAndTheBarAreBack) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + "{F9}" + to_item(17) + "{Enter}{textscreen}{screen s.png}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  auto screens = text_screens(r.out, kColdStartText);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0], expected_screen());
  Bytes pixels = screen_pixels(dir.read("s.png"));
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(highlighted_items(pixels), std::vector<int>{17});
  // SELECTION BAR (row 18, columns 49-61) is highlighted again, its neighbours are not.
  for (int col = 49; col <= 61; ++col) EXPECT_TRUE(cell_highlighted(pixels, 18, col)) << col;
  EXPECT_FALSE(cell_highlighted(pixels, 18, 48));
  EXPECT_FALSE(cell_highlighted(pixels, 18, 62));
}

TEST(MenuScreen, EscReturnsToTheCalculatorPictureWithMemoryKept) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + "12+3{ram a.ram}{screen a.png}{F9}{Esc}{ram b.ram}{screen b.png}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.read("a.ram"), dir.read("b.ram"));
  // The same calculator picture, the key highlight moved from ON to UTILS.
  Bytes a = screen_pixels(dir.read("a.png")), b = screen_pixels(dir.read("b.png"));
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  EXPECT_GT(differing, 0);
  EXPECT_LT(differing, 4000);
}

// The calculator stands still behind the utility screen however long it is shown: its cursor
// does not blink on in memory or on the LCD, so memory, display prints and the picture the
// user returns to are what they were when the screen opened.
TEST(MenuScreen, TheCalculatorStandsStillBehindTheScreen) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) +
                        "12+3{ram a.ram}{lcd a.png}{F9}{wait 60}{ram b.ram}{lcd b.png}"
                        "{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(dir.read("a.ram").empty());
  EXPECT_EQ(dir.read("a.ram"), dir.read("b.ram"));
  EXPECT_EQ(dir.read("a.png"), dir.read("b.png"));
}

}  // namespace
}  // namespace vexa::test
