// The kept home screen.
#include "core/display/saved_home.h"

#include "core/display/lcd_text.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr int kShadowBytes = kTextRows * kTextCols;
constexpr int kEditDescriptorBytes = 8;

}  // namespace

void save_home_screen(uint16_t cursor) {
  ram_copy_in(ram::kHomeSavedShadow, ram_ptr(ram::kTextShadow), kShadowBytes);
  // The cursor word sits directly behind the shadow bytes, so the save area needs two bytes more
  // than the shadow.
  set_ram_word(ram::kHomeSavedShadow + kShadowBytes, cursor);
  // The descriptor is copied as one block of eight bytes from kEditStart; its fields must stay
  // adjacent and in the same order for the restore to work.
  ram_copy_in(ram::kHomeSavedEdit, ram_ptr(ram::kEditStart), kEditDescriptorBytes);
  set_ram_byte(ram::kHomeSavedStateFlag, flag(flags::kHomeStateFlag));
}

void restore_home_screen() {
  ram_copy_in(ram::kTextShadow, ram_ptr(ram::kHomeSavedShadow), kShadowBytes);
  lcd_set_cursor_word(ram_word(ram::kHomeSavedShadow + kShadowBytes));
  ram_copy_in(ram::kEditStart, ram_ptr(ram::kHomeSavedEdit), kEditDescriptorBytes);
  put_flag(flags::kHomeStateFlag, ram_byte(ram::kHomeSavedStateFlag) != 0);
}

}  // namespace vexa
