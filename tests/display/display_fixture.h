// A clean RAM image with the text shadow on, for the display tests.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/display/charset.h"
#include "core/display/lcd_text.h"
#include "core/memory/ram.h"
#include "support/lcd_cells.h"

namespace vexa::test {

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(g_ram, 0, sizeof g_ram);
    set_flag(flags::kShadowOn);
    lcd_clear();
    lcd_home();
  }

  // One shadow row as UTF-8.
  static std::string shadow_row(int row) {
    std::string s;
    for (int c = 0; c < kTextCols; ++c) s += char_utf8(lcd_shadow(row, c));
    return s;
  }

  // The 6 pixels of a cell's pixel row y (0-7), bit 5 the leftmost.
  static int cell_pixels(int row, int col, int y) { return lcd_cell_pixels(g_ram + ram::kLcd, row, col, y); }
};

}  // namespace vexa::test
