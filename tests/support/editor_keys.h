// Key scripts that fill two of the calculator's editors from the PC keys, for the tests that
// set up data before what they check: the statistics data and the matrix [A].
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vexa::test {

// The statistics data editor (STAT, third list, item 1): each pair typed at the end; QUIT.
inline std::string enter_data(const std::vector<std::pair<std::string, std::string>>& points) {
  const std::string down = "{S-Down}";
  std::string keys = "{F6}{key MATRX}{key RIGHT}{key RIGHT}1";
  for (const auto& [x, y] : points) keys += x + down + y + down;
  return keys + "{F6}{key CLEAR}";
}

// The matrix editor for [A] (MATRX, second list, item 1): rows, columns, then the elements
// row by row, one character each; QUIT.
inline std::string enter_matrix_a(int rows, int cols, const std::string& elements) {
  const std::string down = "{S-Down}";
  std::string keys = "{key MATRX}{key RIGHT}1" + std::to_string(rows) + "{key RIGHT}" +
                     std::to_string(cols) + down;
  for (char c : elements) keys += std::string(1, c) + down;
  return keys + "{F6}{key CLEAR}";
}

}  // namespace vexa::test
