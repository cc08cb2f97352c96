// The error menu: "ERR:" with the code's two digits and its message on row 0, then the
// choices: go to the error (when the code offers it) and QUIT.
#include "core/screens/error_menu.h"

#include "core/display/charset.h"
#include "core/screens/key_loop.h"
#include "core/display/cursor.h"
#include "core/base/key_codes.h"
#include "core/display/lcd_text.h"
#include "core/display/messages.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr uint8_t kCodeMask = 0x7F;
constexpr int kChoiceRow = 1;

struct ErrorText {
  uint8_t first, last;  // range of codes (low 7 bits)
  int message;
};
constexpr ErrorText kErrorTexts[] = {
    {0x01, 0x05, msg::kErrMath},   {0x06, 0x06, msg::kErrSyntax}, {0x07, 0x10, msg::kErrMemory},
    {0x11, 0x11, msg::kErrRange},  {0x12, 0x12, msg::kErrZoom},   {0x13, 0x13, msg::kBreak},
    {0x14, 0x15, msg::kErrProgram}, {0x16, 0x19, msg::kErrInvalid},
};

uint8_t error_code() { return ram_byte(ram::kLastError); }
bool offers_goto() { return error_code() & err::kProgramPositionBit; }
int choice_count() { return offers_goto() ? 2 : 1; }

// The item tokens of the choices, in order.
uint8_t choice_item(int i) {
  if (offers_goto() && i == 0) return key::kGotoError;
  return key::kQuit;
}

int highlighted() {
  int i = ram_byte(ram::kMenuItem);
  return i < choice_count() ? i : 0;
}

// The number characters of the choices, the highlighted one in inverse video.
void draw_choice_numbers() {
  uint16_t saved = lcd_cursor_word();
  for (int i = 0; i < choice_count(); ++i) {
    lcd_set_cursor(kChoiceRow + i, 0);
    put_flag(flags::kInverseVideo, i == highlighted());
    lcd_draw_char(static_cast<uint8_t>(ch::kDigit0 + 1 + i));
  }
  clear_flag(flags::kInverseVideo);
  lcd_set_cursor_word(saved);
}

void draw_error_screen() {
  lcd_home_clear();
  lcd_put_message(msg::kErrorPrefix);
  uint8_t shown = lcd_put_hex_digit(error_display_code(error_code()));
  lcd_put_hex_digit(shown);
  lcd_put_char(ch::kBlank);
  lcd_put_message(error_message(error_code()));
  lcd_set_cursor(kChoiceRow, 0);
  if (offers_goto()) {
    lcd_put_message(msg::kGotoChoice);
    lcd_newline();
    lcd_put_message(msg::kQuitSecond);
  } else {
    lcd_put_message(msg::kQuitOnly);
  }
  set_ram_byte(ram::kMenuItem, 0);
  draw_choice_numbers();
}

// Closing the menu: the key goes to the front of the pending keys and the screen below becomes
// current without any handler; the loop resumes it and hands it the key.
void close_with(uint8_t key) {
  push_front_key(key);
  uint8_t below = ram_byte(ram::kPrevContext);
  set_ram_byte(ram::kContext, below < ctx::kCount ? below : ctx::kHome);
}

void choose(int i) { post_key(choice_item(i)); }

}  // namespace

int error_message(uint8_t code) {
  uint8_t n = code & kCodeMask;
  for (const ErrorText& t : kErrorTexts)
    if (n >= t.first && n <= t.last) return t.message;
  return msg::kErrInvalid;
}

uint8_t error_display_code(uint8_t code) { return code & kCodeMask; }

void error_menu_suspend() {}
void error_menu_leave() {}

void overlay_enter() {
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
  busy_off();
  clear_flag(flags::kScrollAllowed);
}

void error_menu_key(uint8_t key) {
  switch (key) {
    case key::kErrorOccurred:
      draw_error_screen();
      return;
    case key::kEnter:
      choose(highlighted());
      return;
    case key::kUp:
    case key::kDown: {
      int i = highlighted() + (key == key::kDown ? 1 : -1);
      if (i >= 0 && i < choice_count()) {
        set_ram_byte(ram::kMenuItem, static_cast<uint8_t>(i));
        draw_choice_numbers();
      }
      return;
    }
    case key::kLeft:
    case key::kRight:
      return;  // one submenu
    case key::kClear:
      choose(choice_count() - 1);  // QUIT
      return;
    default:
      break;
  }
  if (tok::is_digit(key)) {
    constexpr int kItemTen = 9;  // the digit 0 is item 10
    int i = key == tok::kDigit0 ? kItemTen : key - tok::kDigit1;
    if (i < choice_count()) choose(i);
    return;
  }
  close_with(key);
}

const Screen kErrorMenuScreen = {error_menu_suspend, error_menu_leave, overlay_enter, error_menu_key};

}  // namespace vexa
