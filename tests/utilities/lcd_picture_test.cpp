// The framed LCD picture and the TIFF snapshot's bytes.
#include "utilities/lcd_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace vexa {
namespace {

// 96 x 64 pixels of one bit each: 64 rows of 12 bytes.
constexpr int kLcdBytes = 768;

// A whole file is 174 bytes before the pixels and 72 rows of 14 bytes: 174 + 1008 = 1182. The byte
// after it must still be 0xEE.
std::vector<uint8_t> tiff_of(const std::vector<uint8_t>& lcd) {
  std::vector<uint8_t> out(1182 + 16, 0xEE);  // room after the file shows writes past it
  EXPECT_EQ(build_lcd_picture(lcd.data(), true, out.data()), 1182);
  EXPECT_EQ(out[1182], 0xEE);
  out.resize(1182);
  return out;
}

std::vector<uint8_t> row(const std::vector<uint8_t>& tiff, int y) {
  auto start = tiff.begin() + 174 + 14 * y;
  return std::vector<uint8_t>(start, start + 14);
}

// 14 bytes are 112 pixels: the LCD's 96 columns fill the 12 middle bytes, the frame and margins
// lie in the outer two.
std::vector<uint8_t> row_of(uint8_t left, uint8_t middle, uint8_t right) {
  std::vector<uint8_t> r(14, middle);
  r[0] = left;
  r[13] = right;
  return r;
}

// A picture pixel is black when its bit is 0.
bool black(const std::vector<uint8_t>& tiff, int x, int y) {
  // The leftmost pixel is the high bit: for (105, 69) the byte is 174 + 966 + 13 = 1153 and the
  // mask 0x40.
  return !(tiff[174 + 14 * y + x / 8] & (0x80 >> (x % 8)));
}

int u16(const std::vector<uint8_t>& b, int at) { return b[at] | b[at + 1] << 8; }
long u32(const std::vector<uint8_t>& b, int at) { return u16(b, at) | long(u16(b, at + 2)) << 16; }

TEST(TiffSnapshot, HeaderAndDirectory) {
  std::vector<uint8_t> t = tiff_of(std::vector<uint8_t>(kLcdBytes, 0));
  EXPECT_EQ(t[0], 'I');
  EXPECT_EQ(t[1], 'I');
  EXPECT_EQ(u16(t, 2), 42);
  EXPECT_EQ(u32(t, 4), 8);
  EXPECT_EQ(u16(t, 8), 12);
  struct Entry {
    int tag, type, value;
  };
  const Entry entries[12] = {{255, 3, 1},   {256, 3, 112}, {257, 3, 72},  {284, 3, 1},
                             {277, 3, 1},   {258, 3, 1},   {259, 3, 1},   {262, 3, 1},
                             {263, 3, 1},   {273, 4, 174}, {282, 5, 158}, {283, 5, 166}};
  for (int i = 0; i < 12; ++i) {
    // The count is at 8, so the entries start at 10, take 12 bytes each and end at 154, where a 0
    // says that no directory follows.
    int at = 10 + 12 * i;
    EXPECT_EQ(u16(t, at), entries[i].tag) << i;
    EXPECT_EQ(u16(t, at + 2), entries[i].type) << i;
    EXPECT_EQ(u32(t, at + 4), 1) << i;
    // A 16-bit value fills the low half of its field and leaves the rest 0. For type 5 the field
    // is the offset of a fraction, 46/1 at both 158 and 166.
    if (entries[i].type == 3) {
      EXPECT_EQ(u16(t, at + 8), entries[i].value) << i;
      EXPECT_EQ(u16(t, at + 10), 0) << i;
    } else {
      EXPECT_EQ(u32(t, at + 8), entries[i].value) << i;
    }
  }
  EXPECT_EQ(u32(t, 154), 0);
  EXPECT_EQ(u32(t, 158), 46);
  EXPECT_EQ(u32(t, 162), 1);
  EXPECT_EQ(u32(t, 166), 46);
  EXPECT_EQ(u32(t, 170), 1);
}

TEST(TiffSnapshot, RowsOfABlankAndOfADarkLcd) {
  for (uint8_t lcd_byte : std::initializer_list<uint8_t>{0x00, 0xFF}) {
    SCOPED_TRACE(int(lcd_byte));
    std::vector<uint8_t> t = tiff_of(std::vector<uint8_t>(kLcdBytes, lcd_byte));
    const std::vector<uint8_t> white = row_of(0xFF, 0xFF, 0xFF);
    // 0xFC clears pixels 6 and 7, and 0x3F pixels 104 and 105, so this line runs from 6 to 105. In
    // the side rows 0xFD and 0xBF clear only 6 and 105.
    const std::vector<uint8_t> line = row_of(0xFC, 0x00, 0x3F);
    const std::vector<uint8_t> sides = row_of(0xFD, 0xFF, 0xBF);
    // A dark LCD pixel is a 1 and a black picture pixel a 0, so the LCD's bytes appear inverted.
    const std::vector<uint8_t> inside = row_of(0xFD, static_cast<uint8_t>(~lcd_byte), 0xBF);
    for (int y : {0, 1, 70, 71}) EXPECT_EQ(row(t, y), white) << y;
    for (int y : {2, 69}) EXPECT_EQ(row(t, y), line) << y;
    for (int y : {3, 68}) EXPECT_EQ(row(t, y), sides) << y;
    for (int y = 4; y <= 67; ++y) EXPECT_EQ(row(t, y), inside) << y;
  }
}

TEST(TiffSnapshot, TheCornerPixels) {
  std::vector<uint8_t> lcd(kLcdBytes, 0);
  lcd[0] = 0x80;          // pixel (0, 0)
  lcd[767] = 0x01;        // pixel (95, 63)
  // LCD pixel (x, y) lands at (x + 8, y + 4): (95, 63) becomes (103, 67).
  std::vector<uint8_t> t = tiff_of(lcd);
  for (int y = 4; y <= 67; ++y)
    for (int x = 8; x <= 103; ++x)
      EXPECT_EQ(black(t, x, y), (x == 8 && y == 4) || (x == 103 && y == 67)) << x << "," << y;
  // The frame from (6, 2) to (105, 69) and the white margin inside it.
  EXPECT_TRUE(black(t, 6, 2));
  EXPECT_TRUE(black(t, 105, 69));
  EXPECT_TRUE(black(t, 6, 40));
  EXPECT_FALSE(black(t, 7, 40));
  EXPECT_FALSE(black(t, 5, 40));
  EXPECT_FALSE(black(t, 104, 40));
  EXPECT_FALSE(black(t, 106, 40));
}

TEST(TiffSnapshot, ThePictureWithoutTheHeaderIsTheFilesImage) {
  std::vector<uint8_t> lcd(kLcdBytes);
  // 7 is odd, so the pattern repeats only after 256 bytes and no two 12-byte LCD rows are alike.
  for (int i = 0; i < kLcdBytes; ++i) lcd[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> picture(1008 + 16, 0xEE);
  EXPECT_EQ(build_lcd_picture(lcd.data(), false, picture.data()), 1008);
  EXPECT_EQ(picture[1008], 0xEE);
  std::vector<uint8_t> t = tiff_of(lcd);
  EXPECT_EQ(std::vector<uint8_t>(picture.begin(), picture.begin() + 1008),
            std::vector<uint8_t>(t.begin() + 174, t.end()));
}

}  // namespace
}  // namespace vexa
