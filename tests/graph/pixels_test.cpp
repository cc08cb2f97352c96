// Pixel operations on the picture and the LCD, and the pixel line.
#include <algorithm>

#include "core/graph/pixels.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

struct PixelOpCase {
  bool temporary;  // flag 2.6
  int op;
  uint8_t picture, lcd;  // the byte holding pixel (3, 63): its mask is 0x10
  uint8_t picture_after, lcd_after;
};

TEST_F(GraphTest, PixelOperationsOnPictureAndLcd) {
  const PixelOpCase cases[] = {
      // Permanent drawing: the picture changes and its whole byte goes to the LCD, so the
      // temporary marks in that byte disappear.
      {false, pixel::kSet, 0x00, 0x05, 0x10, 0x10},
      {false, pixel::kClear, 0x11, 0x13, 0x01, 0x01},
      {false, pixel::kInvert, 0x10, 0x00, 0x00, 0x00},
      {false, pixel::kInvert, 0x01, 0x00, 0x11, 0x11},
      {false, pixel::kCopy, 0x10, 0x04, 0x10, 0x14},
      {false, pixel::kCopy, 0x00, 0x14, 0x00, 0x04},
      // Temporary drawing: only the LCD changes; copy goes the other way.
      {true, pixel::kSet, 0x00, 0x01, 0x00, 0x11},
      {true, pixel::kClear, 0x10, 0x11, 0x10, 0x01},
      {true, pixel::kInvert, 0x00, 0x11, 0x00, 0x01},
      {true, pixel::kCopy, 0x00, 0x10, 0x10, 0x10},
      {true, pixel::kCopy, 0x11, 0x01, 0x01, 0x01},
      // Codes that do nothing.
      {false, pixel::kNone, 0x00, 0x05, 0x00, 0x05},
      {false, 5, 0x00, 0x05, 0x00, 0x05},
      {true, 7, 0x00, 0x05, 0x00, 0x05},
      // ... where a copy either way would change the other byte.
      {false, 5, 0x10, 0x05, 0x10, 0x05},
      {true, 5, 0x00, 0x10, 0x00, 0x10},
      {false, pixel::kNone, 0x10, 0x05, 0x10, 0x05},
  };
  for (const PixelOpCase& c : cases) {
    put_flag(flags::kTempDrawing, c.temporary);
    g_ram[ram::kGraphPicture] = c.picture;
    g_ram[ram::kLcd] = c.lcd;
    pixel_op(3, 63, c.op);
    EXPECT_EQ(g_ram[ram::kGraphPicture], c.picture_after) << c.temporary << " op " << c.op;
    EXPECT_EQ(g_ram[ram::kLcd], c.lcd_after) << c.temporary << " op " << c.op;
  }
}

TEST_F(GraphTest, PixelsAreCountedFromTheBottomLeft) {
  struct Place {
    int x, y, byte;
    uint8_t mask;
  };
  const Place places[] = {{0, 63, 0, 0x80}, {95, 0, 767, 0x01}, {9, 62, 13, 0x40}, {47, 32, 12 * 31 + 5, 0x01}};
  for (const Place& p : places) {
    clear_picture();
    pixel_op(p.x, p.y, pixel::kSet);
    EXPECT_EQ(g_ram[ram::kGraphPicture + p.byte], p.mask) << p.x << "," << p.y;
    EXPECT_EQ(picture_pixels(), (Pixels{{p.x, p.y}}));
  }
}

TEST_F(GraphTest, PixelsOutsideTheScreenAreNotTouched) {
  uint8_t before[sizeof g_ram];
  std::memcpy(before, g_ram, sizeof g_ram);
  for (Pixel p : {Pixel{96, 0}, Pixel{0, 64}, Pixel{-1, 5}, Pixel{5, -1}, Pixel{200, 200}}) {
    pixel_op(p.first, p.second, pixel::kSet);
    pixel_op(p.first, p.second, pixel::kInvert);
  }
  EXPECT_EQ(std::memcmp(before, g_ram, sizeof g_ram), 0);
}

struct LineCase {
  int x1, y1, x2, y2;
  std::vector<Pixel> pixels;
};

TEST_F(GraphTest, LinesStepAlongTheMajorAxisFromTheFirstEnd) {
  const LineCase cases[] = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      // A decision value of 0 steps diagonally, so the direction shows.
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {10, 10, 13, 7, {{10, 10}, {11, 9}, {12, 8}, {13, 7}}},
      {7, 7, 7, 7, {{7, 7}}},
      {20, 30, 20, 27, {{20, 30}, {20, 29}, {20, 28}, {20, 27}}},
      // Clipped at the right edge, not wrapped into the next row.
      {92, 5, 99, 5, {{92, 5}, {93, 5}, {94, 5}, {95, 5}}},
  };
  for (const LineCase& c : cases) {
    clear_picture();
    pixel_line(c.x1, c.y1, c.x2, c.y2, pixel::kSet);
    EXPECT_EQ(picture_pixels(), Pixels(c.pixels.begin(), c.pixels.end()))
        << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST_F(GraphTest, EveryPixelOfALineIsVisitedOnce) {
  // Inverting twice would clear a pixel: 87 steps along x invert 88 pixels.
  pixel_line(3, 60, 90, 27, pixel::kInvert);
  EXPECT_EQ(picture_pixels().size(), 88u);
}

TEST_F(GraphTest, TheBusyCornerComesBackFromThePicture) {
  for (int y = 60; y < 64; ++y)
    for (int x = 88; x < 96; ++x) pixel_op(x, y, (x + y) % 3 == 0 ? pixel::kSet : pixel::kClear);
  picture_to_lcd();
  set_flag(flags::kTempDrawing);
  for (int y = 56; y < 64; ++y)
    for (int x = 88; x < 96; ++x) pixel_op(x, y, pixel::kInvert);
  restore_busy_corner();
  EXPECT_TRUE(flag(flags::kTempDrawing));
  for (int y = 56; y < 64; ++y) {
    for (int x = 88; x < 96; ++x) {
      bool corner = x >= 92 && y >= 60;
      EXPECT_EQ(lcd_pixel(x, y), corner ? picture_pixel(x, y) : !picture_pixel(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace graphtest
