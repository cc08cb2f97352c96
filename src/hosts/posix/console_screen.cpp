/*
 * Keeps a text screen in memory: write() puts bytes at the cursor, and newline() moves it down,
 * scrolling the cells when it is on the last row.
 */
#include "hosts/posix/console_screen.h"

#include <algorithm>
#include <cstring>

namespace vexa::posix {
namespace {

constexpr int kFirstPrintable = 32;

}  // namespace

void ConsoleScreen::clear() {
  cells_.fill(kBlankCell);
  row_ = col_ = 0;
}

void ConsoleScreen::newline() {
  col_ = 0;
  if (++row_ < pc::kTextRows) return;
  row_ = pc::kTextRows - 1;
  // Source and target overlap, which memmove allows and memcpy does not.
  std::memmove(cells_.data(), cells_.data() + pc::kTextCols,
               sizeof(uint16_t) * pc::kTextCols * (pc::kTextRows - 1));
  std::fill(cells_.end() - pc::kTextCols, cells_.end(), kBlankCell);
}

void ConsoleScreen::write(const char* text) {
  for (const char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\n') {
      newline();
    } else if (c == '\r') {
      col_ = 0;
    } else if (c >= kFirstPrintable) {
      // A full row wraps only when another character comes, so a line break after exactly 80
      // characters leaves no blank row.
      if (col_ >= pc::kTextCols) newline();
      cells_[row_ * pc::kTextCols + col_++] = static_cast<uint16_t>(kAttribute << 8 | c);
    }
  }
}

}  // namespace vexa::posix
