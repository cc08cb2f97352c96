// The MODE screen: table-driven over the 26 choice records.
#include "core/screens/mode_screen.h"

#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/base/key_codes.h"
#include "core/display/lcd_text.h"
#include "core/screens/mode_screen_choices.h"
#include "core/display/token_text.h"
#include "core/eval/variables.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// Draws settings as labels and moves a blinking block among them, taking positions, neighbours and
// setting bits from a record table. Entering draws the labels before claiming the cursor; a key
// then follows a neighbour index or writes the record's bits into its setting byte. Drawing and
// key handling share the index byte in RAM, so the cursor is stopped before that byte changes.
constexpr int kCurrentIndex = ram::kModeChoice;
constexpr int kCurrentRecord = ram::kModeChoice + 1;  // word

int current_choice() {
  int i = ram_byte(kCurrentIndex);
  return i < mode_choice::kCount ? i : 0;  // a damaged image falls back to the first choice
}

void set_current_choice(int index) {
  set_ram_byte(kCurrentIndex, static_cast<uint8_t>(index));
  // The record offset needs a word: choice 25 gives 12 * 25 = 300, too large for a byte.
  set_ram_word(kCurrentRecord, static_cast<uint16_t>(mode_choice::kRecordSize * index));
}

int setting_offset(const uint8_t* r) {
  return r[mode_choice::kSetting] | (r[mode_choice::kSetting + 1] << 8);
}

bool is_selected(const uint8_t* r) {
  // The mask hides other settings in the same byte, so a choice with value 0 is selected when its
  // masked bits are all clear.
  return (ram_byte(setting_offset(r)) & r[mode_choice::kMask]) == r[mode_choice::kValue];
}

void draw_all_choices() {
  for (int i = 0; i < mode_choice::kCount; ++i) mode_draw_choice(i, false);
}

}  // namespace

void mode_draw_choice(int index, bool cursor_phase) {
  const uint8_t* r = mode_choice_record(index);
  uint16_t saved = lcd_cursor_word();
  lcd_set_cursor(r[mode_choice::kRow], r[mode_choice::kColumn]);
  if (cursor_phase) {
    set_flag(flags::kInverseVideo);
    for (int n = r[mode_choice::kFlags] & mode_choice::kWidthMask; n > 0; --n) lcd_put_char(ch::kBlank);
  } else {
    put_flag(flags::kInverseVideo, is_selected(r));
    lcd_put_string(token_string(r[mode_choice::kToken]));
  }
  clear_flag(flags::kInverseVideo);
  lcd_set_cursor_word(saved);
}

void mode_draw_current_choice(bool cursor_phase) { mode_draw_choice(current_choice(), cursor_phase); }

void mode_screen_enter() {
  cursor_disable();
  lcd_home();
  lcd_clear();
  draw_all_choices();
  // On resume the index in RAM is kept, so the block returns to the choice it left.
  if (!flag(flags::kSuspended)) set_current_choice(0);
  set_flag(flags::kModeOwnsCursor);
  cursor_enable();
}

void mode_screen_key(uint8_t key) {
  cursor_off();
  int index = current_choice();
  const uint8_t* r = mode_choice_record(index);
  if (key == key::kEnter) {
    int off = setting_offset(r);
    uint8_t old = ram_byte(off);
    // Bits outside the mask survive: old 0x0E with mask 0x03 and value 0x01 gives 0x0D.
    uint8_t now = static_cast<uint8_t>((old & ~r[mode_choice::kMask]) | r[mode_choice::kValue]);
    if (now != old) {
      set_ram_byte(off, now);
      if (r[mode_choice::kFlags] & mode_choice::kDirtiesGraph) eval::mark_graph_dirty();
      // The choice that was selected before must lose its inverse video too, so redrawing one
      // label is not enough.
      draw_all_choices();
    }
  } else if (key >= key::kRight && key <= key::kDown) {
    // The neighbour bytes are in arrow-key order: right, left, up, down.
    set_current_choice(r[mode_choice::kRight + (key - key::kRight)]);
  }
  cursor_on();
}

void mode_screen_suspend() { cursor_disable(); }

void mode_screen_leave() {
  cursor_disable();
  clear_flag(flags::kModeOwnsCursor);
}

const Screen kModeScreen = {mode_screen_suspend, mode_screen_leave, mode_screen_enter, mode_screen_key};

}  // namespace vexa
