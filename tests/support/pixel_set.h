// A set of LCD pixels, x from the left and y from the bottom, as the graph tests compare
// pictures, and the dark rows of one of its columns or the dark columns of one of its rows.
#pragma once
#include <set>
#include <utility>
#include <vector>

namespace vexa::test {

using Pixel = std::pair<int, int>;  // x from the left, y from the bottom
using Pixels = std::set<Pixel>;

inline std::vector<int> rows_in_column(const Pixels& p, int x) {
  std::vector<int> out;
  for (const Pixel& q : p)
    if (q.first == x) out.push_back(q.second);
  return out;
}

inline std::vector<int> columns_in_row(const Pixels& p, int y) {
  std::vector<int> out;
  for (const Pixel& q : p)
    if (q.second == y) out.push_back(q.first);
  return out;
}

}  // namespace vexa::test
