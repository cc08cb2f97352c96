#include "utilities/utility_layout.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "shell/console.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

// Double-line box characters and the up and down arrows of the PC character set.
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr char kDoubleBar = '\xCD', kDoubleSide = '\xBA';
constexpr char kSeparatorLeft = '\xC7', kSeparatorRight = '\xB6', kSingleBar = '\xC4';

constexpr const char* kItemTexts[kItemCount] = {
    "Function Y =",
    "Function RANGES",
    "Parametric Y =",
    "Parametric RANGES",
    "Individual PROGRAM",
    "All PROGRAMS",
    "Stat {X} Values",
    "Stat {Y} Values",
    "Stat {X,Y} Values",
    "Stat RESULTS",
    "Matrix [A] Elements",
    "Matrix [B] Elements",
    "Matrix [C] Elements",
    "All Matrix Elements",
    "Matrix DIMENSIONS",
    "Individual VARIABLES",
    "All VARIABLES",
    "MODE Settings",
    "Import a PROGRAM from disk",
    "Export a PROGRAM to disk",
    "Print KEYBOARD/DISPLAY screen",
    "Print DISPLAY screen (small)",
    "Print DISPLAY screen (large)",
    "Save DISPLAY to a TIFF file",
    "Save DISPLAY to POSTSCRIPT file",
};

// The boxes: the left one at columns 2-31, the right ones at 42-77.
constexpr int kLeftFirst = 2, kLeftLast = 31;
constexpr int kRightFirst = 42, kRightLast = 77;
constexpr int kItemIndent = 3;   // item texts start at the box's column + 3
constexpr int kTitleIndent = 2;  // titles (which begin with a space) at the box's column + 2

enum class Part { kNone, kTop, kText, kSeparator, kBottom };

struct BoxLine {
  Part part;
  int col;  // of the text
  const char* text;
};

// The help text: an up arrow (0x18) and a down arrow (0x19) in its first line.
constexpr const char* kHelpFirst = "Use the \x18 and \x19 keys to position";

struct HelpLine {
  int row, col;
  const char* text;
};
constexpr HelpLine kHelpText[] = {
    {17, 44, kHelpFirst},
    {18, 45, "the SELECTION BAR, then press"},
    {19, 45, "ENTER to make your selection."},
    {21, 44, "Press the ESC key to return to"},
    {22, 45, "the previous screen."},
};

BoxLine left_part(int row) {
  if (row == 1) return {Part::kTop, 0, nullptr};
  if (row == 2) return {Part::kText, kLeftFirst + kTitleIndent, " PRINT MEMORY CONTENTS"};
  if (row == 3) return {Part::kSeparator, 0, nullptr};
  if (row >= 4 && row <= 21) return {Part::kText, kLeftFirst + kItemIndent, kItemTexts[row - 4]};
  if (row == 22) return {Part::kBottom, 0, nullptr};
  return {Part::kNone, 0, nullptr};
}

BoxLine right_part(int row) {
  constexpr int kItem = kRightFirst + kItemIndent, kTitle = kRightFirst + kTitleIndent;
  switch (row) {
    case 1: case 7: case 16: return {Part::kTop, 0, nullptr};
    case 2: return {Part::kText, kTitle, " PROGRAM FILES"};
    case 8: return {Part::kText, kTitle, " PRINT SCREEN"};
    case 3: case 9: return {Part::kSeparator, 0, nullptr};
    case 6: case 15: case 23: return {Part::kBottom, 0, nullptr};
    default: break;
  }
  if (row == 4 || row == 5) return {Part::kText, kItem, kItemTexts[kLastReportItem + row - 4]};
  if (row >= 10 && row <= 14) return {Part::kText, kItem, kItemTexts[kLastFileItem + row - 10]};
  for (const HelpLine& h : kHelpText)
    if (h.row == row) return {Part::kText, h.col, h.text};
  return {Part::kText, 0, ""};  // the empty line of the help box
}

// Draws one box's part of a line into `line` (line[0] is column 1).
void draw_part(char* line, int first, int last, const BoxLine& b) {
  auto at = [&](int col) -> char& { return line[col - 1]; };
  switch (b.part) {
    case Part::kNone: return;
    case Part::kTop:
    case Part::kBottom:
      for (int c = first + 1; c < last; ++c) at(c) = kDoubleBar;
      at(first) = b.part == Part::kTop ? kTopLeft : kBottomLeft;
      at(last) = b.part == Part::kTop ? kTopRight : kBottomRight;
      return;
    case Part::kSeparator:
      for (int c = first + 1; c < last; ++c) at(c) = kSingleBar;
      at(first) = kSeparatorLeft;
      at(last) = kSeparatorRight;
      return;
    case Part::kText:
      at(first) = kDoubleSide;
      at(last) = kDoubleSide;
      for (int i = 0; b.text[i] && b.col + i < last; ++i) at(b.col + i) = b.text[i];
      return;
  }
}

using Lines = std::array<std::array<char, kLineLength + 1>, kFixedLines>;

Lines build_lines() {
  Lines lines{};
  for (int row = 1; row <= kFixedLines; ++row) {
    char* line = lines[row - 1].data();
    std::memset(line, ' ', kLineLength);
    line[kLineLength] = 0;
    draw_part(line, kLeftFirst, kLeftLast, left_part(row));
    draw_part(line, kRightFirst, kRightLast, right_part(row));
  }
  return lines;
}

const Lines& lines() {
  static const Lines kLines = build_lines();
  return kLines;
}

// Mouse places: column 9, row item + 2 on the left; column 69, row 3 + 3 (item - 19) on the
// right, at most the last row the mouse can reach.
constexpr int kLeftPlaceColumn = 9, kRightPlaceColumn = 69;
constexpr int kCell = 8;
constexpr int kRightColumnsFrom = 41;

}  // namespace

const char* fixed_line(int row) { return row >= 1 && row <= kFixedLines ? lines()[row - 1].data() : ""; }

void draw_utility_screen() {
  for (int row = 1; row <= kFixedLines; ++row) put_text(row, 1, fixed_line(row));
  park_text_cursor();
}

void write_help_text() {
  // A message may have run past the message area over the help box's right side (the
  // replace-program warning with its file name does): the help box's rows are drawn whole.
  for (int row = kMessageTop; row <= kMessageBottom; ++row) {
    put_text(row, kRightFirst, fixed_line(row) + kRightFirst - 1);
    put_text(row, kLineLength + 1, "   ");  // the screen's last three columns are blank
  }
  park_text_cursor();
}

void item_place(int item, int* x, int* y) {
  if (item <= kLastReportItem) {
    *x = kCell * kLeftPlaceColumn;
    *y = kCell * (item + 2);
  } else {
    *x = kCell * kRightPlaceColumn;
    *y = std::min(kCell * (3 + 3 * (item - kLastReportItem - 1)), kMenuMouseMaxY);
  }
}

int item_at_cell(int col, int row) {
  int item = col < kRightColumnsFrom ? row - 2 : kLastReportItem + 1 + (7 * row - 21) / 18;
  return std::clamp(item, 1, kItemCount);
}

}  // namespace vexa
