// Result display of the home screen.
#include "core/display/home_results.h"

#include <cstdint>

#include "core/display/charset.h"
#include "core/display/lcd_text.h"
#include "core/display/messages.h"
#include "core/display/token_text.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/real/format.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kResultWidth = 16;
constexpr int kElementWidth = 12;
constexpr int kDoneColumn = 12;
constexpr int kFirstInnerCol = 1;                  // matrix text shows in columns 1-14
constexpr int kLastInnerCol = kTextCols - 2;
constexpr int kInnerCols = kLastInnerCol - kFirstInnerCol + 1;

// Matrix display state (RAM 0x0C44-0x0C4F).
constexpr int kColumnWidths = ram::kMatrixDisplayState;  // 6 bytes
constexpr int kOffset = kColumnWidths + ram::kMatrixMaxDim;
constexpr int kTotalWidth = kOffset + 1;
constexpr int kMatrixRef = kTotalWidth + 1;  // columns, rows, element address
// A matrix reference in W1: columns, rows, address of element (1, 1).
constexpr int kRefCols = 2;
constexpr int kRefRows = 3;
constexpr int kRefAddress = 4;

// Formats the stored real at `off` into the display text buffer; returns the first
// non-blank position.
int format_at(int off, int width) {
  ram_copy_in(W1, ram_ptr(off), ram::kRealSize);
  format_real(width, true);
  int p = ram::kDisplayText;
  while (p < ram::kDisplayText + width - 1 && (ram_byte(p) & ch::kCodeMask) == ch::kBlank) ++p;
  return p;
}

// Puts the formatted text from `p` to the end mark.
void put_formatted(int p) {
  for (;; ++p) {
    uint8_t c = ram_byte(p);
    lcd_put_char(c & ch::kCodeMask);
    if (c & ch::kStringEnd) return;
  }
}

int formatted_length(int p) {
  int n = 1;
  while (!(ram_byte(p) & ch::kStringEnd)) ++p, ++n;
  return n;
}

int ans_rows() { return ram_byte(ram::kAns + ram::kMatrixRows); }
int ans_cols() { return ram_byte(ram::kAns + ram::kMatrixCols); }
bool dims_valid(int rows, int cols) {
  return rows >= 1 && rows <= ram::kMatrixMaxDim && cols >= 1 && cols <= ram::kMatrixMaxDim;
}
bool ans_valid() { return dims_valid(ans_rows(), ans_cols()); }

// The matrix being shown, as its reference was kept when it was measured.
int shown_cols() { return ram_byte(kMatrixRef); }
int shown_rows() { return ram_byte(kMatrixRef + 1); }
int shown_element(int r, int c) {
  return ram_word(kMatrixRef + 2) + ram::kMatrixRowStride * (r - 1) + ram::kRealSize * (c - 1);
}

// Measures the columns of the matrix whose element (1, 1) is at `first`: widths (1 + the
// longest element text), total width, and the reference kept for drawing.
void measure_matrix(int first, int rows, int cols) {
  set_ram_byte(kMatrixRef, static_cast<uint8_t>(cols));
  set_ram_byte(kMatrixRef + 1, static_cast<uint8_t>(rows));
  set_ram_word(kMatrixRef + 2, static_cast<uint16_t>(first));
  int total = 0;
  for (int c = 1; c <= cols; ++c) {
    int longest = 0;
    for (int r = 1; r <= rows; ++r) {
      int n = formatted_length(format_at(shown_element(r, c), kElementWidth));
      if (n > longest) longest = n;
    }
    set_ram_byte(kColumnWidths + c - 1, static_cast<uint8_t>(1 + longest));
    total += 1 + longest;
  }
  set_ram_byte(kTotalWidth, static_cast<uint8_t>(total));
}

void measure_ans() { measure_matrix(ram::matrix_element(ram::kAns, 1, 1), ans_rows(), ans_cols()); }

constexpr int kMatrixRefBytes = 4;

int offset() { return static_cast<int8_t>(ram_byte(kOffset)); }
int total_width() { return ram_byte(kTotalWidth); }
// The most negative offset: the row's end just fits in columns 1-14.
int min_offset() { return total_width() > kInnerCols ? kInnerCols - total_width() : 0; }

// The 16 cells of matrix row r at offset o: text column c shows row position c - o, where
// position 0 is the opening bracket and positions 1 .. total the elements (each after its
// blank); the closing bracket follows the last element, or column 15 shows that the row
// continues.
void matrix_row_cells(int r, int o, uint8_t* cells) {
  for (int col = 0; col < kTextCols; ++col) cells[col] = ch::kBlank;
  cells[0] = o < 0 ? ch::kContinued : ch::kMatrixOpen;
  int pos = 1;  // row position of the next element's blank
  for (int c = 1; c <= shown_cols(); ++c) {
    int width = ram_byte(kColumnWidths + c - 1);
    int p = format_at(shown_element(r, c), kElementWidth);
    int len = formatted_length(p);
    for (int i = 0; i < width; ++i, ++pos) {
      int col = pos + o;
      if (col >= kFirstInnerCol && col <= kLastInnerCol && i >= 1 && i - 1 < len)
        cells[col] = ram_byte(p + i - 1) & ch::kCodeMask;
    }
  }
  int end_col = total_width() + o + 1;
  if (end_col <= kTextCols - 1)
    cells[end_col] = ch::kMatrixClose;
  else
    cells[kTextCols - 1] = ch::kContinued;
}

void draw_matrix_row(int r, int row) {
  uint8_t cells[kTextCols];
  matrix_row_cells(r, offset(), cells);
  for (int col = 0; col < kTextCols; ++col) {
    lcd_set_cursor(row, col);
    lcd_draw_char(cells[col]);
  }
}

// The rows just above the cursor show the matrix as measured at offset o (those rows that are
// still on the screen, at least one).
bool rows_show(int o) {
  int first = lcd_row() - shown_rows();
  if (first + shown_rows() <= 0) return false;
  uint8_t cells[kTextCols];
  for (int r = 1; r <= shown_rows(); ++r) {
    int row = first + r - 1;
    if (row < 0) continue;
    matrix_row_cells(r, o, cells);
    for (int col = 0; col < kTextCols; ++col)
      if (lcd_shadow(row, col) != cells[col]) return false;
  }
  return true;
}

void put_stat_line(uint8_t token) {
  lcd_put_char(ch::kBlank);
  lcd_put_string(token_string(token));
  lcd_put_char(ch::kEquals);
  int width = kTextCols - lcd_col();
  put_formatted(format_at(ram::stat_result(token), width));
  if (lcd_col() != 0) lcd_newline();
}

constexpr uint8_t kOneVarResults[] = {tok::kXBar, tok::kSumX, tok::kSumXSq,
                                      tok::kSx,   tok::kSigmaX, tok::kStatN};
constexpr uint8_t kRegressionResults[] = {tok::kRegA, tok::kRegB, tok::kRegR};

}  // namespace

void show_number_result() {
  format_real(kResultWidth, true);
  set_ram_byte(ram::kCursorCol, 0);
  put_formatted(ram::kDisplayText);
}

// Shows the measured matrix from the current row, offset 0, one text row per matrix row.
void draw_matrix() {
  set_ram_byte(kOffset, 0);
  for (int r = 1; r <= shown_rows(); ++r) {
    uint8_t row = static_cast<uint8_t>(lcd_row());
    if (row >= kTextRows) break;
    draw_matrix_row(r, row);
    lcd_set_cursor(row, kTextCols - 1);
    lcd_newline();
  }
}

void show_matrix_result() {
  if (!ans_valid()) return;
  measure_ans();
  draw_matrix();
}

void show_matrix_value() {
  int rows = ram_byte(W1 + kRefRows), cols = ram_byte(W1 + kRefCols), first = ram_word(W1 + kRefAddress);
  int last = first + ram::kMatrixRowStride * (rows - 1) + ram::kRealSize * cols;
  if (!dims_valid(rows, cols) || last > ram::kImageSize) return;
  measure_matrix(first, rows, cols);
  draw_matrix();
}

void forget_matrix_result() {
  for (int i = 0; i < kMatrixRefBytes; ++i) set_ram_byte(kMatrixRef + i, 0);
}

bool scroll_matrix_result(int direction) {
  if (!ans_valid()) return false;
  measure_ans();
  // The display state shares its bytes with the graph's points and the editors' temporaries,
  // so another screen may have overwritten it while the home screen was away: the kept offset
  // counts only while the rows above the cursor show Ans at it; otherwise it is found again
  // from those rows, if they show Ans at all.
  int o = offset();
  if (o > 0 || o < min_offset() || !rows_show(o)) {
    for (o = 0; o >= min_offset() && !rows_show(o); --o) {
    }
    if (o < min_offset()) {
      forget_matrix_result();
      return false;
    }
  }
  int next = o - direction;
  if (next > 0 || next < min_offset()) return false;
  set_ram_byte(kOffset, static_cast<uint8_t>(next));
  uint16_t saved = lcd_cursor_word();
  int first = lcd_row() - shown_rows();
  for (int r = 1; r <= shown_rows(); ++r) {
    int row = first + r - 1;
    if (row >= 0 && row < kTextRows) draw_matrix_row(r, row);
  }
  lcd_set_cursor_word(saved);
  return true;
}

bool show_stat_results() {
  uint8_t command = ram_byte(ram::kLastEntry + 1);
  if (ram_byte(ram::kLastEntry) == 0) return false;
  if (command == tok::kOneVar) {
    for (uint8_t t : kOneVarResults) put_stat_line(t);
    return true;
  }
  if (tok::is_regression(command)) {
    for (uint8_t t : kRegressionResults) put_stat_line(t);
    return true;
  }
  return false;
}

void show_done() {
  set_ram_byte(ram::kCursorCol, kDoneColumn);
  lcd_put_message(msg::kDone);
}

}  // namespace vexa
