// Minimal cursor and busy mark over the LCD memory: the cursor inverts its text cell, so
// drawing it twice puts back what was under it.
#include "core/core_services.h"

#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr uint8_t kBlinkTicks = 9;
constexpr int kCellWidth = 6;
constexpr int kCellHeight = 8;
constexpr int kBusyMarkRows = 4;
constexpr uint8_t kBusyMarkBits = 0x0F;  // pixels 92-95 of the last byte of a row

void invert_cursor_cell() {
  int row = ram_byte(ram::kCursorRow), col = ram_byte(ram::kCursorCol);
  if (row >= ram::kTextRows || col >= ram::kTextCols) return;
  for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y) {
    for (int x = col * kCellWidth; x < (col + 1) * kCellWidth; ++x) {
      int off = ram::kLcd + y * ram::kLcdRowBytes + x / 8;
      set_ram_byte(off, static_cast<uint8_t>(ram_byte(off) ^ (0x80 >> (x % 8))));
    }
  }
}

}  // namespace

void cursor_on() {
  if (!flag(flags::kCursorEnabled)) return;
  set_ram_byte(ram::kCursorBlink, kBlinkTicks);
  if (!flag(flags::kCursorShown)) invert_cursor_cell();
  set_flag(flags::kCursorShown);
}

void cursor_off() {
  set_ram_byte(ram::kCursorBlink, kBlinkTicks);
  if (!flag(flags::kCursorShown)) return;
  invert_cursor_cell();
  clear_flag(flags::kCursorShown);
}

void draw_busy_mark() {
  for (int y = 0; y < kBusyMarkRows; ++y) {
    int off = ram::kLcd + y * ram::kLcdRowBytes + ram::kLcdRowBytes - 1;
    set_ram_byte(off, static_cast<uint8_t>(ram_byte(off) | kBusyMarkBits));
  }
}

}  // namespace vexa
