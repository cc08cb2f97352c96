// The headless PC in process: the pictures its output commands write (every LCD pixel; each
// text cell in the 8x8 font with its two colours as greys), its virtual clock and the mouse
// driver's reset.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/memory/ram.h"
#include "hosts/headless/headless_pc.h"
#include "pc/text_font.h"
#include "../support/png_reading.h"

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
