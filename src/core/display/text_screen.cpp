// Suspending a text screen under an overlay and resuming it from the text shadow.
#include "core/display/text_screen.h"

#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {
// Both bits must lie in the display flag byte, since text_screen_return ORs this mask into that
// byte.
constexpr uint8_t kTextFlags = 1u << flags::kShadowOn.bit | 1u << flags::kScrollAllowed.bit;
}

void text_screen_suspend() {
  cursor_disable();
  set_ram_word(ram::kOverlaySavedCursor, lcd_cursor_word());
  // Saved before kShadowOn is cleared, so that the resume brings the shadow back on if it was on.
  // There is one save slot: a second suspend before a resume overwrites it.
  set_ram_byte(ram::kOverlaySavedDisplayFlags, flag_byte(flags::kDisplayFlagByte));
  clear_flag(flags::kShadowOn);
}

void text_screen_resume() {
  set_flag_byte(flags::kDisplayFlagByte, ram_byte(ram::kOverlaySavedDisplayFlags));
  lcd_set_cursor_word(ram_word(ram::kOverlaySavedCursor));
  lcd_redraw_from_shadow();
}

bool resume_suspended_editor() {
  // kSuspended stays set here; the menu's resume_below clears it after the enter handler returns.
  if (!flag(flags::kSuspended)) return false;
  text_screen_resume();
  cursor_enable();
  return true;
}

void text_screen_return() {
  if (!flag(flags::kLcdShowsGraph)) return;
  clear_flag(flags::kLcdShowsGraph);
  set_flag_byte(flags::kDisplayFlagByte, static_cast<uint8_t>(flag_byte(flags::kDisplayFlagByte) | kTextFlags));
  lcd_redraw_from_shadow();
  if (flag(flags::kBusy)) draw_busy_mark();
}

}  // namespace vexa
