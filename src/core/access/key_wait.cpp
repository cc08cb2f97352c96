/*
 * Lets the shell work on copies of the key flags while the calculator waits: key_flag_bytes hands
 * out the bytes and put_back_key_flags merges only the owned bits back. The other functions act on
 * the live image directly.
 */
#include "core/access/key_wait.h"

#include "core/base/contexts.h"
#include "core/display/cursor.h"
#include "core/memory/ram.h"
#include "core/screens/matrix_editor.h"

namespace vexa {
namespace {

constexpr uint8_t kOwnedOnBits = bit_of(flags::kBreak);
constexpr uint8_t kOwnedShiftBits =
    bit_of(flags::kSecond) | bit_of(flags::kAlpha) | bit_of(flags::kAlphaLock);
// One copy byte and one write serve all three shift flags, which works only while they share a
// flag byte.
static_assert(flags::kSecond.byte == flags::kAlpha.byte &&
              flags::kAlpha.byte == flags::kAlphaLock.byte);

// Owned bits come from the copy, the rest from the live byte: with owned 0x10, live 0xC0 and copy
// 0x50 give 0xD0.
void write_back(int byte, uint8_t copy, uint8_t owned) {
  set_flag_byte(byte, static_cast<uint8_t>((flag_byte(byte) & ~owned) | (copy & owned)));
}

}  // namespace

KeyFlagBytes key_flag_bytes() {
  return {flag_byte(flags::kBreak.byte), flag_byte(flags::kSecond.byte),
          flag_byte(flags::kParam.byte)};
}

void put_back_key_flags(uint8_t on, uint8_t shift) {
  write_back(flags::kBreak.byte, on, kOwnedOnBits);
  write_back(flags::kSecond.byte, shift, kOwnedShiftBits);
}

void request_break() { set_flag(flags::kBreak); }

int calculator_context() { return ram_byte(ram::kContext); }

void show_cursor() { cursor_on(); }

bool blink_cursor() {
  if (!flag(flags::kCursorEnabled)) return false;
  // The count is one byte: 1 falls to 0 and changes the phase, while 0 wraps to 255 and puts the
  // change off by 255 more ticks.
  uint8_t countdown = static_cast<uint8_t>(ram_byte(ram::kCursorBlink) - 1);
  set_ram_byte(ram::kCursorBlink, countdown);
  if (countdown != 0) return false;
  if (!flag(flags::kCursorShown))
    cursor_on();
  else
    cursor_off();
  return true;
}

bool calculator_busy() { return flag(flags::kBusy); }

bool insert_mode() { return flag(flags::kInsertMode); }

bool matrix_editor_at_row_count() {
  return ram_byte(ram::kContext) == ctx::kMatrixEditor && matrix_editor_on_row_count();
}

void redraw_busy_mark() { draw_busy_mark(); }

}  // namespace vexa
