// Drawing a menu: the title bar, the numbered items with their scroll marks and extras, and
// the RESET memory line.
#include "core/display/charset.h"
#include "core/base/contexts.h"
#include "core/display/lcd_text.h"
#include "core/display/menu_data.h"
#include "core/display/menu.h"
#include "core/display/messages.h"
#include "core/display/token_text.h"
#include "core/base/tokens.h"
#include "core/memory/areas.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr int kFirstItemRow = 1;
constexpr int kLastItemRow = 7;
constexpr int kNameColumn = 8;       // program names and matrix dimensions
constexpr int kSizeColumn = 10;      // program sizes in the erase list
constexpr int kMemoryLineRow = 4;    // RESET
constexpr int kNumberWidth = 5;
constexpr int kNumberLimit = 99999;

// Puts the characters of a string while they stay on the cursor's row.
void put_string_on_row(const uint8_t* s) {
  // The starting row is kept, and the cursor is compared with it before each character. Once
  // printing has moved the cursor to another row, the rest of the string is dropped instead of
  // running into that row.
  int row = lcd_row();
  for (;; ++s) {
    if (lcd_row() != row) return;
    lcd_put_char(*s & ch::kCodeMask);
    // The end mark is a bit on the last character itself, so the test comes after that character
    // is printed.
    if (*s & ch::kStringEnd) return;
  }
}

void put_token_on_row(uint8_t token) { put_string_on_row(token_string(token)); }

// A string printed just before may have filled the row and moved the cursor off it; the character
// is then skipped.
void put_char_on_row(int row, uint8_t code) {
  if (lcd_row() == row) lcd_put_char(code);
}

// The extras of the run, edit, erase and matrix edit lists.
void draw_item_extra(int row, uint8_t prefix, uint8_t item) {
  int slot = program_slot_of(item);
  switch (prefix) {
    case tok::kPrgm:
    case tok::kPrgmEdit:
      if (slot < 0) return;
      lcd_set_cursor(row, kNameColumn);
      // The name is stored as tokens, and each is looked up as a string, so a long one is cut at
      // the row's end.
      for (int i = 0; i < ram::kProgramNameSize; ++i)
        put_token_on_row(ram_byte(ram::program_name(slot) + i));
      return;
    case tok::kPrgmErase:
      if (slot < 0 || program_size(slot) == 0) return;
      lcd_set_cursor(row, kSizeColumn);
      menu_put_number5(program_size(slot));
      return;
    case tok::kEditMatrix:
      if (!tok::is_matrix(item)) return;
      {
        int record = ram::matrix_record(item - tok::kMatA);
        lcd_set_cursor(row, kNameColumn);
        // One digit is printed per dimension: 6 gives "6", and the remainder keeps a value such as
        // 12 to a single character, "2".
        put_char_on_row(row, static_cast<uint8_t>(ch::kDigit0 + ram_byte(record + ram::kMatrixRows) % 10));
        put_char_on_row(row, ch::kDimensionTimes);
        put_char_on_row(row, static_cast<uint8_t>(ch::kDigit0 + ram_byte(record + ram::kMatrixCols) % 10));
      }
      return;
    default:
      return;
  }
}

void draw_item_row(int row) {
  int copy = menu_submenu_copy();
  int count = ram_byte(copy + kSubmenuItemCount);
  int first = menu_first_shown_item();
  // With first = 3, row 1 shows index 3 and row 7 shows index 9.
  int index = first + row - kFirstItemRow;
  lcd_set_cursor(row, 0);
  lcd_clear_eol();
  // This comes after the row is cleared, so rows past the last item end up blank.
  if (index >= count) return;
  put_flag(flags::kInverseVideo, index == menu_highlighted_item());
  lcd_put_char(menu_item_number_char(index));
  // Inverse video ends here so that only the item's number is highlighted, not the mark or the
  // name.
  clear_flag(flags::kInverseVideo);
  uint8_t mark = ch::kLineMarker;
  if (row == kFirstItemRow && first > 0) mark = ch::kMoreAbove;
  // With 10 items and first = 0, 0 + 7 < 10 puts the mark on row 7; at first = 3, 10 < 10 fails
  // and the last item gets the plain marker.
  if (row == kLastItemRow && first + (kLastItemRow - kFirstItemRow + 1) < count) mark = ch::kMoreBelow;
  lcd_put_char(mark);
  uint8_t prefix = ram_byte(copy + kSubmenuPrefix);
  uint8_t item = ram_byte(copy + kSubmenuItems + index);
  if (prefix != 0) put_token_on_row(prefix);
  put_token_on_row(item);
  draw_item_extra(row, prefix, item);
}

void draw_title_bar() {
  lcd_home();
  int current = menu_current_submenu();
  for (int s = 0; s < menu_submenu_count() && lcd_row() == 0; ++s) {
    put_flag(flags::kInverseVideo, s == current);
    put_string_on_row(message_string(ram_byte(ram::kMenuCopies + ram::kMenuCopySize * s + kSubmenuTitle)));
    clear_flag(flags::kInverseVideo);
    // When a title has filled row 0 the cursor has already left it, and this blank must not land
    // in the first item row.
    put_char_on_row(0, ch::kBlank);
  }
}

// Statistics data, program bytes (an open program without its gap) and the free bytes.
void draw_memory_line() {
  int stat = ram::kStatPointSize * variable_as_integer(tok::kDimX);
  int programs = ram_word(ram::kProgramEndWord) - ram::kProgramArea;
  // While a program is open, the bytes from the edit cursor to the gap's end lie inside the area
  // but hold no program text.
  if (ram_byte(ram::kPrevContext) == ctx::kProgramEditor)
    programs -= ram_word(ram::kEditGapEnd) - ram_word(ram::kEditCursor);
  // The cursor is set once: each label and its number fill a row, which brings the next label to
  // the following one.
  lcd_set_cursor(kMemoryLineRow, 0);
  lcd_put_message(msg::kStatPoints);
  menu_put_number5(stat);
  lcd_put_message(msg::kPrograms);
  menu_put_number5(programs);
  lcd_put_message(msg::kFree);
  menu_put_number5(ram::kProgramAreaSize - stat - programs);
}

}  // namespace

// Values are clamped to 0-99999 and right-aligned in exactly five columns: 1205 prints as one
// blank and "1205".
void menu_put_number5(int value) {
  if (value < 0) value = 0;
  if (value > kNumberLimit) value = kNumberLimit;
  uint8_t text[kNumberWidth];
  for (int i = kNumberWidth - 1; i >= 0; --i, value /= 10)
    text[i] = static_cast<uint8_t>(ch::kDigit0 + value % 10);
  bool leading = true;
  for (int i = 0; i < kNumberWidth; ++i) {
    // The last digit never counts as leading, so 0 prints as four blanks and "0".
    leading = leading && i < kNumberWidth - 1 && text[i] == ch::kDigit0;
    lcd_put_char(leading ? ch::kBlank : text[i]);
  }
}

void menu_draw() {
  // The erase confirmation has its own layout and clears the screen itself, so none of the steps
  // below apply to it.
  if (menu_current_id() == menu_id::kEraseConfirm) {
    draw_erase_confirmation();
    return;
  }
  clear_flag(flags::kInverseVideo);
  lcd_clear();
  draw_title_bar();
  for (int row = kFirstItemRow; row <= kLastItemRow; ++row) draw_item_row(row);
  if (menu_current_id() == menu_id::kReset) draw_memory_line();
}

}  // namespace vexa
