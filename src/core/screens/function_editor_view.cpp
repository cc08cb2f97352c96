// The function list on the screen. Each function is a line "marker, name, equals sign" and its
// text, wrapped at 16 columns, with room for the cursor after its last character; the lines of
// the group follow one another and the screen shows 8 display lines of that list.
#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/screens/function_editor.h"
#include "core/display/lcd_text.h"
#include "core/display/token_text.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// A piece of token text in the RAM image.
struct Span {
  int from, to;
};

// The text of function i: the open one in two pieces around the gap.
struct FunctionText {
  Span before, after;
};

// A span of the function area; offsets from a damaged table are kept inside the area.
Span area_span(int from, int to) {
  auto clamp = [](int p) {
    return p < ram::kFunctionArea ? ram::kFunctionArea : p > ram::kFunctionAreaEnd ? ram::kFunctionAreaEnd : p;
  };
  from = clamp(from);
  to = clamp(to);
  return {from, to < from ? from : to};
}

FunctionText function_text(int i) {
  if (i == ram_byte(ram::kEditItem)) {
    return {area_span(ram_word(ram::kEditStart), ram_word(ram::kEditCursor)),
            area_span(ram_word(ram::kEditGapEnd), ram_word(ram::kEditEnd))};
  }
  Span s = area_span(ram_word(ram::function_offset_word(i)), ram_word(ram::function_offset_word(i + 1)));
  return {s, {s.to, s.to}};
}

int span_width(Span s) {
  int w = 0;
  for (int p = s.from; p < s.to; ++p) w += token_width(ram_byte(p));
  return w;
}

int text_width_of(int i) {
  FunctionText t = function_text(i);
  return span_width(t.before) + span_width(t.after);
}

// Display lines of function i: its characters, and one more place for the cursor at its end.
int line_count(int i) { return (function_lead_width(i) + text_width_of(i)) / kTextCols + 1; }

// Display line of the list on which function n starts.
int first_line_of(int n) {
  int line = 0;
  for (int i = function_group_first(); i < n; ++i) line += line_count(i);
  return line;
}

// Character offset of the cursor from the start of the open function's line.
int cursor_offset() {
  int n = ram_byte(ram::kEditItem);
  if (flag(flags::kHeaderField)) return function_lead_width(n) - 1;  // on the equals sign
  return function_lead_width(n) + span_width(function_text(n).before);
}

int cursor_line() { return first_line_of(ram_byte(ram::kEditItem)) + cursor_offset() / kTextCols; }

// Writes characters at consecutive places of the list, drawing those that fall on screen.
struct ListWriter {
  int top;
  int line;
  int col;

  void put(uint8_t code) {
    int row = line - top;
    if (row >= 0 && row < kTextRows) {
      lcd_set_cursor(row, col);
      lcd_draw_char(code);
    }
    if (++col == kTextCols) {
      col = 0;
      ++line;
    }
  }
  void put_string(const uint8_t* s) {
    for (;; ++s) {
      put(*s & ch::kCodeMask);
      if (*s & ch::kStringEnd) return;
    }
  }
  void put_span(Span s) {
    for (int p = s.from; p < s.to; ++p)
      if (token_width(ram_byte(p)) > 0) put_string(token_string(ram_byte(p)));
  }
};

void draw_function(ListWriter& w, int i) {
  bool selected = ram_byte(ram::kFunctionSelected + i) != 0;
  w.put(ch::kLineMarker);
  w.put_string(token_string(static_cast<uint8_t>(tok::kY1 + i)));
  w.put(selected ? ch::kEqualsSelected : ch::kEquals);
  FunctionText t = function_text(i);
  w.put_span(t.before);
  w.put_span(t.after);
}

}  // namespace

int function_lead_width(int n) { return 1 + token_width(static_cast<uint8_t>(tok::kY1 + n)) + 1; }

int function_list_top() { return cursor_line() - lcd_row(); }

void function_list_draw(int top) {
  int line = cursor_line();
  if (line < top) top = line;
  if (line >= top + kTextRows) top = line - kTextRows + 1;
  if (top < 0) top = 0;
  cursor_off();
  lcd_clear();
  int start = 0;
  for (int i = function_group_first(); i <= function_group_last(); ++i) {
    ListWriter w{top, start, 0};
    draw_function(w, i);
    start += line_count(i);
    if (start - top >= kTextRows) break;
  }
  lcd_set_cursor(line - top, cursor_offset() % kTextCols);
}

}  // namespace vexa
