// Program identifiers in the menus, the erase confirmation and the erasing of a program.
#include <cstring>

#include "core/display/charset.h"
#include "core/display/key_queue.h"
#include "core/base/key_codes.h"
#include "core/display/lcd_text.h"
#include "core/display/menu_data.h"
#include "core/display/menu.h"
#include "core/display/messages.h"
#include "core/display/token_text.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr int kDigitSlots = 10;  // slots 0-9 are named by the digits
constexpr int kConfirmQuestionRow = 1;
constexpr int kConfirmChoicesRow = 2;

int program_word(int slot) { return ram_word(ram::program_offset_word(slot)); }

// The program table is in order: starts ascending from the area's start, the end within it.
bool program_table_in_order() {
  int prev = ram::kProgramArea;
  if (program_word(0) != prev) return false;
  for (int s = 1; s <= ram::kProgramSlots; ++s) {
    int w = program_word(s);
    if (w < prev || w > ram::kProgramAreaEnd) return false;
    prev = w;
  }
  return true;
}

// The choices' line; the highlighted choice's number (found in the line by its character) is
// in inverse video.
void draw_confirmation_choices() {
  uint8_t highlighted = menu_item_number_char(menu_highlighted_item());
  lcd_set_cursor(kConfirmChoicesRow, 0);
  for (const uint8_t* s = message_string(msg::kEraseChoices);; ++s) {
    uint8_t c = *s & ch::kCodeMask;
    put_flag(flags::kInverseVideo, c == highlighted);
    lcd_put_char(c);
    clear_flag(flags::kInverseVideo);
    if (*s & ch::kStringEnd) return;
  }
}

}  // namespace

void draw_erase_confirmation() {
  int slot = ram_byte(ram::kLastError);
  if (slot >= ram::kProgramSlots) slot = 0;  // a damaged image
  clear_flag(flags::kInverseVideo);
  lcd_clear();
  lcd_home();
  lcd_put_string(token_string(tok::kPrgmErase));
  lcd_put_char(program_slot_char(slot));
  for (int i = 0; i < ram::kProgramNameSize; ++i)
    lcd_put_string(token_string(ram_byte(ram::program_name(slot) + i)));
  lcd_set_cursor(kConfirmQuestionRow, 0);
  lcd_put_message(msg::kEraseQuestion);
  draw_confirmation_choices();
}

int program_slot_of(uint8_t token) {
  if (tok::is_digit(token)) return token - tok::kDigit0;
  if (tok::is_letter(token)) return kDigitSlots + (token - tok::kA);
  return -1;
}

uint8_t program_slot_char(int slot) {
  return static_cast<uint8_t>(slot < kDigitSlots ? ch::kDigit0 + slot
                                                 : ch::kLetterA + (slot - kDigitSlots));
}

void program_erase(int slot) {
  if (slot < 0 || slot >= ram::kProgramSlots || !program_table_in_order()) return;
  int start = program_word(slot);
  int size = program_word(slot + 1) - start;
  int end = program_word(ram::kProgramSlots);
  if (size > 0) {
    std::memmove(ram_ptr(start), ram_ptr(start + size), end - start - size);
    for (int s = slot + 1; s <= ram::kProgramSlots; ++s)
      set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(program_word(s) - size));
  }
  std::memset(ram_ptr(ram::program_name(slot)), tok::kSpace, ram::kProgramNameSize);
}

void menu_erase_key() {
  int slot = program_slot_of(ram_byte(ram::kPendingKey1));
  if (slot >= 0) {
    take_pending_key();
    set_ram_byte(ram::kLastError, static_cast<uint8_t>(slot));
    menu_open(menu_id::kEraseConfirm);
    return;
  }
  // Erase confirmed; only the confirmation menu can confirm.
  if (menu_current_id() != menu_id::kEraseConfirm) return;
  program_erase(ram_byte(ram::kLastError));
  post_key(key::kQuit);
}

}  // namespace vexa
