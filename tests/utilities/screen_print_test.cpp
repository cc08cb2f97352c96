// The screen prints' ESC/P bytes, band by band.
#include "utilities/screen_print.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/pc_screen.h"
#include "utilities/lcd_picture.h"

namespace vexa {
namespace {

constexpr uint8_t kEsc = 0x1B;

struct Print {
  std::vector<std::vector<uint8_t>> bands;  // the graphics columns of each band (none: empty)
  std::vector<uint8_t> end;                 // what follows the last band
  bool well_formed = false;
};

// Splits a print into its start, bands and end. `bands` is how many bands the print has.
Print split(const std::vector<uint8_t>& bytes, int bands) {
  Print p;
  const std::vector<uint8_t> start = {kEsc, 'A', 8, '\r', '\n'};
  if (bytes.size() < start.size() || !std::equal(start.begin(), start.end(), bytes.begin()))
    return p;
  size_t i = start.size();
  for (int b = 0; b < bands; ++b) {
    std::vector<uint8_t> columns;
    if (i + 12 <= bytes.size() && bytes[i] == ' ') {
      for (int k = 0; k < 8; ++k)
        if (bytes[i + k] != ' ') return p;
      if (bytes[i + 8] != kEsc || bytes[i + 9] != 'L') return p;
      size_t n = bytes[i + 10] | bytes[i + 11] << 8;
      i += 12;
      if (n == 0 || i + n > bytes.size()) return p;
      columns.assign(bytes.begin() + i, bytes.begin() + i + n);
      i += n;
    }
    if (i + 2 > bytes.size() || bytes[i] != '\r' || bytes[i + 1] != '\n') return p;
    i += 2;
    p.bands.push_back(columns);
  }
  p.end.assign(bytes.begin() + i, bytes.end());
  p.well_formed = true;
  return p;
}

// A band's columns from runs of (count, value).
std::vector<uint8_t> runs(std::initializer_list<std::pair<int, uint8_t>> list) {
  std::vector<uint8_t> v;
  for (auto [count, value] : list) v.insert(v.end(), count, value);
  return v;
}

std::vector<uint8_t> small_print(const std::vector<uint8_t>& lcd) {
  std::vector<uint8_t> picture(1008);
  build_lcd_picture(lcd.data(), false, picture.data());
  return picture_print_bytes(ScreenPrint::kDisplaySmall, picture.data());
}

std::vector<uint8_t> large_print(const std::vector<uint8_t>& lcd) {
  std::vector<uint8_t> work(16000);
  build_display_work_image(lcd.data(), work.data());
  return picture_print_bytes(ScreenPrint::kDisplayLarge, work.data());
}

TEST(ScreenPrint, SmallPrintOfABlankLcdIsTheFrame) {
  Print p = split(small_print(std::vector<uint8_t>(768, 0)), 18);
  ASSERT_TRUE(p.well_formed);
  // Rows 0-3: the top line (row 2, pins 5 and 4) from x 6 to 105, the sides (row 3, pins 1
  // and 0) at 6 and 105; three columns each, the last dot in column 317.
  EXPECT_EQ(p.bands[0], runs({{18, 0x00}, {3, 0x0F}, {294, 0x0C}, {3, 0x0F}}));
  // Rows 4-67: only the sides.
  for (int b = 1; b <= 16; ++b)
    EXPECT_EQ(p.bands[b], runs({{18, 0x00}, {3, 0xFF}, {294, 0x00}, {3, 0xFF}})) << b;
  // Rows 68-71: the sides on pins 7 and 6, the bottom line on 5 and 4.
  EXPECT_EQ(p.bands[17], runs({{18, 0x00}, {3, 0xF0}, {294, 0x30}, {3, 0xF0}}));
  // No form feed: two line feeds and the 1/6-inch spacing.
  EXPECT_EQ(p.end, (std::vector<uint8_t>{'\r', '\n', '\r', '\n', kEsc, '2'}));
}

TEST(ScreenPrint, SmallPrintOfTheTopLeftPixel) {
  std::vector<uint8_t> lcd(768, 0);
  lcd[0] = 0x80;
  Print p = split(small_print(lcd), 18);
  ASSERT_TRUE(p.well_formed);
  // Picture pixel (8, 4): the top row of band 1, columns 24-26.
  EXPECT_EQ(p.bands[1], runs({{18, 0x00}, {3, 0xFF}, {3, 0x00}, {3, 0xC0}, {288, 0x00},
                              {3, 0xFF}}));
}

TEST(ScreenPrint, LargePrintOfABlankLcdIsTheFrame) {
  Print p = split(large_print(std::vector<uint8_t>(768, 0)), 80);
  ASSERT_TRUE(p.well_formed);
  // Columns count rows from 199 up to 32, four each: rows 177 and 176 are columns 88-95,
  // rows 175-46 columns 96-615, rows 45 and 44 columns 616-623.
  for (int b = 0; b < 80; ++b) {
    SCOPED_TRACE(b);
    if (b < 10 || b > 71)
      EXPECT_TRUE(p.bands[b].empty());
    else if (b == 10)  // x 80-87: the left side is pixels 83-85
      EXPECT_EQ(p.bands[b], runs({{88, 0}, {8, 0x1F}, {520, 0x1C}, {8, 0x1F}}));
    else if (b == 71)  // x 568-575: the right side is pixels 570-572
      EXPECT_EQ(p.bands[b], runs({{88, 0}, {8, 0xF8}, {520, 0x38}, {8, 0xF8}}));
    else
      EXPECT_EQ(p.bands[b], runs({{88, 0}, {8, 0xFF}, {520, 0x00}, {8, 0xFF}}));
  }
  EXPECT_EQ(p.end, (std::vector<uint8_t>{kEsc, '2', '\f'}));
}

TEST(ScreenPrint, LargePrintOfTheTopLeftPixel) {
  std::vector<uint8_t> lcd(768, 0);
  lcd[0] = 0x80;
  Print p = split(large_print(lcd), 80);
  ASSERT_TRUE(p.well_formed);
  // Pixels 88-92 of rows 47 and 48: columns 604-611 of band 11.
  EXPECT_EQ(p.bands[11], runs({{88, 0}, {8, 0xFF}, {508, 0x00}, {8, 0xF8}, {4, 0x00},
                               {8, 0xFF}}));
}

TEST(ScreenPrint, KeyboardPrintPutsTheLcdAtTwiceItsWidth) {
  std::vector<uint8_t> white_face(16000, 0xFF);
  std::vector<uint8_t> lcd(768, 0);
  lcd[0] = 0x80;
  std::vector<uint8_t> work(16000);
  build_keyboard_work_image(white_face.data(), lcd.data(), work.data());
  Print p = split(picture_print_bytes(ScreenPrint::kKeyboard, work.data()), 80);
  ASSERT_TRUE(p.well_formed);
  // Pixels (360, 53) and (361, 53): the top pins of band 45, row 53 being the 147th row
  // counted from 199, so columns 584-587.
  for (int b = 0; b < 80; ++b)
    if (b == 45)
      EXPECT_EQ(p.bands[b], runs({{584, 0}, {4, 0xC0}}));
    else
      EXPECT_TRUE(p.bands[b].empty()) << b;
  EXPECT_EQ(p.end, (std::vector<uint8_t>{kEsc, '2', '\f'}));
}

TEST(ScreenPrint, KeyboardPrintKeepsTheFaceAroundTheLcd) {
  const uint8_t* face = calculator_face();
  std::vector<uint8_t> lcd(768, 0xFF);
  std::vector<uint8_t> work(16000);
  build_keyboard_work_image(face, lcd.data(), work.data());
  for (int y = 0; y < 200; ++y)
    for (int xb = 0; xb < 80; ++xb) {
      bool in_lcd = y >= 53 && y <= 116 && xb >= 45 && xb < 69;
      EXPECT_EQ(work[y * 80 + xb], in_lcd ? 0x00 : face[y * 80 + xb]) << xb << "," << y;
    }
  // A print of the whole face has 800 columns a band, the last one row 0.
  Print p = split(picture_print_bytes(ScreenPrint::kKeyboard, work.data()), 80);
  ASSERT_TRUE(p.well_formed);
  for (const auto& band : p.bands) EXPECT_LE(band.size(), 800u);
}

TEST(ScreenPrint, TheDisplayPrintPictureFrame) {
  const uint8_t* pic = display_print_picture();
  auto black = [&](int x, int y) { return !(pic[y * 80 + x / 8] & (0x80 >> (x % 8))); };
  struct Case {
    int x, y;
    bool black;
  };
  const Case cases[] = {
      {83, 44, true},   {572, 44, true},  {83, 45, true},   {572, 177, true}, {83, 176, true},
      {82, 44, false},  {573, 44, false}, {300, 43, false}, {300, 178, false}, {300, 44, true},
      {85, 100, true},  {86, 100, false}, {570, 100, true}, {569, 100, false}, {573, 100, false},
      {88, 47, false},  {300, 46, false}, {83, 178, false}, {300, 120, false}, {0, 199, false},
  };
  for (const Case& c : cases) EXPECT_EQ(black(c.x, c.y), c.black) << c.x << "," << c.y;
}

TEST(ScreenPrint, AWriteErrorStopsThePrintAtOnce) {
  std::vector<uint8_t> picture(1008);
  build_lcd_picture(std::vector<uint8_t>(768, 0).data(), false, picture.data());
  size_t total = picture_print_bytes(ScreenPrint::kDisplaySmall, picture.data()).size();
  for (size_t fail_at : {size_t{1}, size_t{5}, size_t{6}, size_t{20}, total / 2, total}) {
    size_t calls = 0;
    uint8_t result = print_picture(ScreenPrint::kDisplaySmall, picture.data(), [&](uint8_t) {
      ++calls;
      return static_cast<uint8_t>(calls == fail_at ? 0x08 : 0);
    });
    EXPECT_EQ(result, 0x08) << fail_at;
    EXPECT_EQ(calls, fail_at);
  }
  size_t calls = 0;
  EXPECT_EQ(print_picture(ScreenPrint::kDisplaySmall, picture.data(), [&](uint8_t) {
              ++calls;
              return uint8_t{0};
            }),
            0);
  EXPECT_EQ(calls, total);
}

}  // namespace
}  // namespace vexa
