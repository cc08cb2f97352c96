// Reading text back from the LCD and the text shadow of a RAM image: each cell of the LCD
// matched against the calculator's font (inverse cells too), each shadow code as its text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::test {

// The character code whose glyph text cell (row, col) of the LCD memory at `lcd` shows, or -1
// when it shows none; *inverse (when given) tells whether the cell is drawn inverted.
int lcd_cell_code(const uint8_t* lcd, int row, int col, bool* inverse = nullptr);
// The text of n cells of a row from column col; a cell that shows no glyph reads as "?".
std::string lcd_text(const uint8_t* lcd, int row, int col, int n);

// Text row `row` (0-7) of the LCD in a RAM image, all 16 cells.
std::string lcd_row_text(const std::vector<uint8_t>& ram, int row);
// The same with trailing blanks removed.
std::string lcd_row(const std::vector<uint8_t>& ram, int row);

// Text row `row` of the text shadow in a RAM image, each code as the character set's text.
std::string shadow_row_text(const std::vector<uint8_t>& ram, int row);
// Text row `row` of the text shadow with the number formatter's characters (blank, minus,
// point, digits, exponent mark) read as ASCII, other codes as the character set's text;
// trailing blanks removed.
std::string shadow_row(const std::vector<uint8_t>& ram, int row);

}  // namespace vexa::test
