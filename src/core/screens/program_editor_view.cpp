// The program as the editor shows it: the header row, then each program line from a new row
// after the line marker, wrapped at 16 columns.
#include "core/base/tokens.h"
#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/menu.h"
#include "core/display/token_text.h"
#include "core/memory/ram.h"
#include "core/screens/program_editor.h"

namespace vexa {
namespace {

constexpr int kTextFirstRow = 1;  // the document row of the first program line

// A place in the document.
struct Place {
  int row, col;
  int linear() const { return kTextCols * row + col; }
};

// The place after `token` printed at `p`: a line break starts a new row after its marker.
void advance(Place& p, uint8_t token) {
  if (token == tok::kLineBreak) {
    ++p.row;
    p.col = 1;
    return;
  }
  p.col += token_width(token);
  p.row += p.col / kTextCols;
  p.col %= kTextCols;
}

Place cursor_place() {
  Place p{kTextFirstRow, 1};
  int cursor = ram_word(ram::kEditCursor);
  for (int q = ram_word(ram::kEditStart); q < cursor; ++q) advance(p, ram_byte(q));
  return p;
}

// Writes characters at consecutive places of the document, drawing those on screen.
struct DocWriter {
  int top;
  Place at;

  bool past_screen() const { return at.row - top >= kTextRows; }
  void put(uint8_t code) {
    int row = at.row - top;
    if (row >= 0 && row < kTextRows) {
      lcd_set_cursor(row, at.col);
      lcd_draw_char(code);
    }
    if (++at.col == kTextCols) {
      at.col = 0;
      ++at.row;
    }
  }
  void put_string(const uint8_t* s, int only_row = -1) {
    for (;; ++s) {
      if (only_row >= 0 && at.row != only_row) return;
      put(*s & ch::kCodeMask);
      if (*s & ch::kStringEnd) return;
    }
  }
  void put_token(uint8_t t) {
    if (t == tok::kLineBreak) {
      ++at.row;
      at.col = 0;
      put(ch::kLineMarker);
    } else if (token_width(t) > 0) {
      put_string(token_string(t));
    }
  }
  void put_tokens(int from, int to) {
    for (int p = from; p < to && !past_screen(); ++p) put_token(ram_byte(p));
  }
};

void draw_header(DocWriter& w) {
  int slot = ram_byte(ram::kEditItem);
  w.put_string(token_string(tok::kPrgm));
  w.put(program_slot_char(slot));
  w.put(ch::kLineMarker);
  // A name holds tokens of one character; anything longer stays on the header row.
  for (int i = 0; i < ram::kProgramNameSize; ++i)
    w.put_string(token_string(ram_byte(ram::program_name(slot) + i)), 0);
}

}  // namespace

void program_view_draw(int top, int name_column) {
  Place cursor = flag(flags::kHeaderField) ? Place{0, name_column} : cursor_place();
  if (cursor.row < top) top = cursor.row;
  if (cursor.row >= top + kTextRows) top = cursor.row - kTextRows + 1;
  if (top < 0) top = 0;
  cursor_off();
  lcd_clear();
  DocWriter w{top, {0, 0}};
  draw_header(w);
  w.at = {kTextFirstRow, 0};
  w.put(ch::kLineMarker);
  w.put_tokens(ram_word(ram::kEditStart), ram_word(ram::kEditCursor));
  w.put_tokens(ram_word(ram::kEditGapEnd), ram_word(ram::kEditEnd));
  lcd_set_cursor(cursor.row - top, cursor.col);
}

int program_view_top() {
  int row = flag(flags::kHeaderField) ? 0 : cursor_place().row;
  return row - lcd_row();
}

// The budget walk of one display row: tokens are crossed until 16 columns of the document are
// used up.
void program_cursor_up() {
  clear_flag(flags::kInsertMode);
  Place from = cursor_place(), at = from;
  int budget = kTextCols;
  while (!edit_at_start()) {
    int p = at.linear();
    edit_left();
    at = cursor_place();
    budget -= p - at.linear();
    if (budget < 1) break;
  }
  if (from.row - at.row >= 2) edit_right();
}

void program_cursor_down() {
  clear_flag(flags::kInsertMode);
  Place from = cursor_place(), at = from;
  int budget = kTextCols;
  while (!edit_at_end()) {
    int p = at.linear();
    edit_right();
    at = cursor_place();
    budget -= at.linear() - p;
    if (budget < 1) break;
  }
  if (at.row - from.row >= 2) edit_left();
}

}  // namespace vexa
