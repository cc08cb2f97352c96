// The snapshots read by real tools: libtiff's tiffinfo and Ghostscript.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "utilities/eps_snapshot.h"
#include "utilities/lcd_picture.h"
#include "utilities_support.h"

namespace vexa {
namespace {

using test::command_output;
using test::TempDir;

// An LCD with its four corners, a diagonal and a block: every pixel has a place of its own.
std::vector<uint8_t> pattern_lcd() {
  std::vector<uint8_t> lcd(768, 0);
  auto set = [&](int u, int r) { lcd[12 * r + u / 8] |= static_cast<uint8_t>(0x80 >> (u % 8)); };
  set(0, 0);
  set(95, 0);
  set(0, 63);
  set(95, 63);
  for (int i = 0; i < 64; ++i) set(i + 16, i);
  for (int r = 20; r < 30; ++r)
    for (int u = 60; u < 75; ++u) set(u, r);
  return lcd;
}

bool lcd_dark(const std::vector<uint8_t>& lcd, int u, int r) {
  return lcd[12 * r + u / 8] & (0x80 >> (u % 8));
}

TEST(RealTools, TiffinfoReadsTheSnapshotAsABilevelPicture) {
  VEXA_NEED_TOOL("tiffinfo", "libtiff-tools");
  TempDir dir;
  std::vector<uint8_t> tiff(1182);
  build_lcd_picture(pattern_lcd().data(), true, tiff.data());
  test::write_file(dir.file("VEXA_1.TIF"), tiff);
  EXPECT_EQ(test::read_file(dir.file("VEXA_1.TIF")).size(), 1182u);
  int status = 0;
  std::string info = command_output("tiffinfo " + dir.file("VEXA_1.TIF"), &status, true);
  EXPECT_EQ(status, 0) << info;
  for (const char* field : {"Image Width: 112 Image Length: 72", "Bits/Sample: 1",
                            "Samples/Pixel: 1", "Compression Scheme: None",
                            "Photometric Interpretation: min-is-black"})
    EXPECT_NE(info.find(field), std::string::npos) << field << " not in:\n" << info;

  // The strip as libtiff reads it: 72 rows of 14 bytes, the LCD at (8, 4) inside its frame.
  std::string data = command_output("tiffinfo -d " + dir.file("VEXA_1.TIF"), &status);
  size_t at = data.find("Strip 0:");
  ASSERT_NE(at, std::string::npos) << data;
  std::istringstream hex(data.substr(at + 8));
  std::vector<uint8_t> rows;
  unsigned value;
  while (hex >> std::hex >> value) rows.push_back(static_cast<uint8_t>(value));
  ASSERT_EQ(rows.size(), 72u * 14u);
  std::vector<uint8_t> lcd = pattern_lcd();
  auto black = [&](int x, int y) { return !(rows[14 * y + x / 8] & (0x80 >> (x % 8))); };
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 112; ++x) {
      bool frame = (y == 2 || y == 69) ? (x >= 6 && x <= 105)
                                       : (y > 2 && y < 69 && (x == 6 || x == 105));
      bool lcd_pixel = x >= 8 && x < 104 && y >= 4 && y < 68 && lcd_dark(lcd, x - 8, y - 4);
      ASSERT_EQ(black(x, y), frame || lcd_pixel) << x << "," << y;
    }
}

TEST(RealTools, GhostscriptDrawsTheEpsAsTheLcd) {
  VEXA_NEED_TOOL("gs", "ghostscript");
  TempDir dir;
  std::vector<uint8_t> lcd = pattern_lcd();
  test::write_file(dir.file("VEXA_1.EPS"), build_eps(lcd.data(), '1', pc::DateTime{1991, 1, 10, 12, 45, 0}));
  // 230.4 dots per inch makes each LCD pixel 5 by 5 dots (150 points for 96 pixels); the
  // 560x400 page puts the image's top-left corner at (21, 121) points = (67.2, 12.8) dots.
  int status = 0;
  std::string out = command_output("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r230.4 "
                                   "-g560x400 -sOutputFile=" + dir.file("lcd.png") + " " +
                                       dir.file("VEXA_1.EPS"),
                                   &status, true);
  ASSERT_EQ(status, 0) << out;
  test::GreyPicture picture = test::read_png(dir.file("lcd.png"));
  ASSERT_EQ(picture.width, 560);
  ASSERT_EQ(picture.height, 400);
  auto grey = [&](double x, double y) { return picture.at(int(x), int(y)); };
  int wrong = 0;
  for (int r = 0; r < 64; ++r)
    for (int u = 0; u < 96; ++u) {
      bool black = grey(67.2 + 5 * u + 2.5, 12.8 + 5 * r + 2.5) < 128;
      if (black != lcd_dark(lcd, u, r) && ++wrong < 10)
        ADD_FAILURE() << "LCD pixel " << u << "," << r << " drawn "
                      << (black ? "black" : "white");
    }
  EXPECT_EQ(wrong, 0);
  // The border runs half a point outside the image: x = 20.5 points at the left.
  EXPECT_LT(grey(20.5 * 3.2, 200), 128);
  EXPECT_GT(grey(19 * 3.2, 200), 128);
  EXPECT_GT(grey(22 * 3.2, 200), 128);  // inside the image, a white LCD pixel (0, 58)
}

}  // namespace
}  // namespace vexa
