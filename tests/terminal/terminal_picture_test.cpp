// The terminal host's picture and key table without a terminal: the frames composed from
// scenes (the LCD read back from them as the tmux tests read a screen), the sizes, the face,
// the indicators, and what each key ncurses reports becomes.
#include <curses.h>
#include <gtest/gtest.h>

#include "hosts/terminal/lcd_blocks.h"
#include "hosts/terminal/terminal_keys.h"
#include "hosts/terminal/terminal_picture.h"
#include "shell/host_view.h"
#include "shell/shell_state.h"
#include "tmux_session.h"

namespace vexa::terminal {
namespace {

using host_view::ShownView;
using test::ScreenLines;

ScreenLines lines_of(const Frame& f) {
  ScreenLines out;
  for (int y = 0; y < f.height; ++y) {
    out.emplace_back();
    for (int x = 0; x < f.width; ++x) out.back() += f.at(x, y).ch;
  }
  return out;
}

// The keys a view shows, as the shell gives them.
std::vector<host_view::FaceKey> keys_of(View view) {
  reset_shell_state();
  g_shell.current_view = view;
  return host_view::face_keys();
}

Scene scene(ShownView view, bool utf8) {
  Scene s;
  s.width = 150;
  s.height = 40;
  s.utf8 = utf8;
  s.mode = pc::VideoMode::kGraphics;
  s.view = view;
  s.keys = keys_of(view == ShownView::kDisplay ? View::kDisplay : View::kCalculator);
  // A pattern with every pair of pixels a cell can hold.
  for (int y = 0; y < host_view::kLcdHeight; ++y)
    for (int x = 0; x < host_view::kLcdWidth; ++x) s.lcd[y * host_view::kLcdWidth + x] = (x * 7 + y * 3) % 5 < 2;
  return s;
}

TEST(LcdBlocks, EachPairOfPixelsHasItsCharacter) {
  const struct {
    bool upper, lower;
    char32_t utf8, ascii;
  } cases[] = {{false, false, U' ', U' '},
               {true, false, U'\u2580', U'"'},
               {false, true, U'\u2584', U','},
               {true, true, U'\u2588', U'#'}};
  for (const auto& c : cases) {
    EXPECT_EQ(lcd_block(c.upper, c.lower, true), c.utf8);
    EXPECT_EQ(lcd_block(c.upper, c.lower, false), c.ascii);
  }
}

// The pixels read back from the frame's characters are the scene's, in both views and both
// character sets.
TEST(TerminalPicture, TheLcdReadsBackPixelForPixel) {
  for (ShownView view : {ShownView::kCalculator, ShownView::kDisplay}) {
    for (bool utf8 : {true, false}) {
      SCOPED_TRACE(std::string(view == ShownView::kDisplay ? "display" : "calculator") + (utf8 ? " UTF-8" : " ASCII"));
      const Scene s = scene(view, utf8);
      std::vector<uint8_t> lcd;
      ASSERT_TRUE(test::read_lcd(lines_of(compose(s)), utf8, &lcd));
      for (int y = 0; y < host_view::kLcdHeight; ++y)
        for (int x = 0; x < host_view::kLcdWidth; ++x)
          ASSERT_EQ((lcd[y * 12 + x / 8] >> (7 - x % 8)) & 1, s.lcd[y * host_view::kLcdWidth + x] ? 1 : 0)
              << x << "," << y;
    }
  }
}

// Each view needs its size; one cell less either way gives the line that names it.
TEST(TerminalPicture, ASmallerTerminalGetsOneLineWithTheSizeNeeded) {
  Scene text = scene(ShownView::kCalculator, true);
  text.mode = pc::VideoMode::kText;
  std::vector<uint16_t> cells(pc::kTextCols * pc::kTextRows, 0x0741);
  text.text = cells.data();
  const struct {
    Scene s;
    const char* name;
    int width, height;
  } cases[] = {{scene(ShownView::kCalculator, true), "the calculator view", 139, 35},
               {scene(ShownView::kDisplay, true), "the display view", 98, 36},
               {text, "the utility screen", 80, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int w, h;
    needed_size(c.s, &w, &h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    for (const auto& [dw, dh] : {std::pair{-1, 0}, std::pair{0, -1}}) {
      Scene small = c.s;
      small.width = c.width + dw;
      small.height = c.height + dh;
      const std::string want = "vexa: " + std::string(c.name) + " needs a terminal of " + std::to_string(c.width) +
                               "x" + std::to_string(c.height) + " (this one is " + std::to_string(small.width) +
                               "x" + std::to_string(small.height) + ")\n";
      EXPECT_EQ(test::screen_text(lines_of(compose(small))), want);
    }
    Scene fits = c.s;
    fits.width = c.width;
    fits.height = c.height;
    EXPECT_EQ(test::screen_text(lines_of(compose(fits))).find("needs a terminal"), std::string::npos);
  }
}

// Every key of the face is drawn, a click on its cap presses it, the highlighted one stands
// between marks; the ASCII face spells the legends in ASCII.
TEST(TerminalPicture, TheFaceShowsEveryKeyWhereAClickPressesIt) {
  for (bool utf8 : {true, false}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "ASCII");
    Scene s = scene(ShownView::kCalculator, utf8);
    const int seven = 31;
    s.highlight = seven;
    const Frame f = compose(s);
    std::vector<int> cells_of(host_view::kFaceGridKeys + 3, 0);
    for (int p : f.positions)
      if (p != kNoPosition) ++cells_of[p];
    for (const host_view::FaceKey& k : s.keys) EXPECT_GT(cells_of[k.position], 0) << k.position;
    EXPECT_EQ(static_cast<int>(s.keys.size()), host_view::kFaceGridKeys + 3);
    const ScreenLines lines = lines_of(f);
    int x, y;
    ASSERT_TRUE(test::find_text(lines, utf8 ? U"\u25B8  7  \u25C2" : U">  7  <", &x, &y));
    EXPECT_EQ(f.positions[y * f.width + x], seven);
    EXPECT_EQ(f.at(x + 3, y).style, Style::kKeyHighlight);
    ASSERT_TRUE(test::find_text(lines, U"ENTER", &x, &y));
    EXPECT_EQ(f.positions[y * f.width + x], 49);
    EXPECT_EQ(f.at(x, y).style, Style::kKey);
    for (const char32_t* legend : {U"SIN", U"MATRX", U"STO", U"RESET", U"ENTRY", U"A-LOCK", U"UTILS"})
      EXPECT_TRUE(test::find_text(lines, legend, &x, &y)) << test::utf8_of(legend);
    if (!utf8) {
      for (const auto& line : lines)
        for (char32_t ch : line) ASSERT_LT(ch, 0x80u) << test::utf8_of(line);
      for (const char32_t* legend : {U"x-1", U"sqrt", U"10^x", U"STO>", U"(-)", U"@", U"pi"})
        EXPECT_TRUE(test::find_text(lines, legend, &x, &y)) << test::utf8_of(legend);
    }
  }
}

TEST(TerminalPicture, TheIndicatorsShowWhileOn) {
  const struct {
    host_view::Indicators on;
    const char* shown;
  } cases[] = {
      {{}, ""},
      {{true, false, false, false, false}, "2nd"},
      {{false, true, false, false, false}, "ALPHA"},
      {{false, true, true, false, false}, "A-LOCK"},
      {{false, false, false, true, true}, "INS BUSY"},
  };
  for (ShownView view : {ShownView::kCalculator, ShownView::kDisplay}) {
    for (const auto& c : cases) {
      Scene s = scene(view, true);
      s.indicators = c.on;
      const ScreenLines lines = lines_of(compose(s));
      // The indicators stand at the start of the line of the arrows' mode, or the line above it.
      int x, y;
      ASSERT_TRUE(test::find_text(lines, U"arrows:", &x, &y));
      const size_t kIndicatorColumns = std::string("2nd ALPHA A-LOCK INS BUSY").size();
      std::string line = test::utf8_of(lines[x == 0 ? y - 1 : y].substr(0, kIndicatorColumns));
      std::string words;
      std::istringstream in(line);
      for (std::string w; in >> w;) words += (words.empty() ? "" : " ") + w;
      EXPECT_EQ(words, c.shown);
    }
  }
}

// The text screen cell for cell in its attributes, the cursor where the program put it; the
// console lines, of which a small terminal shows the last ones.
TEST(TerminalPicture, TextScreenAndConsole) {
  std::vector<uint16_t> cells(pc::kTextCols * pc::kTextRows, 0x0720);
  cells[0] = 0x1FC9;                      // ╔ bright white on blue
  cells[pc::kTextCols * 24 + 79] = 0x7041;  // A black on grey
  Scene s;
  s.width = 100;
  s.height = 30;
  s.mode = pc::VideoMode::kText;
  s.text = cells.data();
  s.cursor_row = 3;
  s.cursor_col = 7;
  Frame f = compose(s);
  EXPECT_EQ(f.at(0, 0), (Cell{U'\u2554', Style::kText, 0x1F}));
  EXPECT_EQ(f.at(79, 24), (Cell{U'A', Style::kText, 0x70}));
  EXPECT_EQ(f.at(80, 24).style, Style::kPlain);
  EXPECT_TRUE(f.text_screen);
  EXPECT_EQ(f.cursor_x, 7);
  EXPECT_EQ(f.cursor_y, 3);
  s.cursor_row = pc::kTextRows;  // parked off the screen
  EXPECT_EQ(compose(s).cursor_x, -1);

  std::vector<uint16_t> console(pc::kTextCols * pc::kTextRows, 0x0720);
  for (int r = 0; r < 10; ++r) console[r * pc::kTextCols] = static_cast<uint16_t>(0x0700 | ('0' + r));
  s.mode = pc::VideoMode::kStartup;
  s.text = console.data();
  s.cursor_row = 10;
  s.cursor_col = 0;
  s.height = 4;
  EXPECT_EQ(test::screen_text(lines_of(compose(s))), "7\n8\n9\n");
}

TEST(TerminalKeys, EachKeyHasItsMeaning) {
  const struct {
    int curses_key;
    KeyAction action;
    int pc_key;
    bool shift;
  } cases[] = {
      {KEY_F(1), KeyAction::kPcKey, pc::key_f(1), false},
      {KEY_F(10), KeyAction::kPcKey, pc::key_f(10), false},
      {KEY_F(13), KeyAction::kPcKey, pc::key_f(1), true},
      {KEY_F(11), KeyAction::kNone, 0, false},
      {27, KeyAction::kPcKey, pc::kKeyEsc, false},
      {13, KeyAction::kPcKey, pc::kKeyEnter, false},
      {10, KeyAction::kPcKey, pc::kKeyEnter, false},
      {KEY_ENTER, KeyAction::kPcKey, pc::kKeyEnter, false},
      {KEY_IC, KeyAction::kPcKey, pc::kKeyIns, false},
      {KEY_DC, KeyAction::kPcKey, pc::kKeyDel, false},
      {KEY_LEFT, KeyAction::kPcKey, pc::kKeyLeft, false},
      {KEY_SLEFT, KeyAction::kPcKey, pc::kKeyLeft, true},
      {KEY_SRIGHT, KeyAction::kPcKey, pc::kKeyRight, true},
      {KEY_SR, KeyAction::kPcKey, pc::kKeyUp, true},
      {KEY_SF, KeyAction::kPcKey, pc::kKeyDown, true},
      {'=', KeyAction::kPcKey, '=', false},
      {'a', KeyAction::kPcKey, 'a', false},
      {'@', KeyAction::kPcKey, '@', false},
      {'\t', KeyAction::kToggleArrows, 0, false},
      {12, KeyAction::kRedraw, 0, false},
      {KEY_MOUSE, KeyAction::kMouse, 0, false},
      {KEY_RESIZE, KeyAction::kResize, 0, false},
      {200, KeyAction::kNone, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.curses_key);
    const TerminalKey k = terminal_key(c.curses_key);
    EXPECT_EQ(k.action, c.action);
    if (c.action != KeyAction::kPcKey) continue;
    EXPECT_EQ(k.pc_key, c.pc_key);
    EXPECT_EQ(k.shift, c.shift);
  }
}

}  // namespace
}  // namespace vexa::terminal
