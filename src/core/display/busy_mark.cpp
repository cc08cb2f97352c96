// The busy mark in the LCD's top right corner.
#include <cstring>

#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr int kMarkRows = 4;
constexpr int kMarkByte = ram::kLcdRowBytes - 1;  // pixel columns 88-95 of a row
constexpr uint8_t kMarkBits = 0x0F;               // columns 92-95

}  // namespace

void draw_busy_mark() {
  for (int y = 0; y < kMarkRows; ++y) {
    int off = ram::kLcd + ram::kLcdRowBytes * y + kMarkByte;
    set_ram_byte(off, static_cast<uint8_t>(ram_byte(off) | kMarkBits));
  }
}

void busy_on() {
  set_flag(flags::kBusy);
  draw_busy_mark();
}

void busy_off() {
  clear_flag(flags::kBusy);
  if (flag(flags::kLcdShowsGraph)) {
    std::memmove(ram_ptr(ram::kLcd), ram_ptr(ram::kGraphPicture), ram::kLcdSize);
    return;
  }
  uint16_t saved = lcd_cursor_word();
  lcd_set_cursor(0, kTextCols - 1);
  lcd_draw_char(lcd_shadow(0, kTextCols - 1));
  lcd_set_cursor_word(saved);
}

}  // namespace vexa
