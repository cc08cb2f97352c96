// Writing on the utility screen: texts at rows and columns counted from 1 (the 80x25 text
// screen), the highlight runs of the selection bar, and the message area inside the help box.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr uint8_t kNormalAttribute = 0x07;     // light grey on black
inline constexpr uint8_t kHighlightAttribute = 0x71;  // blue on light grey

// The message area: rows 17 to 22, columns 44 to 76.
inline constexpr int kMessageTop = 17;
inline constexpr int kMessageBottom = 22;
inline constexpr int kMessageColumn = 44;
inline constexpr int kMessageWidth = 33;

// Highlight numbers beside the 25 items: the words SELECTION BAR of the help text, and the
// identifier cell of the prompts (row 20, column 60).
inline constexpr int kHighlightSelectionBar = 30;
inline constexpr int kHighlightIdentifier = 31;
inline constexpr int kIdentifierRow = 20;
inline constexpr int kIdentifierColumn = 60;

// Writes `text` at (row, col) with the normal attribute; it stops at the end of the row.
void put_text(int row, int col, const char* text);
// Writes one character at (row, col), keeping the cell's attribute.
void put_char(int row, int col, char c);
// Every cell blank, in the normal attribute.
void clear_text_screen();

// The highlight run of an item (1-25) or of highlight 30 or 31 in the highlight attribute;
// unhighlight writes the normal attribute back. Characters are left as they are.
void highlight(int number);
void unhighlight(int number);

// Blanks the message area, then parks the text cursor.
void clear_message_area();

}  // namespace vexa
