// The small-font read-out: what it may write (the bottom rows of the LCD, the work registers,
// R and theta when it converts), and X= and Y= when the polar conversion fails.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/graph/readout.h"
#include "core/real/format.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

std::vector<uint8_t> image() { return {g_ram, g_ram + sizeof g_ram}; }

constexpr int kReadoutTop = 52;  // pixel rows 52-63 from the top: T above, X and Y below

bool in_work_registers(int off) { return off >= ram::kW1 && off < ram::kW5 + ram::kWorkRegSize; }
bool in_readout_rows(int off) {
  return off >= ram::kLcd + ram::kLcdRowBytes * kReadoutTop && off < ram::kLcdSize;
}
bool in_real(int off, uint8_t token) {
  return off >= var(token) && off < var(token) + ram::kRealSize;
}

class ReadoutTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    set_real(var(tok::kX), "0.52631578947");
    set_real(var(tok::kY), "-3.1746031746");
    set_real(var(tok::kT), "1.5");
    set_real(var(tok::kR), "7");
    set_real(var(tok::kTheta), "8");
    // The graph read X and Y: their tags stay as they are (the image comparison sees them).
    g_ram[var(tok::kX) + 7] |= ram::kTagGraphRead;
    g_ram[var(tok::kY) + 7] |= ram::kTagGraphRead;
  }
};

TEST_F(ReadoutTest, WritesOnlyTheBottomRowsOfTheLcdAndTheWorkRegisters) {
  struct Case {
    const char* what;
    bool polar, parametric_trace;
  };
  const Case cases[] = {
      {"X and Y", false, false}, {"R and theta", true, false}, {"T, X and Y", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    put_flag(flags::kPolar, c.polar);
    put_flag(flags::kParam, c.parametric_trace);
    put_flag(flags::kTraceActive, c.parametric_trace);
    const std::vector<uint8_t> before = image();
    show_readout();
    const std::vector<uint8_t> after = image();
    EXPECT_NE(after, before) << "something is drawn";
    for (int off = 0; off < ram::kImageSize; ++off) {
      if (in_readout_rows(off) || in_work_registers(off)) continue;
      // The flag that says which half of an LCD byte the next small character takes.
      if (off == ram::kFlags + flags::kSmallFontHalf.byte) continue;
      if (c.polar && (in_real(off, tok::kR) || in_real(off, tok::kTheta))) continue;
      EXPECT_EQ(after[off], before[off]) << "RAM 0x" << std::hex << off;
    }
    if (c.polar) {
      EXPECT_EQ(text_of(var(tok::kR)), "3.21793623716");  // sqrt(X^2 + Y^2) to 13 digits
    }
  }
}

// T= only while a parametric trace is active: the free cursor in parametric mode and a trace
// of a function leave the rows above X= and Y= alone.
TEST_F(ReadoutTest, TShowsOnlyInAParametricTrace) {
  struct Case {
    bool parametric, trace, t_shown;
  };
  const Case cases[] = {
      {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "parametric " << c.parametric << ", trace " << c.trace);
    SetUp();
    put_flag(flags::kParam, c.parametric);
    put_flag(flags::kTraceActive, c.trace);
    const std::vector<uint8_t> before = image();
    show_readout();
    const int t_rows = ram::kLcd + ram::kLcdRowBytes * kReadoutTop,
              x_rows = t_rows + ram::kLcdRowBytes * 6;
    EXPECT_EQ(!std::equal(before.begin() + t_rows, before.begin() + x_rows, g_ram + t_rows),
              c.t_shown);
    EXPECT_FALSE(
        std::equal(before.begin() + x_rows, before.begin() + ram::kLcdSize, g_ram + x_rows))
        << "X= and Y= are drawn";
  }
}

// Polar mode shows R= and theta= only when the conversion can be made and means something:
// not when the last graph read R or theta (their values are the graph's), not when X or Y is
// undefined, not when R>P( fails. Then the read-out is the rectangular one and R and theta stay.
TEST_F(ReadoutTest, PolarFallsBackToXAndY) {
  struct Case {
    const char* what;
    void (*prepare)();
  };
  const Case cases[] = {
      {"R = 1.27E100 is too large: R>P( fails",
       [] {
         set_real(var(tok::kX), "9E99");
         set_real(var(tok::kY), "9E99");
       }},
      {"the graph read R", [] { g_ram[var(tok::kR) + 7] |= ram::kTagGraphRead; }},
      {"the graph read theta", [] { g_ram[var(tok::kTheta) + 7] |= ram::kTagGraphRead; }},
      {"X undefined", [] { g_ram[var(tok::kX) + 7] |= ram::kTagUndefined; }},
      {"Y undefined", [] { g_ram[var(tok::kY) + 7] |= ram::kTagUndefined; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.prepare();
    show_readout();
    const std::vector<uint8_t> rectangular = image();
    SetUp();
    c.prepare();
    set_flag(flags::kPolar);
    show_readout();
    EXPECT_TRUE(std::memcmp(g_ram + ram::kLcd, rectangular.data() + ram::kLcd, ram::kLcdSize) == 0)
        << "the X= and Y= read-out";
    EXPECT_EQ(text_of(var(tok::kR)), "7");
    EXPECT_EQ(text_of(var(tok::kTheta)), "8");
  }
}

// The read-out shows up to 8 digits whatever the display settings (Fix 2, Sci) say.
TEST_F(ReadoutTest, TheDisplaySettingsDoNotApply) {
  show_readout();
  const std::vector<uint8_t> plain = image();
  SetUp();
  set_ram_byte(ram::kNotation, numfmt::kSci);
  set_ram_byte(ram::kDecimals, 2);
  show_readout();
  EXPECT_TRUE(std::memcmp(g_ram + ram::kLcd, plain.data() + ram::kLcd, ram::kLcdSize) == 0);
}

}  // namespace
}  // namespace graphtest
