/*
 * Writes characters and attributes straight into the text screen's 16-bit cells, with the
 * attribute in the high byte and the character in the low byte. Positions count from 1 and become
 * offsets from 0 in cell and attribute_offset. Highlighting turns a number into a run of cells and
 * changes only their attribute bytes.
 */
#include "utilities/utility_text.h"

#include "pc/pc.h"
#include "shell/console.h"
#include "utilities/utility_layout.h"

namespace vexa {
namespace {

struct Run {
  int row, col, count;
};

constexpr Run kSelectionBarWords = {18, 49, 13};
constexpr Run kIdentifierCell = {kIdentifierRow, kIdentifierColumn, 1};

// Each menu has its own row offset: item 18 is on row 21, item 19 on row 4 and item 21 on row 10.
// An unknown number gives a run of zero cells.
Run highlight_run(int number) {
  if (number >= 1 && number <= kLastReportItem) return {number + 3, 4, 26};
  if (number > kLastReportItem && number <= kLastFileItem) return {number - 15, 44, 32};
  if (number > kLastFileItem && number <= kItemCount) return {number - 11, 44, 32};
  if (number == kHighlightSelectionBar) return kSelectionBarWords;
  if (number == kHighlightIdentifier) return kIdentifierCell;
  return {1, 1, 0};
}

// Does no range check, so callers must pass a position on the screen.
uint16_t* cell(int row, int col) {
  return pc::the_pc().text_cells() + (row - 1) * pc::kTextCols + (col - 1);
}

// The byte offset of a cell's attribute in the text screen memory.
int attribute_offset(int row, int col) { return 2 * ((row - 1) * pc::kTextCols + (col - 1)) + 1; }

void paint(int number, uint8_t attribute) {
  Run r = highlight_run(number);
  set_cell_attributes(attribute, attribute_offset(r.row, r.col), r.count);
}

}  // namespace

void put_text(int row, int col, const char* text) {
  if (row < 1 || row > pc::kTextRows || col < 1) return;
  // Text past the last column is dropped, not wrapped. The uint8_t cast stops characters above
  // 0x7F from sign-extending into the attribute byte.
  for (int i = 0; text[i] && col + i <= pc::kTextCols; ++i)
    *cell(row, col + i) = static_cast<uint16_t>(kNormalAttribute << 8 | static_cast<uint8_t>(text[i]));
  pc::the_pc().screen_changed();
}

void put_char(int row, int col, char c) {
  if (row < 1 || row > pc::kTextRows || col < 1 || col > pc::kTextCols) return;
  uint16_t* p = cell(row, col);
  *p = static_cast<uint16_t>((*p & 0xFF00) | static_cast<uint8_t>(c));
  pc::the_pc().screen_changed();
}

void clear_text_screen() {
  uint16_t* cells = pc::the_pc().text_cells();
  for (int i = 0; i < pc::kTextCols * pc::kTextRows; ++i)
    cells[i] = static_cast<uint16_t>(kNormalAttribute << 8 | ' ');
  pc::the_pc().screen_changed();
}

void highlight(int number) { paint(number, kHighlightAttribute); }

void unhighlight(int number) { paint(number, kNormalAttribute); }

// Resets attributes as well as characters, so highlights 30 and 31, which both lie inside the
// area, disappear and must be set again afterwards.
void clear_message_area() {
  for (int row = kMessageTop; row <= kMessageBottom; ++row)
    for (int col = kMessageColumn; col < kMessageColumn + kMessageWidth; ++col) *cell(row, col) = kNormalAttribute << 8 | ' ';
  pc::the_pc().screen_changed();
  park_text_cursor();
}

}  // namespace vexa
