/*
 * Turns pasted rows of bracketed numbers into the text typed into the matrix editor.
 * matrix_entries cuts the text at line breaks and read_row splits each line into words. The
 * dimensions come first in the result, so all rows are gathered and checked before *entries is
 * written, and a refused text leaves it untouched.
 */
#include "shell/matrix_paste.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "core/base/sizes.h"

namespace vexa {
namespace {

constexpr char kOpen = '[', kClose = ']', kLineEnd = '\n', kReturn = '\r', kBlank = ' ';
// The characters of a number as the home screen shows it.
constexpr std::string_view kNumberChars = "0123456789.-E";

// The elements of one row "[ 1 -2.5]"; false when the line is no such row.
bool read_row(std::string_view line, std::vector<std::string>* row) {
  while (!line.empty() && (line.back() == kReturn || line.back() == kBlank)) line.remove_suffix(1);
  // A blank line is empty by now and fails here, so one between two rows refuses the whole text.
  if (line.size() < 2 || line.front() != kOpen || line.back() != kClose) return false;
  std::istringstream words{std::string(line.substr(1, line.size() - 2))};
  for (std::string w; words >> w;) {
    if (w.find_first_not_of(kNumberChars) != std::string::npos) return false;
    row->push_back(w);
  }
  return !row->empty();
}

}  // namespace

bool matrix_entries(const std::string& text, std::string* entries) {
  std::vector<std::vector<std::string>> rows;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(kLineEnd, pos);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> row;
    if (!read_row(std::string_view(text).substr(pos, end - pos), &row)) return false;
    if (!rows.empty() && row.size() != rows[0].size()) return false;
    rows.push_back(row);
    // A closing line break leaves pos at text.size(), so no empty last row is read.
    pos = end + 1;
  }
  const size_t max = kMatrixMaxDim;
  if (rows.empty() || rows.size() > max || rows[0].size() > max) return false;
  // "[ 1 2]" above "[ 3 4]" gives 2, 2, 1, 2, 3, 4, each with its line break.
  std::string out = std::to_string(rows.size()) + kLineEnd + std::to_string(rows[0].size()) + kLineEnd;
  for (const auto& row : rows)
    for (const std::string& element : row) out += element + kLineEnd;
  *entries = out;
  return true;
}

}  // namespace vexa
