// The console as the PC's text screen shows it while the program runs in text mode (start-up,
// shutdown): 80x25 cells of light grey on black that the lines written scroll up through.
#pragma once
#include <array>
#include <cstdint>

#include "pc/pc.h"

namespace vexa::posix {

class ConsoleScreen {
 public:
  static constexpr uint16_t kAttribute = 0x07;
  static constexpr uint16_t kBlankCell = kAttribute << 8 | ' ';

  ConsoleScreen() { clear(); }
  void clear();
  // Each byte from 32 up in a cell (a character of code page 437); a line break starts the next
  // line (scrolling at the bottom), a carriage return goes back to the line's start; the other
  // control characters are left out.
  void write(const char* text);

  const uint16_t* cells() const { return cells_.data(); }
  int row() const { return row_; }  // the cursor
  int col() const { return col_; }

 private:
  void newline();

  std::array<uint16_t, pc::kTextCols * pc::kTextRows> cells_{};
  int row_ = 0, col_ = 0;
};

}  // namespace vexa::posix
