// The drawing and screen commands as statements of a text (a program's lines, separated by
// line breaks): DispGraph, DispHome, ClrHome and ClrDraw with the graph shown, the statement
// start rule, the home screen kept while the graph is shown.
#include <string>
#include <vector>

#include "core/access/core_entry.h"
#include "core/base/contexts.h"
#include "core/display/lcd_text.h"
#include "core/eval/variables.h"
#include "core/graph/redraw.h"
#include "core/memory/ram_map.h"
#include "graph_fixture.h"
#include "support/lcd_reading.h"

namespace graphtest {
namespace {

class StatementCommands : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    install_core_modules();
    // A home screen with some text on it.
    set_flag_byte(flags::kDisplayFlagByte, 0);
    set_flag(flags::kShadowOn);
    set_flag(flags::kScrollAllowed);
    lcd_home_clear();
    for (int i = 0; i < 3; ++i) lcd_put_char(static_cast<uint8_t>(ch::kLetterA + i));
    text_lcd_ = lcd_bytes();
  }

  // Evaluates the tokens; 0 or the error raised.
  static int run_tokens(const std::vector<uint8_t>& t) {
    int end = evaltest::put_entry(t);
    return error_of([&] { evaluate_text(ram::kEntryLine, end); });
  }

  static std::vector<uint8_t> lcd_bytes() { return {g_ram + ram::kLcd, g_ram + ram::kLcd + ram::kLcdSize}; }
  static std::vector<uint8_t> image() { return {g_ram, g_ram + sizeof g_ram}; }

  std::vector<uint8_t> text_lcd_;
};

constexpr uint8_t kBreakLine = tok::kLineBreak;

TEST_F(StatementCommands, DispGraphShowsTheGraphAndKeepsTheHomeScreen) {
  ASSERT_EQ(run_tokens({tok::kDispGraph}), 0);
  EXPECT_TRUE(flag(flags::kLcdShowsGraph));
  EXPECT_FALSE(flag(flags::kShadowOn)) << "text output leaves the shadow alone";
  EXPECT_FALSE(flag(flags::kGraphDirty));
  EXPECT_TRUE(flag(flags::kBusy)) << "the busy mark shows while the statements run";
  Pixels shown = lcd_pixels();
  for (int x = 92; x < 96; ++x)
    for (int y = 60; y < 64; ++y) EXPECT_TRUE(shown.count({x, y}));
  for (const Pixel& p : picture_pixels()) EXPECT_TRUE(shown.count(p));
  // The kept home screen: the shadow with "ABC" and the cursor after it.
  EXPECT_EQ(g_ram[ram::kHomeSavedShadow], ch::kLetterA);
  EXPECT_EQ(g_ram[ram::kHomeSavedShadow + 2], ch::kLetterA + 2);
  EXPECT_EQ(ram_word(ram::kHomeSavedShadow + 128), 0x0300) << "row 0, column 3";
}

TEST_F(StatementCommands, DispHomeAndClrHomeBringTheTextScreenBack) {
  ASSERT_EQ(run_tokens({tok::kDispGraph, kBreakLine, tok::kDispHome}), 0);
  EXPECT_FALSE(flag(flags::kLcdShowsGraph));
  EXPECT_EQ(flag_byte(flags::kDisplayFlagByte),
            (1u << flags::kShadowOn.bit) | (1u << flags::kScrollAllowed.bit));
  // The text again, with the busy mark: the statements are still running.
  std::vector<uint8_t> busy_text = text_lcd_;
  for (int row = 0; row < 4; ++row) busy_text[ram::kLcdRowBytes * row + ram::kLcdRowBytes - 1] |= 0x0F;
  EXPECT_EQ(lcd_bytes(), busy_text);
  EXPECT_EQ(lcd_row(), 0);
  EXPECT_EQ(lcd_col(), 3);

  ASSERT_EQ(run_tokens({tok::kDispGraph, kBreakLine, tok::kClrHome}), 0);
  EXPECT_FALSE(flag(flags::kLcdShowsGraph));
  EXPECT_EQ(lcd_pixels(), Pixels{});
  EXPECT_EQ(lcd_shadow(0, 0), ch::kBlank);
  EXPECT_EQ(lcd_cursor_word(), 0);
}

TEST_F(StatementCommands, DispHomeOnTheTextScreenChangesNothing) {
  std::vector<uint8_t> before = image();
  ASSERT_EQ(run_tokens({tok::kDispHome}), 0);
  EXPECT_EQ(lcd_bytes(), text_lcd_);
  EXPECT_TRUE(flag(flags::kShadowOn));
  EXPECT_FALSE(flag(flags::kLcdShowsGraph));
}

TEST_F(StatementCommands, ClrDrawRedrawsAtOnceWhenTheGraphIsShown) {
  // Line(0, 5, 5, 5) after DispGraph draws row 47; ClrDraw then redraws: only the axes are left.
  std::vector<uint8_t> line = {tok::kLine, tok::kDigit0, tok::kComma, tok::kDigit5, tok::kComma,
                               tok::kDigit5, tok::kComma, tok::kDigit5, tok::kCloseParen};
  std::vector<uint8_t> text = {tok::kDispGraph, kBreakLine};
  text.insert(text.end(), line.begin(), line.end());
  ASSERT_EQ(run_tokens(text), 0);
  Pixels with_line = picture_pixels();
  EXPECT_EQ(columns_in_row(with_line, 47).size(), 24u) << "columns 48-71";
  text.push_back(kBreakLine);
  text.push_back(tok::kClrDraw);
  ASSERT_EQ(run_tokens(text), 0);
  EXPECT_FALSE(flag(flags::kGraphDirty));
  EXPECT_EQ(columns_in_row(picture_pixels(), 47), (std::vector<int>{48, 49})) << "the y axis and its tick";
}

TEST_F(StatementCommands, EachCommandMustStartItsStatement) {
  struct Case {
    std::vector<uint8_t> text;
    int error;
  };
  const Case cases[] = {
      {{tok::kDigit1, kBreakLine, tok::kDispGraph}, 0},
      {{tok::kDigit1, tok::kPlus, tok::kDispGraph}, err::kSyntax},
      {{tok::kDispGraph, tok::kDigit1}, err::kSyntax},
      {{tok::kClrDraw, tok::kPlus}, err::kSyntax},
      {{tok::kDigit2, tok::kClrHome}, err::kSyntax},
      {{tok::kPtOn, tok::kDigit1, tok::kComma, tok::kDigit1, tok::kCloseParen, kBreakLine, tok::kDigit7}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(run_tokens(c.text), c.error) << int{c.text[0]} << " " << int{c.text[1]};
  }
}

TEST_F(StatementCommands, AnEvaluatedArgumentMayHoldItsOwnParenthesesAndLists) {
  // PT-On(Round(1.4, 0), (1 + 2) - 2): the point (1, 1), pixel (52, 35).
  std::vector<uint8_t> text = {tok::kPtOn,      tok::kRound,  tok::kDigit1, tok::kPoint,  tok::kDigit4,
                               tok::kComma,     tok::kDigit0, tok::kCloseParen, tok::kComma, tok::kOpenParen,
                               tok::kDigit1,    tok::kPlus,   tok::kDigit2, tok::kCloseParen, tok::kMinus,
                               tok::kDigit2,    tok::kCloseParen};
  ASSERT_EQ(run_tokens(text), 0);
  EXPECT_TRUE(picture_pixel(52, 35));
  // The evaluated arguments are in the argument buffer, the last first.
  EXPECT_EQ(evaltest::text_of(ram::kArgumentBuffer), "1");
}

// Every evaluated argument lands in the buffer, the last one first, and nothing around the
// four values is written: not before the buffer (the menus' copies lie there), not after them
// (the Shade( bounds).
TEST_F(StatementCommands, TheArgumentBufferHoldsEveryValueTheLastFirst) {
  // Line(1, 2, 3, 4)
  const std::vector<uint8_t> text = {tok::kLine,   tok::kDigit1, tok::kComma,
                                     tok::kDigit2, tok::kComma,  tok::kDigit3,
                                     tok::kComma,  tok::kDigit4, tok::kCloseParen};
  const std::vector<uint8_t> before = image();
  ASSERT_EQ(run_tokens(text), 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(evaltest::text_of(ram::kArgumentBuffer + ram::kRealSize * i), std::to_string(4 - i));
  }
  const int first = ram::kArgumentBuffer, last = ram::kArgumentBuffer + 4 * ram::kRealSize;
  for (int off = first - 8 * ram::kRealSize; off < last + 8 * ram::kRealSize; ++off) {
    if (off >= first && off < last) continue;
    EXPECT_EQ(g_ram[off], before[static_cast<size_t>(off)]) << "RAM 0x" << std::hex << off;
  }
}

// 2+sqrt X is undefined left of the y axis: each such point ends in err::kNegativeRoot with 2 and +
// still pending. Drawn for a command (not on the graph screen, where every point starts on empty
// stacks) those must not pile up on the evaluator's stacks, where a dozen overflowed them
// (err::kStackOverflow): the picture is the one the graph screen draws, and the stacks end empty.
TEST_F(StatementCommands, UndefinedPointsLeaveNothingOnTheEvaluatorStacks) {
  set_functions({"2+{sqrt}X"});
  select_functions({0});
  set_ram_byte(ram::kContext, ctx::kGraph);
  ASSERT_EQ(error_of([] { graph_redraw(); }), 0);
  const Pixels graph_screen = picture_pixels();
  ASSERT_GT(graph_screen.size(), 150u) << "the axes and the right half of the curve";

  std::vector<uint8_t> draw_f = {tok::kDrawF};
  std::vector<uint8_t> curve = evaltest::tokens("2+{sqrt}X");
  draw_f.insert(draw_f.end(), curve.begin(), curve.end());
  std::vector<uint8_t> shade = {tok::kShade};
  shade.insert(shade.end(), curve.begin(), curve.end());
  for (uint8_t t : {tok::kComma, tok::kDigit9, tok::kCloseParen}) shade.push_back(t);
  struct Case {
    const char* what;
    std::vector<uint8_t> text;
    bool same_picture;
  };
  const Case cases[] = {
      {"DispGraph", {tok::kDispGraph}, true},
      {"DrawF over no functions", draw_f, true},
      {"Shade( up to 9", shade, false},
  };
  for (const Case& c : cases) {
    SetUp();
    set_functions({"2+{sqrt}X"});
    select_functions({c.text[0] == tok::kDispGraph ? 0 : 1});
    eval::mark_graph_dirty();
    EXPECT_EQ(run_tokens(c.text), 0) << c.what;
    EXPECT_EQ(g_ram[ram::kEvalValueCount], 0) << c.what;
    EXPECT_EQ(g_ram[ram::kEvalOperatorCount], 0) << c.what;
    if (c.same_picture) {
      EXPECT_EQ(picture_pixels(), graph_screen) << c.what;
    }
  }
}

// A drawing, plot or screen command in a Y= function is refused with err::kNotAllowed, whether the
// function is plotted (where the command would redraw the graph inside its own redraw, without end)
// or referenced from an expression; the other functions are not plotted afterwards either.
TEST_F(StatementCommands, DrawingCommandsAreRefusedInsideAFunction) {
  struct Case {
    bool parametric;
    std::vector<std::string> functions;
  };
  const std::vector<std::string> commands = {
      "{Scatter}",   "{Hist}",        "{xyLine}",     "{Line(}0,0,1,1)", "{PT-On(}0,0)", "{DrawF}X",
      "{Shade(}0,1)", "{ClrDraw}",    "{ClrHome}",    "{DispHome}",      "{DispGraph}",
  };
  std::vector<Case> cases;
  for (const std::string& c : commands) cases.push_back({false, {c}});
  cases.push_back({false, {"1+{Y2}", "{Scatter}"}});
  cases.push_back({true, {"", "", "", "", "{Line(}0,0,1,1)", "T"}});
  for (const Case& c : cases) {
    for (bool plotted : {true, false}) {
      SetUp();
      set_real(ram::stat_point_x(1), "1");
      set_real(ram::stat_point_y(1), "1");
      set_real(ram::kDimX, "1");
      put_flag(flags::kParam, c.parametric);
      set_functions(c.functions);
      int first = c.parametric ? 4 : 0;
      select_functions({first});
      eval::mark_graph_dirty();
      const std::string& text = c.functions[first];
      if (plotted) {
        EXPECT_EQ(run_tokens({tok::kDispGraph}), err::kNotAllowed) << text;
        EXPECT_TRUE(flag(flags::kGraphDirty)) << text;
        EXPECT_FALSE(flag(flags::kRedrawInProgress)) << text;
      } else {
        EXPECT_EQ(run_tokens({c.parametric ? tok::kX1t : tok::kY1}), err::kNotAllowed) << text;
      }
    }
  }
}

}  // namespace
}  // namespace graphtest
