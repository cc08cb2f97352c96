// What a redraw and a pan plot, and what they leave alone: the columns a pan brings in drawn as
// a redraw of the moved range draws them, each parametric pair plotted from its own texts,
// every stored value kept, and the tags of the last graph's reads started afresh.
#include <algorithm>
#include <string>
#include <vector>

#include "core/access/core_entry.h"
#include "core/graph/function_value.h"
#include "core/graph/pixels.h"
#include "core/graph/redraw.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

int redraw() {
  return error_of([] { graph_redraw(); });
}
int pan(bool right) {
  return error_of([right] { graph_pan(right); });
}

Pixels columns(const Pixels& p, int first, int last) {
  Pixels out;
  for (const Pixel& q : p)
    if (q.first >= first && q.first <= last) out.insert(q);
  return out;
}

// ---- Pans ----

struct PanCase {
  const char* what;
  bool right;
  const char* xres;
  std::vector<std::string> functions;  // Y1-Y4
  std::vector<int> selected;
};

// After a pan the picture must be the one a redraw of the moved range gives: the pan keeps
// the last graph's scale, and with the standard range Xmax - Xmin stays 20, so both plot the
// same x at every column. The columns the pan cleared (86-95 or 0-9) hold what the pan drew.
TEST_F(GraphTest, APanDrawsTheNewColumnsAsARedrawOfTheMovedRange) {
  const PanCase cases[] = {
      {"right, Y1 and Y2", true, "1", {"X/4+5", "~X/4-5"}, {0, 1}},
      {"left, Y1 and Y2", false, "1", {"X/4+5", "~X/4-5"}, {0, 1}},
      {"right, Y3 and Y4 only", true, "1", {"", "", "X/3", "6"}, {2, 3}},
      {"left, Y4 only", false, "1", {"", "", "", "X/3-2"}, {3}},
      // Xres 3: the new part starts at the last column step the old picture kept (84), so its
      // first segment joins the old line across the cleared columns.
      {"right, Xres 3", true, "3", {"X/4+5", "X{^2}/8-6"}, {0, 1}},
      {"left, Xres 3", false, "3", {"X/4+5", "X{^2}/8-6"}, {0, 1}},
      {"right, Xres 2, a steep line", true, "2", {"2X-12"}, {0}},
  };
  for (const PanCase& c : cases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    set_range({"-10", "10", "0", "-10", "10", "0"});  // no ticks
    set_real(ram::kXres, c.xres);
    set_functions(c.functions);
    std::memset(g_ram + ram::kFunctionSelected, 0, ram::kFunctionCount);
    for (int n : c.selected) g_ram[ram::kFunctionSelected + n] = 1;
    ASSERT_EQ(redraw(), 0);
    const Pixels old = picture_pixels();
    ASSERT_EQ(pan(c.right), 0);
    EXPECT_FALSE(flag(flags::kGraphDirty));
    const Pixels panned = picture_pixels();
    EXPECT_EQ(lcd_pixels(), panned);
    // The old picture moved one byte, up to where the new part starts: its first column step
    // at or before the cleared columns (a right pan), its last one at or after them (left).
    const int xres = std::stoi(c.xres);
    const int kept_first = c.right ? 0 : (9 + xres) / xres * xres + 1;
    const int kept_last = c.right ? 85 / xres * xres - 1 : 95;
    Pixels moved;
    for (const Pixel& q : old) moved.insert({q.first + (c.right ? -8 : 8), q.second});
    EXPECT_EQ(columns(panned, kept_first, kept_last), columns(moved, kept_first, kept_last));

    set_flag(flags::kGraphDirty);
    ASSERT_EQ(redraw(), 0);
    const Pixels fresh = picture_pixels();
    const int first = c.right ? 86 : 0, last = c.right ? 95 : 9;
    ASSERT_FALSE(columns(fresh, first, last).empty());
    EXPECT_EQ(columns(panned, first, last), columns(fresh, first, last));
  }
}

// ---- Parametric pairs ----

class PairTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    set_flag(flags::kParam);
    set_range({"-10", "10", "0", "-10", "10", "0"});
    set_t_range("0", "6.283185307", ".1308996939");
  }
  // The picture of the pair texts given, drawn as pair 1 alone.
  Pixels as_first_pair(const std::string& x, const std::string& y) {
    set_functions({"", "", "", "", x, y});
    select_functions({kFirstParamFunction});
    set_flag(flags::kGraphDirty);
    EXPECT_EQ(redraw(), 0);
    return picture_pixels();
  }
};

// Y1-Y4 and the other pairs hold curves of their own, so a pair plotted from the wrong texts
// shows. Sequential plotting: the picture of several pairs is the union of their pictures.
TEST_F(PairTest, EachPairIsPlottedFromItsOwnTexts) {
  const Pixels circle = as_first_pair("3{cos}T", "3{sin}T");
  const Pixels line = as_first_pair("T", "~5");
  const Pixels wave = as_first_pair("~8", "{sin}T+6");
  ASSERT_NE(circle, line);
  ASSERT_NE(line, wave);
  const std::vector<std::string> all = {
      "5",       "~5",      "X", "2",  // Y1-Y4, never plotted here
      "3{cos}T", "3{sin}T", "T", "~5", "~8", "{sin}T+6"};
  struct Case {
    std::vector<int> selected;
    Pixels expected;
  };
  Pixels both = line;
  both |= wave;
  Pixels three = both;
  three |= circle;
  const Case cases[] = {
      {{6}, line},
      {{8}, wave},
      {{6, 8}, both},
      {{4, 6, 8}, three},
      {{0, 1, 2, 3, 5, 7, 9}, columns(line, 0, -1)},  // only Y components and Y1-Y4: nothing
  };
  for (const Case& c : cases) {
    set_functions(all);
    std::memset(g_ram + ram::kFunctionSelected, 0, ram::kFunctionCount);
    for (int n : c.selected) g_ram[ram::kFunctionSelected + n] = 1;
    set_flag(flags::kGraphDirty);
    ASSERT_EQ(redraw(), 0);
    Pixels expected = c.expected;
    expected |= row(32);  // the axes
    expected |= column(48);
    EXPECT_EQ(picture_pixels(), expected)
        << "selected " << c.selected.front() << " .. " << c.selected.back();
  }
}

// ---- What a redraw leaves alone ----

// The last byte of every stored real a graph can read: its low nibble holds the tags.
std::vector<int> tag_bytes() {
  std::vector<int> out;
  for (int i = 0; i < ram::kLetterVarCount; ++i)
    out.push_back(ram::kLetterVars + ram::kRealSize * i + 7);
  for (int i = 0; i < ram::kRangeVarCount + 2; ++i)
    out.push_back(ram::kRangeVars + ram::kRealSize * i + 7);
  for (int m = 0; m < ram::kMatrixCount; ++m)
    for (int r = 1; r <= ram::kMatrixMaxDim; ++r)
      for (int c = 1; c <= ram::kMatrixMaxDim; ++c)
        out.push_back(ram::matrix_element(ram::matrix_record(m), r, c) + 7);
  for (int i = 0; i < ram::kStatResultCount; ++i)
    out.push_back(ram::kStatResults + ram::kRealSize * i + 7);
  out.push_back(ram::kDimX + 7);
  return out;
}

// A redraw may set and clear read tags and give X and Y the plotted values; every other byte
// of the variables, the matrices, the histogram's bounds, the statistics results, Dim{x} and
// the random seed stays.
TEST_F(GraphTest, ARedrawChangesNoStoredValue) {
  install_core_modules();  // Y1 reads a matrix element
  // 3.333333333333 everywhere: every nibble has bit 1 set, so a tag cleared in the wrong byte
  // changes a digit.
  for (int i = 0; i < ram::kLetterVarCount; ++i)
    set_real(ram::kLetterVars + ram::kRealSize * i, "3.333333333333");
  for (int m = 0; m < ram::kMatrixCount; ++m) {
    const int rec = ram::matrix_record(m);
    g_ram[rec + ram::kMatrixRows] = 3;
    g_ram[rec + ram::kMatrixCols] = 3;
    for (int r = 1; r <= ram::kMatrixMaxDim; ++r)
      for (int c = 1; c <= ram::kMatrixMaxDim; ++c)
        set_real(ram::matrix_element(rec, r, c), "3.333333333333");
  }
  for (int i = 0; i < ram::kStatResultCount; ++i)
    set_real(ram::kStatResults + ram::kRealSize * i, "3.333333333333");
  set_real(ram::kDimX, "0");
  // The last histogram's bounds, kept after the matrices for the next one.
  for (int off : {ram::kHistLeft, ram::kHistRight, ram::kHistHeight, ram::kHistZero})
    set_real(off, "3.333333333333");
  std::memset(g_ram + ram::kStatModel, 0x33, 1);
  std::memset(g_ram + ram::kRandSeed1, 0x33, ram::kNDerivNesting - ram::kRandSeed1);
  set_range({"-10", "10", "1", "-10", "10", "1"});
  set_functions({"A{sin}X+[A](2,2)", "{DimX}", "", "X"});
  select_functions({0, 1, 3});

  uint8_t before[sizeof g_ram];
  std::memcpy(before, g_ram, sizeof g_ram);
  ASSERT_EQ(redraw(), 0);
  std::vector<uint8_t> mask(ram::kImageSize, 0xFF);
  for (int off : tag_bytes()) mask[off] = static_cast<uint8_t>(~ram::kTagGraphRead);
  const int x = ram::letter_var(tok::kX), y = ram::letter_var(tok::kY);
  for (int off = ram::kLetterVars; off < ram::kNDerivNesting; ++off) {
    if ((off >= x && off < x + ram::kRealSize) || (off >= y && off < y + ram::kRealSize)) continue;
    if (off >= ram::kResultArea && off < ram::kResultArea + ram::kResultAreaSize)
      continue;                                                 // scratch
    if (off >= ram::kAns && off < ram::kStatResults) continue;  // Ans
    EXPECT_EQ(before[off] & mask[off], g_ram[off] & mask[off]) << "offset 0x" << std::hex << off;
  }
  EXPECT_TRUE(read_tag(ram::matrix_element(ram::kMatrixA, 2, 2))) << "what Y1 read is tagged";
  EXPECT_TRUE(read_tag(ram::kDimX));
}

// Tags left by an earlier graph (here set on every element, whatever the dimensions) are
// cleared before the next redraw tags what it reads; a store into something that graph did not
// read then leaves it current.
TEST_F(GraphTest, ARedrawStartsWithNothingTagged) {
  install_core_modules();
  set_functions({"X+[B](1,1)"});
  select_functions({0});
  for (int m = 0; m < ram::kMatrixCount; ++m) {
    g_ram[ram::matrix_record(m) + ram::kMatrixRows] = ram::kMatrixMaxDim;
    g_ram[ram::matrix_record(m) + ram::kMatrixCols] = ram::kMatrixMaxDim;
  }
  for (int off : tag_bytes()) g_ram[off] |= ram::kTagGraphRead;
  ASSERT_EQ(redraw(), 0);
  for (int m = 0; m < ram::kMatrixCount; ++m) {
    for (int r = 1; r <= ram::kMatrixMaxDim; ++r) {
      for (int c = 1; c <= ram::kMatrixMaxDim; ++c) {
        const bool read = m == 1 && r == 1 && c == 1;
        EXPECT_EQ(read_tag(ram::matrix_element(ram::matrix_record(m), r, c)), read)
            << m << " " << r << "," << c;
      }
    }
  }
  for (int i = 0; i < ram::kStatResultCount; ++i)
    EXPECT_FALSE(read_tag(ram::kStatResults + ram::kRealSize * i)) << i;
  EXPECT_FALSE(read_tag(ram::kDimX));
  for (uint8_t t : {tok::kA, tok::kZ, tok::kTheta}) EXPECT_FALSE(read_tag(var(t))) << int{t};

  struct Store {
    const char* entry;
    bool dirty;
  };
  const Store stores[] = {
      {"7{->}[A](6,6)", false}, {"7{->}[C](6,6)", false}, {"7{->}[B](6,6)", false},
      {"7{->}[B](2,1)", false}, {"7{->}A", false},        {"7{->}[B](1,1)", true},
  };
  uint8_t image[sizeof g_ram];
  std::memcpy(image, g_ram, sizeof g_ram);
  for (const Store& s : stores) {
    std::memcpy(g_ram, image, sizeof g_ram);
    ASSERT_EQ(evaltest::run(s.entry), 0) << s.entry;
    EXPECT_EQ(flag(flags::kGraphDirty), s.dirty) << s.entry;
  }
  // Dim{x} as the statistics editor stores it.
  std::memcpy(g_ram, image, sizeof g_ram);
  set_real(W1, "7");
  store_variable(tok::kDimX);
  EXPECT_FALSE(flag(flags::kGraphDirty)) << "Dim{x} stored";
}

}  // namespace
}  // namespace graphtest
