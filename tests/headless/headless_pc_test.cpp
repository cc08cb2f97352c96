// The headless PC in process: the pictures its output commands write (every LCD pixel; each
// text cell in the 8x8 font with its two colours as greys), its virtual clock, the mouse
// driver's reset and the compute budget that breaks a computation by ON.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/memory/ram.h"
#include "hosts/headless/headless_pc.h"
#include "hosts/headless/run_headless.h"
#include "pc/text_font.h"
#include "shell/startup.h"
#include "support/case_name.h"
#include "support/png_reading.h"
#include "utilities/utility_screen.h"

using namespace vexa;
using vexa::test::png_grey;

namespace {

namespace fs = std::filesystem;

class HeadlessPcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    std::string templ = (fs::temp_directory_path() / "vexa-hpc-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    fs::current_path(dir_);
  }
  void TearDown() override {
    pc::set_pc(nullptr);
    fs::current_path(old_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::unique_ptr<headless::HeadlessPc> make(const std::string& script) {
    headless::HeadlessOptions options;
    std::string error;
    EXPECT_TRUE(headless::parse_script(script, &options.script, &error)) << error;
    return std::make_unique<headless::HeadlessPc>(std::move(options));
  }
  std::vector<uint8_t> read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_, old_;
};

// The grey of a CGA text colour: the luminance 0.299 R + 0.587 G + 0.114 B of its RGB (levels
// 0xAA for the colour bits and 0x55 more for intensity; colour 6 is brown, with green 0x55).
int cga_grey(int colour) {
  const int bright = colour & 8 ? 0x55 : 0;
  const int r = (colour & 4 ? 0xAA : 0) + bright;
  const int g = colour == 6 ? 0x55 : (colour & 2 ? 0xAA : 0) + bright;
  const int b = (colour & 1 ? 0xAA : 0) + bright;
  return static_cast<int>(std::lround(0.299 * r + 0.587 * g + 0.114 * b));
}

}  // namespace

TEST_F(HeadlessPcTest, LcdPictureHasEveryPixelOfTheLcdMemory) {
  auto pc = make("{lcd l.png}");
  std::memset(g_ram, 0, ram::kLcdSize);
  for (int i = 0; i < ram::kLcdSize; ++i) g_ram[i] = static_cast<uint8_t>(i * 37 + (i >> 3));
  g_ram[0] = 0x80;                   // the top left pixel
  g_ram[ram::kLcdSize - 1] = 0x01;   // the bottom right one
  pc->wait_for_event();
  const std::vector<uint8_t> grey = png_grey(read("l.png"), 96, 64);
  ASSERT_EQ(grey.size(), 96u * 64u);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) {
      const bool dark = g_ram[y * 12 + x / 8] & (0x80 >> (x % 8));
      ASSERT_EQ(grey[static_cast<size_t>(y) * 96 + x], dark ? 0 : 255) << x << "," << y;
    }
}

TEST_F(HeadlessPcTest, TextScreenPictureDrawsEachCellInItsTwoGreys) {
  auto pc = make("{screen t.png}");
  pc->set_video_mode(pc::VideoMode::kText);
  uint16_t* cells = pc->text_cells();
  // Every foreground on every background, with the blink bit set on some (it has no grey).
  for (int i = 0; i < pc::kTextCols * pc::kTextRows; ++i) {
    const int fg = i % 16, bg = (i / 16) % 8, blink = (i / 128) % 2;
    const uint8_t ch = static_cast<uint8_t>("A#\xDB\xB0g@"[i % 6]);
    cells[i] = static_cast<uint16_t>((blink << 15) | (bg << 12) | (fg << 8) | ch);
  }
  pc->wait_for_event();
  const std::vector<uint8_t> grey = png_grey(read("t.png"), 640, 200);
  ASSERT_EQ(grey.size(), 640u * 200u);
  for (int i = 0; i < pc::kTextCols * pc::kTextRows; ++i) {
    const int row = i / pc::kTextCols, col = i % pc::kTextCols;
    const uint8_t* glyph = text_glyph(static_cast<uint8_t>(cells[i] & 0xFF));
    const int fg = cga_grey((cells[i] >> 8) & 0x0F), bg = cga_grey((cells[i] >> 12) & 0x07);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const int expected = glyph[y] & (0x80 >> x) ? fg : bg;
        ASSERT_EQ(grey[static_cast<size_t>(row * 8 + y) * 640 + col * 8 + x], expected)
            << "cell " << row << "," << col << " pixel " << x << "," << y;
      }
  }
}

TEST_F(HeadlessPcTest, TheClockStartsAtTheNewYearOf2026AndRunsWithTheTicks) {
  auto pc = make("{wait 182}{wait 18200}");
  pc::DateTime t = pc->now();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 0);
  for (int i = 0; i < 182; ++i) pc->wait_for_event();  // 182 ticks: 10 seconds
  t = pc->now();
  EXPECT_EQ(t.minute * 60 + t.second, 10);
  for (int i = 0; i < 18200; ++i) pc->wait_for_event();  // 1000 seconds more
  t = pc->now();
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 16);
  EXPECT_EQ(t.second, 50);
}

// A reset driver lets the pointer reach every pixel of the screen until a program sets limits.
TEST_F(HeadlessPcTest, AResetMouseDriverHasTheWholeScreenAsItsLimits) {
  auto pc = make("");
  pc->mouse_set_x_limits(100, 200);
  pc->mouse_set_y_limits(50, 60);
  ASSERT_TRUE(pc->mouse_reset());
  for (auto [x, y] : {std::pair{0, 0}, std::pair{639, 199}, std::pair{-5, 300}}) {
    pc->mouse_set_position(x, y);
    int px = -1, py = -1, buttons = -1;
    pc->mouse_state(&px, &py, &buttons);
    EXPECT_EQ(px, std::min(std::max(x, 0), 639));
    EXPECT_EQ(py, std::min(std::max(y, 0), 199));
    EXPECT_EQ(buttons, 0);
  }
}

namespace {

// Program 1 typed in the editor from a cold start, then run from the home screen.
std::string run_program_one(const std::string& body) {
  return "{Enter}{Esc}{key PRGM}{key RIGHT}1{key DOWN}" + body + "{F6}{key CLEAR}{key PRGM}1=";
}

// A small non-negative integer as the calculator stores it: exponent byte, then BCD digits.
std::vector<uint8_t> stored_integer(int n) {
  std::vector<uint8_t> b(8, 0);
  const std::string digits = std::to_string(n);
  b[0] = static_cast<uint8_t>(0x80 + digits.size() - 1);
  for (size_t i = 0; i < digits.size(); ++i)
    b[1 + i / 2] |= static_cast<uint8_t>((digits[i] - '0') << (i % 2 == 0 ? 4 : 0));
  return b;
}

struct BudgetCase {
  const char* name;
  std::string keys;
  long budget;
  bool broken;  // the run ends with the break error recorded
  int a;        // the value of A at the end when not broken
};

// Lbl B : A+1->A : If A<300 : Goto B, after 0->A.
const std::string kCountTo300 =
    "0{key STO}A={key PRGM}1B=A+1{key STO}A={key PRGM}3A{F6}{key MATH}5300="
    "{key PRGM}2B";
// Lbl B : A+1->A : Pause : Goto B, after 0->A, then 40 ENTERs at the pauses.
const std::string kCountPauses =
    "0{key STO}A={key PRGM}1B=A+1{key STO}A={key PRGM}6={key PRGM}2B";

class ComputeBudget : public HeadlessPcTest, public ::testing::WithParamInterface<BudgetCase> {};

}  // namespace

// A computation that goes on without waiting for a key longer than the budget is broken by ON;
// the count starts again at every key wait, and without a budget nothing is broken.
TEST_P(ComputeBudget, BreaksOnlyAComputationThatOutrunsItWithoutAKeyWait) {
  const BudgetCase& c = GetParam();
  headless::HeadlessOptions options;
  std::string error;
  // The wait after the keys makes the script a user who waits for the program's end: a
  // script used up while the calculator computes breaks the computation.
  ASSERT_TRUE(headless::parse_script(c.keys + "{wait 1}", &options.script, &error)) << error;
  options.compute_budget = c.budget;
  const int status = headless::run_headless(std::move(options), [] {
    install_utility_screen();
    const char* argv[] = {"vexa", nullptr};
    return run_program(1, argv);
  });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ram_byte(ram::kLastError) == err::kBreak, c.broken);
  const std::vector<uint8_t> a(g_ram + ram::kLetterVars, g_ram + ram::kLetterVars + 8);
  if (c.broken)
    EXPECT_NE(a, stored_integer(300));
  else
    EXPECT_EQ(a, stored_integer(c.a));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeBudget,
    ::testing::Values(
        BudgetCase{"NoBudget", run_program_one(kCountTo300), 0, false, 300},
        BudgetCase{"LoopLongerThanTheBudget", run_program_one(kCountTo300), 300, true, 0},
        BudgetCase{"LoopWithinTheBudget", run_program_one(kCountTo300), 5000, false, 300},
        BudgetCase{"PausesRestartTheCount", run_program_one(kCountPauses) + std::string(40, '='),
                   100, false, 41}),
    vexa::test::kCaseName);
