// Gap-buffer primitives over the RAM image.
#include "core/display/line_editor.h"

#include <cstring>

#include "core/display/lcd_text.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// Edits a token text held as two runs in RAM with a gap between them, described by four offsets
// that are read afresh from RAM on each use. Moving the cursor carries a token across the gap,
// inserting fills the gap from below, and deleting widens it from above. edit_set or
// start_entry_line sets up the descriptor, and the primitives check its order before they touch
// the text.
int start() { return ram_word(ram::kEditStart); }
int cursor() { return ram_word(ram::kEditCursor); }
int gap_end() { return ram_word(ram::kEditGapEnd); }
int end() { return ram_word(ram::kEditEnd); }
void set_cursor(int v) { set_ram_word(ram::kEditCursor, static_cast<uint16_t>(v)); }
void set_gap_end(int v) { set_ram_word(ram::kEditGapEnd, static_cast<uint16_t>(v)); }

}  // namespace

bool edit_descriptor_valid() {
  return start() <= cursor() && cursor() <= gap_end() && gap_end() <= end() &&
         end() <= ram::kImageSize;
}

void edit_set(int s, int c, int g, int e) {
  set_ram_word(ram::kEditStart, static_cast<uint16_t>(s));
  set_cursor(c);
  set_gap_end(g);
  set_ram_word(ram::kEditEnd, static_cast<uint16_t>(e));
}

// A broken descriptor counts as both at the start and at the end, so the callers of these two
// tests need no separate validity check.
bool edit_at_start() { return !edit_descriptor_valid() || cursor() == start(); }
bool edit_at_end() { return !edit_descriptor_valid() || gap_end() == end(); }

int edit_peek() {
  if (edit_at_end()) return kNoToken;
  return ram_byte(gap_end());
}

int edit_left() {
  if (edit_at_start()) return kNoToken;
  // The gap keeps its size: with cursor 105 and gap end 110, the byte at 104 is copied to 109.
  int c = cursor() - 1, g = gap_end() - 1;
  uint8_t t = ram_byte(c);
  set_ram_byte(g, t);
  set_cursor(c);
  set_gap_end(g);
  return t;
}

int edit_right() {
  if (edit_at_end()) return kNoToken;
  uint8_t t = ram_byte(gap_end());
  set_ram_byte(cursor(), t);
  set_cursor(cursor() + 1);
  set_gap_end(gap_end() + 1);
  return t;
}

bool edit_insert(uint8_t token) {
  if (!edit_descriptor_valid() || cursor() == gap_end()) return false;
  set_ram_byte(cursor(), token);
  set_cursor(cursor() + 1);
  return true;
}

bool edit_overwrite(uint8_t token) {
  if (!edit_descriptor_valid()) return false;
  // Dropping the next token first makes room even when the gap is empty. At the end of the text
  // this acts as an insert and needs a free byte.
  if (gap_end() < end())
    set_gap_end(gap_end() + 1);  // the token after the cursor is dropped
  else if (cursor() == gap_end())
    return false;
  set_ram_byte(cursor(), token);
  set_cursor(cursor() + 1);
  return true;
}

bool edit_delete() {
  if (edit_at_end()) return false;
  set_gap_end(gap_end() + 1);
  return true;
}

void edit_to_end() {
  if (!edit_descriptor_valid()) return;
  // With cursor 105, gap end 110 and end 113, 3 tokens move down to 105, the cursor becomes 108
  // and the gap runs to 113.
  int n = end() - gap_end();
  std::memmove(ram_ptr(cursor()), ram_ptr(gap_end()), n);
  set_cursor(cursor() + n);
  set_gap_end(end());
}

void edit_to_start() {
  if (!edit_descriptor_valid()) return;
  int n = cursor() - start();
  std::memmove(ram_ptr(gap_end() - n), ram_ptr(start()), n);
  set_gap_end(gap_end() - n);
  set_cursor(start());
}

int last_entry_length() {
  // The length is a byte read from RAM, so a value such as 200 is cut to 127.
  int n = ram_byte(ram::kLastEntry);
  return n > kLastEntryMax ? kLastEntryMax : n;
}

void edit_recall_entry() {
  int n = last_entry_length();
  for (int i = 0; i < n; ++i) {
    uint8_t t = ram_byte(ram::kLastEntry + 1 + i);
    if (!edit_insert(t)) return;
    lcd_put_token(t);
  }
}

void start_entry_line() {
  edit_set(ram::kEntryLine, ram::kEntryLine, ram::kEntryLine + kEntryLineTokens,
           ram::kEntryLine + kEntryLineTokens);
  set_flag(flags::kNewEntryLine);
  clear_flag(flags::kInsertMode);
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
}

}  // namespace vexa
