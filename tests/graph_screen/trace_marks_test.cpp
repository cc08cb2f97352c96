// The trace over the functions and points that are easy to get wrong: Y4 alone, points on the
// bottom and top rows, undefined points, a parametric range of one T value; and the cursor's
// marks on every edge of the screen, clipped there.
#include <cstdlib>

#include "core/graph/graph_state.h"
#include "graph_keys.h"

using namespace graphkeys;

namespace {

namespace gs = vexa::graph_state;

int cursor_x(const Bytes& ram) { return ram[ram::kGraphCursorX]; }
int cursor_y(const Bytes& ram) { return ram[ram::kGraphCursorY]; }
int state(const Bytes& ram) { return ram[ram::kGraphState]; }
int traced(const Bytes& ram) { return ram[ram::kPlotFunction]; }

// Y= with Y1-Y3 left empty: DOWN three times to Y4.
std::string y4(const std::string& keys) { return kYEquals + times(kDown, 3) + keys; }

// The read-out takes the LCD's bottom six rows.
constexpr int kAboveReadout = 6;

// The pixels the LCD shows beyond the picture within two pixels of the cursor and above the
// read-out: the cursor's marks.
Pixels marks(const Bytes& ram) {
  Pixels out;
  const Pixels p = picture(ram);
  const int cx = cursor_x(ram), cy = cursor_y(ram);
  for (const Pixel& q : lcd(ram))
    if (!p.count(q) && std::abs(q.first - cx) <= 2 && std::abs(q.second - cy) <= 2 &&
        q.second >= kAboveReadout)
      out.insert(q);
  return out;
}

TEST(TraceFunctions, Y4AloneIsTraced) {
  Bytes ram = run(y4(kXT) + kTrace);
  EXPECT_EQ(traced(ram), 3);
  EXPECT_EQ(state(ram), gs::kTrace);
  EXPECT_EQ(cursor_x(ram), 48);
  EXPECT_EQ(var_text(ram, tok::kY), "0.10526315789");
  // UP and DOWN stay on it, as the only function selected.
  Bytes moved = run(y4(kXT) + kTrace + kDown + kRight + kUp);
  EXPECT_EQ(traced(moved), 3);
  EXPECT_EQ(var_text(moved, tok::kY), "0.31578947368");
  // With Y1 too, DOWN from Y1 goes to Y4 and DOWN again wraps round to Y1.
  const std::string y1_and_y4 = kYEquals + "5" + times(kDown, 3) + kXT;
  EXPECT_EQ(traced(run(y1_and_y4 + kTrace)), 0);
  EXPECT_EQ(traced(run(y1_and_y4 + kTrace + kDown)), 3);
  EXPECT_EQ(traced(run(y1_and_y4 + kTrace + kDown + kDown)), 0);
  EXPECT_EQ(traced(run(y1_and_y4 + kTrace + kUp)), 3);
}

TEST(TraceFunctions, PointsOnTheBottomAndTopRowsAreOnTheScreen) {
  struct Case {
    const char* function;
    int row;
  };
  const Case cases[] = {{"{key (-)}10", 0}, {"10", 63}, {"{key (-)}9.9", 0}, {"9.9", 63}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    Bytes ram = run(kYEquals + c.function + kTrace);
    EXPECT_EQ(cursor_x(ram), 48);
    EXPECT_EQ(cursor_y(ram), c.row);
    EXPECT_EQ(state(ram), gs::kTrace) << "a point inside gets the trace mark";
    // The mark's pixels beside the cursor on its row.
    EXPECT_TRUE(lcd(ram).count({47, c.row}));
    EXPECT_TRUE(lcd(ram).count({49, c.row}));
  }
}

TEST(TraceFunctions, AnUndefinedPointHasNoMark) {
  struct Case {
    const char* what;
    std::string function;
  };
  const Case cases[] = {
      {"undefined everywhere", "1/(" + kXT + "-" + kXT + ")"},
      {"undefined left of 1", "{key 2nd}{key X^2}(" + kXT + "-1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes ram = run(kYEquals + c.function + kTrace);
    EXPECT_EQ(cursor_x(ram), 48);
    EXPECT_EQ(cursor_y(ram), 32);
    EXPECT_EQ(state(ram), gs::kNone);
    EXPECT_EQ(readout_right(ram), "Y=");
    EXPECT_TRUE(marks(ram).empty());
  }
  // Stepping on to a defined point brings the mark back.
  Bytes defined = run(kYEquals + "{key 2nd}{key X^2}(" + kXT + "-1)" + kTrace + times(kRight, 10));
  EXPECT_EQ(state(defined), gs::kTrace);
  EXPECT_EQ(var_text(defined, tok::kX), "2.21052631579");  // -10 + 58 / 4.75
}

TEST(TraceFunctions, AParametricRangeOfOneTValueStartsAtIt) {
  // Tmin 1, Tmax 2, Tstep 5: the one T value is 1.
  const std::string param = kMode + times(kDown, 3) + kRight + kEnter;
  const std::string one_t = kRange + "1" + kEnter + "2" + kEnter + "5" + kEnter;
  Bytes ram = run(param + one_t + kYEquals + kXT + kEnter + "3" + kTrace);
  EXPECT_EQ(ram[ram::kPlotStep], 0);
  EXPECT_EQ(ram[ram::kPlotStep + 1], 0);
  EXPECT_EQ(var_text(ram, tok::kT), "1");
  EXPECT_EQ(var_text(ram, tok::kX), "1");
  EXPECT_EQ(var_text(ram, tok::kY), "3");
  EXPECT_EQ(state(ram), gs::kTrace);
  // RIGHT and LEFT have nowhere to go.
  Bytes moved = run(param + one_t + kYEquals + kXT + kEnter + "3" + kTrace + kRight + kLeft);
  EXPECT_EQ(var_text(moved, tok::kT), "1");
}

// The free cursor's cross reaches 2 pixels from the cursor: at an edge the part beyond it is
// not drawn anywhere, so the mode flags after the LCD (the polar read-out among them) stay as
// in a run with the cursor inside.
TEST(CursorMarks, AreClippedAtEveryEdge) {
  struct Case {
    const char* where;
    std::string keys;
    int x, y;
  };
  const Case cases[] = {
      {"bottom left", times(kLeft, 48) + times(kDown, 32), 0, 0},
      {"bottom right", times(kRight, 47) + times(kDown, 32), 95, 0},
      {"top left", times(kLeft, 48) + times(kUp, 31), 0, 63},
      {"top right", times(kRight, 47) + times(kUp, 31), 95, 63},
      {"bottom row", times(kDown, 32), 48, 0},
      {"top row", times(kUp, 31), 48, 63},
      {"next to the bottom", times(kDown, 31), 48, 1},
      {"next to the right", times(kRight, 46), 94, 32},
  };
  const Bytes inside = run(kGraph + kRight + kUp);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Bytes ram = run(kGraph + c.keys);
    ASSERT_EQ(cursor_x(ram), c.x);
    ASSERT_EQ(cursor_y(ram), c.y);
    Pixels expected;
    for (Pixel d : {Pixel{1, 0}, Pixel{2, 0}, Pixel{-1, 0}, Pixel{-2, 0}, Pixel{0, 1}, Pixel{0, 2},
                    Pixel{0, -1}, Pixel{0, -2}}) {
      const int x = c.x + d.first, y = c.y + d.second;
      if (x >= 0 && x < 96 && y >= 0 && y < 64 && !picture(ram).count({x, y}))
        expected.insert({x, y});
    }
    const Pixels shown_all = lcd(ram);
    for (const Pixel& q : expected) EXPECT_TRUE(shown_all.count(q)) << q.first << "," << q.second;
    Pixels shown = marks(ram);
    shown.erase({c.x, c.y});  // the blinking centre, shown or not
    Pixels expected_above;
    for (const Pixel& q : expected)
      if (q.second >= kAboveReadout) expected_above.insert(q);
    EXPECT_EQ(shown, expected_above);
    EXPECT_EQ(picture(ram), standard_axes());
    // The byte before the flags and the mode flag bytes 0-3.
    for (int off = ram::kReserved0300; off < ram::kFlags + 4; ++off)
      EXPECT_EQ(ram[off], inside[off]) << "RAM 0x" << std::hex << off;
    EXPECT_FALSE(flag(ram, vexa::flags::kPolar.byte, vexa::flags::kPolar.bit))
        << "no polar read-out";
  }
}

}  // namespace
