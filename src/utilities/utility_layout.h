// The utility screen's picture: 23 fixed lines of 77 characters with three boxed menus (PRINT
// MEMORY CONTENTS, PROGRAM FILES, PRINT SCREEN) and the help box, the 25 items, and where the
// mouse stands for each item.
#pragma once

namespace vexa {

inline constexpr int kItemCount = 25;
// The menus: items 1-18 PRINT MEMORY CONTENTS, 19-20 PROGRAM FILES, 21-25 PRINT SCREEN.
inline constexpr int kLastReportItem = 18;
inline constexpr int kLastFileItem = 20;
inline constexpr int kFixedLines = 23;
inline constexpr int kLineLength = 77;

// Mouse pixel limits while the utility screen is shown (one text cell is 8 by 8 pixels).
inline constexpr int kMenuMouseMinX = 72, kMenuMouseMaxX = 552;
inline constexpr int kMenuMouseMinY = 24, kMenuMouseMaxY = 160;

// Line `row` (1-23) of the screen: 77 characters in the PC character set.
const char* fixed_line(int row);
// Draws the 23 lines from row 1, then parks the text cursor.
void draw_utility_screen();
// Writes the help text into the message area again.
void write_help_text();

// The mouse place of an item, in pixels.
void item_place(int item, int* x, int* y);
// The item under text cell (col, row), both counted from 0 as pixel / 8.
int item_at_cell(int col, int row);

}  // namespace vexa
