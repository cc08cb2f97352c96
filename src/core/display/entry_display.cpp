// The display side of the line editor: the text cursor kept in step with the buffer cursor.
#include "core/display/charset.h"
#include "core/base/contexts.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/token_text.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// Moves through the entry text and redraws it around the edit gap. A step first moves the buffer
// cursor with edit_left or edit_right, then draws the token passed over, so buffer and screen stay
// together. If that drawing scrolls the display, the text on the side being moved toward is
// redrawn. The up and down moves repeat single steps and measure them with the line counter.
constexpr int kLineBudget = kTextCols;

int line_counter() { return static_cast<int8_t>(ram_byte(ram::kLineCounter)); }
// Counts columns from column 0 of the row where the counter was zeroed. The counter is signed: row
// -2, column 12 gives -32 + 12 = -20.
int text_position() { return kTextCols * line_counter() + lcd_col(); }

// The lead-in of the first line, drawn right to left ending at the text cursor.
void draw_lead_in() {
  switch (ram_byte(ram::kContext)) {
    case ctx::kFunctionEditor: {
      int n = ram_byte(ram::kEditItem);
      if (n >= ram::kFunctionCount) return;
      bool selected = ram_byte(ram::kFunctionSelected + n) != 0;
      if (!lcd_back_char(selected ? ch::kEqualsSelected : ch::kEquals)) return;
      lcd_back_token(static_cast<uint8_t>(tok::kY1 + n));
      if (lcd_on_screen()) lcd_back_char(ch::kLineMarker);
      return;
    }
    case ctx::kProgramEditor:
      lcd_back_char(ch::kLineMarker);
      return;
    case ctx::kProgramInput:
      lcd_back_char(ch::kInputPrompt);
      return;
    default:
      return;
  }
}

}  // namespace

int text_width(int start, int position) {
  int line = start;
  // Scans back to the nearest line break; one directly before the position gives width 0.
  for (int p = position - 1; p >= start; --p)
    if (ram_byte(p) == tok::kLineBreak) {
      line = p + 1;
      break;
    }
  int w = 0;
  for (int p = line; p < position; ++p) w += token_width(ram_byte(p));
  return w;
}

bool cursor_left() {
  clear_flag(flags::kInsertMode);
  int t = edit_left();
  if (t == kNoToken) return false;
  // Must come before the text cursor moves, because hiding puts the covered code back at the
  // current cell.
  cursor_disable();
  clear_flag(flags::kScrolled);
  lcd_back_token(static_cast<uint8_t>(t));
  if (flag(flags::kScrolled)) show_before_cursor();
  return true;
}

bool cursor_right() {
  clear_flag(flags::kInsertMode);
  int t = edit_right();
  if (t == kNoToken) return false;
  cursor_disable();
  clear_flag(flags::kScrolled);
  lcd_put_token(static_cast<uint8_t>(t));
  if (flag(flags::kScrolled)) {
    // show_after_cursor leaves the text cursor where drawing ended, unlike show_before_cursor,
    // which restores it.
    uint16_t saved = lcd_cursor_word();
    show_after_cursor();
    lcd_set_cursor_word(saved);
  }
  return true;
}

void cursor_up() {
  set_ram_byte(ram::kLineCounter, 0);
  int budget = kLineBudget;
  while (!edit_at_start()) {
    int p = text_position();
    cursor_left();
    int q = text_position();
    budget -= p - q;
    if (budget < 1) break;
  }
  // A wide token can overshoot. From column 0, fifteen one-column tokens reach -15 with budget 1;
  // a five-column token then reaches -20, two rows up, and one step right returns to -15.
  if (line_counter() <= -2) cursor_right();
}

void cursor_down() {
  set_ram_byte(ram::kLineCounter, 0);
  int budget = kLineBudget;
  while (!edit_at_end()) {
    int p = text_position();
    cursor_right();
    int q = text_position();
    budget -= q - p;
    if (budget < 1) break;
  }
  if (line_counter() >= 2) cursor_left();
}

bool show_after_cursor() {
  if (!edit_descriptor_valid()) return true;
  bool scroll = flag(flags::kScrollAllowed);
  // With scrolling off, text that runs past the screen is cut short and reported as false instead
  // of pushing earlier rows away.
  clear_flag(flags::kScrollAllowed);
  bool fitted = true;
  int end = ram_word(ram::kEditEnd);
  for (int p = ram_word(ram::kEditGapEnd); p < end; ++p) {
    if (!lcd_on_screen()) {
      fitted = false;
      break;
    }
    lcd_put_token(ram_byte(p));
  }
  if (fitted && lcd_on_screen()) lcd_clear_eol();
  put_flag(flags::kScrollAllowed, scroll);
  return fitted;
}

void show_rest() {
  uint16_t saved = lcd_cursor_word();
  if (show_after_cursor() && lcd_on_screen()) lcd_clear_eos();
  lcd_set_cursor_word(saved);
}

void show_before_cursor() {
  if (!edit_descriptor_valid()) return;
  uint16_t saved = lcd_cursor_word();
  bool scroll = flag(flags::kScrollAllowed);
  clear_flag(flags::kScrollAllowed);
  int start = ram_word(ram::kEditStart);
  int p = ram_word(ram::kEditCursor);
  for (; p > start && lcd_on_screen(); --p) lcd_back_token(ram_byte(p - 1), p - 1);
  // The lead-in stands before the first token, so it is drawn only when the loop reached the start
  // with room left.
  if (p == start && lcd_on_screen()) draw_lead_in();
  put_flag(flags::kScrollAllowed, scroll);
  lcd_set_cursor_word(saved);
}

}  // namespace vexa
