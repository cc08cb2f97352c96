// The utility screen in process: editors holding the data, setting bytes no memory file can
// hold, the screen while a retry prints, a write error at every byte, and the LCD as the
// snapshots and screen prints take it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/contexts.h"
#include "core/memory/ram.h"
#include "in_process.h"
#include "menu_support.h"

namespace vexa::test {
namespace {

const std::vector<std::string> kPrintProgramsWarning = {
    "WARNING.  You cannot print any", " Program while you are currently", " editing a program.", "", "",
    "Please press any key to continue."};
const std::vector<std::string> kAccessProgramsWarning = {
    "WARNING.  You cannot access any", " Program while you are currently", " editing a program.", "", "",
    "Please press any key to continue."};
const std::vector<std::string> kFunctionsWarning = {
    "WARNING.  You cannot print the", " Y= list while you are currently", " editing the list.", "", "",
    "Please press any key to continue."};

TEST(MenuStates, TheProgramEditorKeepsItsProgramsFromTheUtilities) {
  struct Case {
    int item;
    const char* keys;  // after Enter on the item
    const std::vector<std::string>* box;
  };
  const Case cases[] = {
      {5, "{Enter}", &kPrintProgramsWarning},
      {6, "", &kPrintProgramsWarning},
      {19, "{Enter}", &kAccessProgramsWarning},
      {20, "{Enter}", &kAccessProgramsWarning},
  };
  // The editor directly, and under a menu opened from it.
  for (bool under_menu : {false, true}) {
    for (const Case& c : cases) {
      InProcessMenu menu;
      set_ram_byte(ram::kContext, under_menu ? ctx::kMenu : ctx::kProgramEditor);
      set_ram_byte(ram::kPrevContext, under_menu ? ctx::kProgramEditor : ctx::kHome);
      menu.run(to_item(c.item) + "{Enter}" + c.keys + "{textscreen}{Enter}{textscreen}");
      auto screens = menu.screens();
      ASSERT_EQ(screens.size(), 2u) << c.item;
      EXPECT_EQ(message_area(screens[0]), *c.box) << c.item;
      EXPECT_EQ(message_area(screens[1])[0], "Use the ↑ and ↓ keys to position") << c.item;
      EXPECT_TRUE(menu.file("VEXA.PRN").empty()) << c.item;
      EXPECT_TRUE(menu.file("VEXA_1.PRG").empty()) << c.item;
    }
  }
  // The Y= lists and other reports print meanwhile.
  InProcessMenu menu;
  set_ram_byte(ram::kContext, ctx::kProgramEditor);
  menu.run("{Enter}" + to_item(3) + "{Enter}");
  EXPECT_EQ(as_text(menu.file("VEXA.PRN")).substr(0, 9), "\x1b" "2Y = :\r\n");
}

TEST(MenuStates, TheYEditorKeepsItsListFromTheReports) {
  for (uint8_t context : {ctx::kFunctionEditor, ctx::kMenu}) {
    for (int item : {1, 3}) {
      InProcessMenu menu;
      set_ram_byte(ram::kContext, context);
      set_ram_byte(ram::kPrevContext, ctx::kFunctionEditor);
      menu.run(to_item(item) + "{Enter}{textscreen}");
      auto screens = menu.screens();
      ASSERT_EQ(screens.size(), 1u);
      EXPECT_EQ(message_area(screens[0]), kFunctionsWarning) << item;
      EXPECT_TRUE(menu.file("VEXA.PRN").empty());
    }
  }
  // A Y= list under another menu is no editor.
  InProcessMenu menu;
  set_ram_byte(ram::kContext, ctx::kMenu);
  set_ram_byte(ram::kPrevContext, ctx::kGraph);
  menu.run("{Enter}");
  EXPECT_FALSE(menu.file("VEXA.PRN").empty());
}

TEST(MenuStates, SettingBytesOfNoSettingGiveEmptyLines) {
  InProcessMenu menu;
  set_ram_byte(ram::kNotation, 2);
  set_ram_byte(ram::kDecimals, 10);
  menu.run(to_item(18) + "{Enter}");
  EXPECT_EQ(as_text(menu.file("VEXA.PRN")),
            "\x1b" "2Mode Settings:\r\n\r\n\r\n Radian\r\n Function\r\n Connected\r\n Sequential\r\n Grid Off\r\n"
            " Rectangular\r\n\r\n");
}

// The MODE Settings report after a reset, with its ESC "2".
const std::string kModeBytes =
    "\x1b" "2Mode Settings:\r\n Normal\r\n Float\r\n Radian\r\n Function\r\n Connected\r\n Sequential\r\n"
    " Grid Off\r\n Rectangular\r\n\r\n";

TEST(MenuStates, ARetryShowsThePrintingMessageAgainAndPrintsFromTheStart) {
  InProcessMenu menu;
  std::vector<std::string> seen;  // rows 17 and 19 of the message area at each byte
  int bytes = 0;
  menu.on_print = [&](uint8_t) {
    ++bytes;
    std::vector<std::string> s = menu.screen_now();
    if (bytes == 1 || bytes == 31) seen.push_back(message_area(s)[0] + "|" + message_area(s)[2]);
  };
  menu.run(to_item(18) + "{Enter}{Enter}", {"--printer-fault", "30"});
  const std::string printing = "PRINTING...|      MODE Settings";
  EXPECT_EQ(seen, (std::vector<std::string>{printing, printing}));
  // 29 bytes, then the whole report again from its ESC "2".
  EXPECT_EQ(as_text(menu.file("VEXA.PRN")), kModeBytes.substr(0, 29) + kModeBytes);
}

TEST(MenuStates, AWriteErrorAtEveryByteOfAReport) {
  const std::string& all = kModeBytes;
  for (size_t k = 1; k <= all.size(); ++k) {
    InProcessMenu menu;
    menu.run(to_item(18) + "{Enter}{textscreen}{Esc}", {"--printer-fault", std::to_string(k)});
    EXPECT_EQ(as_text(menu.file("VEXA.PRN")), all.substr(0, k - 1)) << k;
    auto screens = menu.screens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(message_area(screens[0])[0], "PRINTER ERROR.") << k;
  }
}

// The LCD memory: every pixel light, every pixel dark, or only the four corners dark.
enum class Lcd { kBlank, kDark, kCorners };

void put_lcd(Lcd lcd) {
  for (int i = 0; i < ram::kLcdSize; ++i) set_ram_byte(ram::kLcd + i, lcd == Lcd::kDark ? 0xFF : 0x00);
  if (lcd == Lcd::kCorners) {
    set_ram_byte(ram::kLcd, 0x80);
    set_ram_byte(ram::kLcd + 11, 0x01);
    set_ram_byte(ram::kLcd + 63 * 12, 0x80);
    set_ram_byte(ram::kLcd + 63 * 12 + 11, 0x01);
  }
}

// Pixel (x, y) of a bilevel image of `row_bytes` bytes a row: true for black (a 0 bit).
bool black(const std::vector<uint8_t>& image, int row_bytes, int x, int y) {
  return !(image[static_cast<size_t>(y * row_bytes + x / 8)] & (0x80 >> (x % 8)));
}

TEST(MenuStates, TheTiffRowsOfTheLcd) {
  for (Lcd lcd : {Lcd::kBlank, Lcd::kDark, Lcd::kCorners}) {
    InProcessMenu menu;
    put_lcd(lcd);
    menu.run(to_item(24) + "{Enter}{Enter}");
    std::vector<uint8_t> tiff = menu.file("VEXA_1.TIF");
    ASSERT_EQ(tiff.size(), 1182u);
    std::vector<uint8_t> image(tiff.begin() + 174, tiff.end());
    for (int y = 4; y <= 67 && lcd != Lcd::kCorners; ++y) {
      std::vector<uint8_t> row(image.begin() + 14 * y, image.begin() + 14 * (y + 1));
      std::vector<uint8_t> expected(14, lcd == Lcd::kBlank ? 0xFF : 0x00);
      expected.front() = 0xFD;
      expected.back() = 0xBF;
      EXPECT_EQ(row, expected) << y;
    }
    if (lcd == Lcd::kCorners) {
      // The LCD's corners are image pixels (8, 4), (103, 4), (8, 67) and (103, 67); their
      // neighbours inside the margin stay white.
      for (auto [x, y] : {std::pair{8, 4}, {103, 4}, {8, 67}, {103, 67}}) EXPECT_TRUE(black(image, 14, x, y)) << x << "," << y;
      for (auto [x, y] : {std::pair{7, 4}, {9, 4}, {8, 3}, {8, 5}, {104, 67}, {103, 68}, {102, 67}, {103, 66}})
        EXPECT_FALSE(black(image, 14, x, y)) << x << "," << y;
    }
  }
}

TEST(MenuStates, TheEpsDataLinesOfTheLcd) {
  for (Lcd lcd : {Lcd::kBlank, Lcd::kDark}) {
    InProcessMenu menu;
    put_lcd(lcd);
    menu.run(to_item(25) + "{Enter}{Enter}");
    std::string eps = as_text(menu.file("VEXA_1.EPS"));
    std::string group = lcd == Lcd::kBlank ? " 00" : " ff";
    std::string line;
    for (int i = 0; i < 16; ++i) line += group;
    line += "\r\n";
    std::string data;
    for (int i = 0; i < 48; ++i) data += line;
    EXPECT_NE(eps.find("      ScreenImage\r\n\r\n" + data + "\r\n   grestore\r\n"), std::string::npos);
  }
}

// The columns of each band of an ESC/P bit-image print, decoded from its bytes: after ESC "A"
// 8 CR LF, each band is CR LF alone or 8 spaces, ESC "L" nL nH, n columns, CR LF.
struct Bands {
  std::vector<std::vector<uint8_t>> columns;
  std::string end;  // what follows the last band
};

Bands decode_bands(const std::string& bytes, size_t count) {
  Bands b;
  size_t at = 0;
  EXPECT_EQ(bytes.substr(0, 5), std::string("\x1b" "A\x08\r\n", 5));
  at = 5;
  for (size_t band = 0; band < count && at < bytes.size(); ++band) {
    std::vector<uint8_t> cols;
    if (bytes.compare(at, 2, "\r\n") != 0) {
      EXPECT_EQ(bytes.substr(at, 10), std::string(8, ' ') + "\x1bL") << band;
      size_t n = static_cast<uint8_t>(bytes[at + 10]) | static_cast<uint8_t>(bytes[at + 11]) << 8;
      at += 12;
      for (size_t i = 0; i < n; ++i) cols.push_back(static_cast<uint8_t>(bytes[at + i]));
      at += n;
      EXPECT_NE(cols.back(), 0) << "band " << band << " ends in an empty column";
    }
    EXPECT_EQ(bytes.substr(at, 2), "\r\n") << band;
    at += 2;
    b.columns.push_back(cols);
  }
  b.end = bytes.substr(at);
  return b;
}

TEST(MenuStates, TheLargeDisplayPrintOfABlankLcdIsTheFrame) {
  InProcessMenu menu;
  put_lcd(Lcd::kBlank);
  menu.run(to_item(23) + "{Enter}");
  Bands b = decode_bands(as_text(menu.file("VEXA.PRN")), 80);
  ASSERT_EQ(b.columns.size(), 80u);
  EXPECT_EQ(b.end, "\x1b" "2\f");
  // Band k holds x = 8k to 8k + 7, each work-image row y (199 down to 32) as 4 columns.
  auto dot = [&](int x, int y) {
    const std::vector<uint8_t>& cols = b.columns[static_cast<size_t>(x / 8)];
    size_t col = static_cast<size_t>(4 * (199 - y));
    return col < cols.size() && (cols[col] & (0x80 >> (x % 8))) != 0;
  };
  for (int x = 0; x < 640; ++x)
    for (int y = 32; y < 200; ++y) {
      bool frame = x >= 83 && x <= 572 && y >= 44 && y <= 177 &&
                   (y <= 45 || y >= 176 || x <= 85 || x >= 570);
      ASSERT_EQ(dot(x, y), frame) << x << "," << y;
    }
  for (const auto& cols : b.columns)
    for (size_t i = 0; i + 4 <= cols.size(); i += 4)
      EXPECT_TRUE(cols[i] == cols[i + 1] && cols[i] == cols[i + 2] && cols[i] == cols[i + 3]);
}

TEST(MenuStates, TheSmallDisplayPrintOfTheLcd) {
  for (Lcd lcd : {Lcd::kBlank, Lcd::kCorners}) {
    InProcessMenu menu;
    put_lcd(lcd);
    menu.run(to_item(22) + "{Enter}");
    Bands b = decode_bands(as_text(menu.file("VEXA.PRN")), 18);
    ASSERT_EQ(b.columns.size(), 18u);
    EXPECT_EQ(b.end, "\r\n\r\n\x1b" "2");  // no form feed
    // Band k holds picture rows 4k to 4k + 3, two pins each, each picture column 3 wide.
    auto dot = [&](int x, int y) {
      const std::vector<uint8_t>& cols = b.columns[static_cast<size_t>(y / 4)];
      size_t col = static_cast<size_t>(3 * x);
      int pins = 0xC0 >> (2 * (y % 4));
      bool on = col < cols.size() && (cols[col] & pins) == pins;
      if (col < cols.size()) {
        EXPECT_EQ(cols[col] & pins, on ? pins : 0);
        EXPECT_TRUE(cols[col] == cols[col + 1] && cols[col] == cols[col + 2]);
      }
      return on;
    };
    for (int x = 0; x < 112; ++x)
      for (int y = 0; y < 72; ++y) {
        bool frame = x >= 6 && x <= 105 && y >= 2 && y <= 69 && (y == 2 || y == 69 || x == 6 || x == 105);
        bool corner = lcd == Lcd::kCorners && (x == 8 || x == 103) && (y == 4 || y == 67);
        ASSERT_EQ(dot(x, y), frame || corner) << x << "," << y;
      }
    // The first band has dots from the top frame line (row 2) and the sides (row 3).
    EXPECT_FALSE(b.columns[0].empty());
    EXPECT_EQ(b.columns[0].size(), 3u * 106);
  }
}

}  // namespace
}  // namespace vexa::test
