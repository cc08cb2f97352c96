// The three screen prints through the utility screen of the vexa binary: their ESC/P bands
// decoded back into pictures and compared with what the run showed, and printer errors with
// the retry that prints the whole picture again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_support.h"
#include "shell/pc_screen.h"
#include "utilities_support.h"

namespace vexa::test {
namespace {

constexpr int kKeyboardItem = 21, kSmallItem = 22, kLargeItem = 23;
const std::string kSomeLcd = std::string(kStart) + "12+3=98765*4=";

// The bands of a bit-image print: each band's columns (empty for a band without dots), and the
// bytes after the last band.
struct Print {
  std::vector<std::vector<uint8_t>> bands;
  std::string end;
  bool well_formed = true;
};

Print decode(const std::string& bytes, size_t bands) {
  Print p;
  if (bytes.compare(0, 5, std::string("\x1b" "A\x08\r\n", 5)) != 0) p.well_formed = false;
  size_t at = 5;
  for (size_t b = 0; b < bands && p.well_formed && at < bytes.size(); ++b) {
    std::vector<uint8_t> cols;
    if (bytes.compare(at, 2, "\r\n") != 0) {
      if (bytes.compare(at, 10, std::string(8, ' ') + "\x1bL") != 0) {
        p.well_formed = false;
        break;
      }
      size_t n = static_cast<uint8_t>(bytes[at + 10]) | static_cast<size_t>(static_cast<uint8_t>(bytes[at + 11])) << 8;
      at += 12;
      cols.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + n));
      at += n;
    }
    if (bytes.compare(at, 2, "\r\n") != 0) p.well_formed = false;
    at += 2;
    p.bands.push_back(cols);
  }
  p.end = bytes.substr(std::min(at, bytes.size()));
  return p;
}

// A dot of a quarter-turned print: band x / 8, pin x % 8, the 4 columns of row y counted from
// row 199 downward.
bool turned_dot(const Print& p, int x, int y) {
  const std::vector<uint8_t>& cols = p.bands[static_cast<size_t>(x / 8)];
  size_t c = static_cast<size_t>(4 * (199 - y));
  return c < cols.size() && (cols[c] & (0x80 >> (x % 8)));
}

std::vector<bool> lcd_of(const RunDir& dir, const std::string& name) {
  GreyPicture p = read_png((dir.path() / name).string());
  std::vector<bool> dark;
  if (p.width != 96 || p.height != 64) return dark;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) dark.push_back(p.at(x, y) < 128);
  return dark;
}

TEST(ScreenPrintDialog, TheKeyboardPrintIsTheCalculatorPicture) {
  RunDir dir;
  // Back from the utility screen the key highlight is on UTILS.
  RunResult r = dir.run(kSomeLcd + "{F9}{Esc}{screen s.png}{F9}" + to_item(kKeyboardItem) + "{Enter}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes screen = screen_pixels(dir.read("s.png"));
  ASSERT_EQ(screen.size(), 640u * 200u);
  Print p = decode(as_text(dir.read("VEXA.PRN")), 80);
  ASSERT_TRUE(p.well_formed);
  ASSERT_EQ(p.bands.size(), 80u);
  EXPECT_EQ(p.end, "\x1b" "2\f");
  // The screen shows the key highlight inverted; the print has the face as stored.
  int x0, y0, x1, y1;
  ASSERT_TRUE(key_rectangle(View::kCalculator, 51, &x0, &y0, &x1, &y1));
  int wrong = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 640; ++x) {
      bool black = screen[static_cast<size_t>(640 * y + x)] < 128;
      if (x >= x0 && x <= x1 && y >= y0 && y <= y1) black = !black;
      wrong += turned_dot(p, x, y) != black;
    }
  EXPECT_EQ(wrong, 0);
  // The LCD's top-left pixel (work image 360, 53) is the top pin of band 45, columns 584-587.
  EXPECT_GE(p.bands[45].size(), 588u);
  for (const auto& cols : p.bands) EXPECT_LE(cols.size(), 800u);
}

TEST(ScreenPrintDialog, TheLargeDisplayPrintIsTheFramedLcd) {
  RunDir dir;
  RunResult r = dir.run(kSomeLcd + "{lcd lcd.png}{F9}" + to_item(kLargeItem) + "{Enter}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<bool> lcd = lcd_of(dir, "lcd.png");
  ASSERT_EQ(lcd.size(), 96u * 64u);
  Print p = decode(as_text(dir.read("VEXA.PRN")), 80);
  ASSERT_TRUE(p.well_formed);
  EXPECT_EQ(p.end, "\x1b" "2\f");
  for (const auto& cols : p.bands) EXPECT_LE(cols.size(), 672u);  // rows 199 down to 32
  int wrong = 0;
  for (int y = 32; y < 200; ++y)
    for (int x = 0; x < 640; ++x) {
      bool frame = x >= 83 && x <= 572 && y >= 44 && y <= 177 && (y <= 45 || y >= 176 || x <= 85 || x >= 570);
      bool inside = x >= 88 && x < 88 + 480 && y >= 47 && y < 47 + 128;
      bool dark = inside && lcd[static_cast<size_t>(96 * ((y - 47) / 2) + (x - 88) / 5)];
      wrong += turned_dot(p, x, y) != (frame || dark);
    }
  EXPECT_EQ(wrong, 0);
}

TEST(ScreenPrintDialog, TheSmallDisplayPrintIsUprightAndEjectsNoPage) {
  RunDir dir;
  RunResult r = dir.run(kSomeLcd + "{lcd lcd.png}{F9}" + to_item(kSmallItem) + "{Enter}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<bool> lcd = lcd_of(dir, "lcd.png");
  ASSERT_EQ(lcd.size(), 96u * 64u);
  Print p = decode(as_text(dir.read("VEXA.PRN")), 18);
  ASSERT_TRUE(p.well_formed);
  EXPECT_EQ(p.end, "\r\n\r\n\x1b" "2");
  int wrong = 0;
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 112; ++x) {
      const std::vector<uint8_t>& cols = p.bands[static_cast<size_t>(y / 4)];
      int pins = 0xC0 >> (2 * (y % 4));
      bool dot = static_cast<size_t>(3 * x) < cols.size() && (cols[static_cast<size_t>(3 * x)] & pins) == pins;
      bool frame = x >= 6 && x <= 105 && y >= 2 && y <= 69 && (y == 2 || y == 69 || x == 6 || x == 105);
      bool dark = x >= 8 && x < 104 && y >= 4 && y < 68 && lcd[static_cast<size_t>(96 * (y - 4) + x - 8)];
      wrong += dot != (frame || dark);
    }
  EXPECT_EQ(wrong, 0);
}

TEST(ScreenPrintDialog, APrinterErrorInABandAndTheRetryPrintsTheWholePicture) {
  const std::string keys = kSomeLcd + "{F9}" + to_item(kSmallItem) + "{Enter}";
  RunDir whole;
  ASSERT_EQ(whole.run(keys + "{Esc}{F10}").status, 0);
  const std::string all = as_text(whole.read("VEXA.PRN"));
  ASSERT_GT(all.size(), 1000u);
  {
    // Byte 1000 fails in the middle of a band: nothing more is sent, not even the end.
    RunDir dir;
    RunResult r = dir.run(keys + "{textscreen}{Esc}{Esc}{F10}", {"--printer-fault", "1000"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(as_text(dir.read("VEXA.PRN")), all.substr(0, 999));
    auto screens = text_screens(r.out, kColdStartText);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(message_area(screens[0])[0], "PRINTER ERROR.");
  }
  {
    RunDir dir;
    ASSERT_EQ(dir.run(keys + "{Enter}{Esc}{F10}", {"--printer-fault", "1000"}).status, 0);
    EXPECT_EQ(as_text(dir.read("VEXA.PRN")), all.substr(0, 999) + all);
  }
  {
    // Not ready first: the print starts once the printer is.
    RunDir dir;
    RunResult r = dir.run(keys + "{textscreen}{printer 90}{Enter}{Esc}{F10}", {"--printer-status", "18"});
    ASSERT_EQ(r.status, 0);
    auto screens = text_screens(r.out, kColdStartText);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(message_area(screens[0])[0], "ERROR.  Printer is not ready.");
    EXPECT_EQ(as_text(dir.read("VEXA.PRN")), all);
  }
}

}  // namespace
}  // namespace vexa::test
