// What the home screen shows after ENTER: a number right-aligned, a matrix with horizontal
// scrolling, the statistics results, the completion message.
#pragma once

namespace vexa {

// The real in W1 (stored form) right-aligned in a 16-character field from column 0.
void show_number_result();
// The matrix Ans from the current row, one text row per matrix row, offset 0.
void show_matrix_result();
// The matrix referenced in W1 (columns, rows, address of element (1, 1)) the same way; it
// cannot be scrolled afterwards.
void show_matrix_value();
// Scrolls the matrix Ans shown just above the cursor one column left (-1) or right (+1) and
// redraws it in place. Returns false (nothing changes) when it cannot scroll that way, or
// when the rows above the cursor do not show Ans (the screen is read, since the kept display
// state shares its bytes with other screens' work).
bool scroll_matrix_result(int direction);
// Marks that the rows above the cursor no longer show the matrix result.
void forget_matrix_result();
// After a statistics command: the results it computed, one per row. Returns false when the
// last entry is not a statistics command.
bool show_stat_results();
// Message 7 at column 12 of the current row.
void show_done();

}  // namespace vexa
