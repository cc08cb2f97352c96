// The drawing and screen commands run from programs typed in the program editor: each drawing
// command into the picture, the screen commands switching between the graph and the text, the
// statement-start rule, ClrDraw with the graph shown.
#include "core/base/error.h"
#include "graph_keys.h"
#include "support/lcd_reading.h"

using namespace graphkeys;

namespace {

// The editor's items: DRAW 1-7 (ClrDraw .. Shade(), the PRGM I/O submenu's Disp, Input,
// DispHome, DispGraph, ClrHome, the CTL submenu's Pause.
std::string draw_item(char n) { return kDraw + std::string(1, n); }
const std::string kDisp = "{key PRGM}{key RIGHT}1";
const std::string kDispHome = "{key PRGM}{key RIGHT}3";
const std::string kDispGraph = "{key PRGM}{key RIGHT}4";
const std::string kClrHome = "{key PRGM}{key RIGHT}5";
const std::string kPause = "{key PRGM}6";
const std::string kQuitKey = "{F6}{key CLEAR}";

// Program 1 holds the lines (each ended with ENTER); then it runs from the home screen.
std::string program(const std::vector<std::string>& lines) {
  std::string keys = "{key PRGM}{key RIGHT}1{key DOWN}";
  for (const std::string& l : lines) keys += l + kEnter;
  return keys + kQuitKey + "{key PRGM}1" + kEnter;
}

std::string lcd_text_row(const Bytes& ram, int row) { return vexa::test::lcd_row(ram, row); }

TEST(DrawingPrograms, EveryDrawingCommandDrawsIntoThePicture) {
  Bytes ram = run(program({
      draw_item('1'),                              // ClrDraw
      draw_item('2') + "0,5,5,5",                   // Line(: row 47, columns 48-71
      draw_item('3') + "1,1",                       // PT-On(: (52, 35)
      draw_item('4') + "0,0",                       // PT-Off(: the origin (48, 32) cleared
      draw_item('5') + "2,2",                       // PT-Chg(: (57, 38)
      draw_item('6') + "3",                         // DrawF 3: row 41
      draw_item('7') + kNeg + "8," + kNeg + "7",    // Shade(: rows 6-9 in every column
  }));
  Pixels expected = standard_axes();
  for (int x = 48; x <= 71; ++x) expected.insert({x, 47});
  expected.insert({52, 35});
  expected.erase({48, 32});
  expected.insert({57, 38});
  for (int x = 0; x < 96; ++x) {
    expected.insert({x, 41});
    for (int y = 6; y <= 9; ++y) expected.insert({x, y});
  }
  EXPECT_EQ(picture(ram), expected);
  EXPECT_EQ(ram[ram::kContext], 1) << "the program ended on the graph";
  EXPECT_EQ(lcd(ram), picture(ram));
  EXPECT_FALSE(graph_dirty(ram));
}

TEST(DrawingPrograms, ScreenCommandsSwitchBetweenTheGraphAndTheText) {
  // DispGraph, then Pause (answered with ENTER) on the graph, DispHome back to the text.
  Bytes home = run(program({kDisp + "\"A\"", kDispGraph, kPause, kDispHome, kDisp + "\"B\""}) + kEnter);
  EXPECT_EQ(home[ram::kContext], 0);
  EXPECT_EQ(lcd_text_row(home, 0), "Prgm1");
  EXPECT_EQ(lcd_text_row(home, 1), "A");
  EXPECT_EQ(lcd_text_row(home, 2), "B");

  // ClrHome clears the text screen, with the graph shown or not, and homes the cursor.
  Bytes cleared = run(program({kDisp + "\"A\"", kDispGraph, kClrHome, kDisp + "\"C\""}));
  EXPECT_EQ(lcd_text_row(cleared, 0), "C");
  EXPECT_FALSE(flag(cleared, 3, 3));

  // The graph shown while the program pauses.
  Bytes paused = run(program({kDispGraph, kPause}));
  EXPECT_TRUE(flag(paused, 3, 3));
  EXPECT_EQ(picture(paused), standard_axes());
}

TEST(DrawingPrograms, ClrDrawWithTheGraphShownRedrawsAtOnce) {
  Bytes ram = run(program({kDispGraph, draw_item('2') + "0,5,5,5", draw_item('1'), kPause}));
  EXPECT_EQ(picture(ram), standard_axes());
  EXPECT_FALSE(graph_dirty(ram));
}

TEST(DrawingPrograms, ACommandInsideAStatementIsASyntaxError) {
  std::string line = "5";
  line += draw_item('2') + "1,2,3,4";
  Bytes ram = run(program({line}));
  EXPECT_EQ(ram[ram::kLastError], vexa::err::kSyntax);
  EXPECT_EQ(ram[ram::kContext], 9);
}

TEST(DrawingPrograms, InputWithoutAVariableMovesTheFreeCursor) {
  // The cursor starts at (48, 32); two steps right and one up, then ENTER: X and Y follow it.
  Bytes ram = run(program({"{key PRGM}{key RIGHT}2"}) + kRight + kRight + kUp + kEnter);
  EXPECT_EQ(var_text(ram, tok::kX), "0.52631578947");
  EXPECT_EQ(var_text(ram, tok::kY), "0.47619047619");
  EXPECT_EQ(lcd(ram), picture(ram)) << "cursor and read-out gone after ENTER";
}

}  // namespace
