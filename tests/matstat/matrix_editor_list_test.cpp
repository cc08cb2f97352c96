// The matrix editor's element list and dimension row through the whole program: which
// element each row shows, the largest dimension, the keys that leave the cursor on a count, and
// the editor's position bytes after it is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory/ram_map.h"
#include "key_scripts.h"

using namespace matstat_keys;
using vexa::test::lcd_row;
namespace ram = vexa::ram;

namespace {

const std::string kEditA = "{key MATRX}{S-Right}1";
const std::string kRight = "{S-Right}", kLeft = "{S-Left}";

// A matrix whose element (r, c) is 10 r + c, so that every list row names its own element.
Grid numbered(int rows, int cols) {
  Grid g(static_cast<size_t>(rows));
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c)
      g[static_cast<size_t>(r - 1)].push_back(std::to_string(10 * r + c));
  return g;
}

std::string downs(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kDown;
  return s;
}

TEST(MatrixEditorList, EachRowShowsItsOwnElement) {
  struct Case {
    int rows, cols;
  };
  for (Case c : {Case{3, 4}, Case{4, 2}, Case{2, 5}, Case{6, 6}}) {
    SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols));
    const std::string entered = enter_matrix('A', numbered(c.rows, c.cols));
    const int count = c.rows * c.cols;
    // The first rows of the list, the cursor on the dimensions.
    Bytes ram = ram_after(entered + kEditA);
    for (int k = 0; k < 7 && k < count; ++k) {
      const int r = k / c.cols + 1, col = k % c.cols + 1;
      const bool more = k == 6 && count > 7;
      EXPECT_EQ(lcd_row(ram, k + 1), std::to_string(r) + "," + std::to_string(col) +
                                         (more ? "↓" : "=") + std::to_string(10 * r + col))
          << "list row " << k + 1;
    }
    // DOWN to the last element: the list has scrolled so that it is on the last row.
    ram = ram_after(entered + kEditA + downs(count));
    const int last_row = count < 7 ? count : 7;
    EXPECT_EQ(lcd_row(ram, last_row).substr(0, 4),
              std::to_string(c.rows) + "," + std::to_string(c.cols) + "=");
    if (count > 7) {
      const int k = count - 7;  // the element on list row 1
      const int r = k / c.cols + 1, col = k % c.cols + 1;
      EXPECT_EQ(lcd_row(ram, 1),
                std::to_string(r) + "," + std::to_string(col) + "↑" + std::to_string(10 * r + col));
    }
    EXPECT_EQ(ram[ram::kMatEditRow], c.rows);
    EXPECT_EQ(ram[ram::kMatEditCol], c.cols);
  }
}

TEST(MatrixEditorList, SixIsTheLargestDimension) {
  Bytes ram = ram_after(kEditA + "6" + kRight + "6" + kQuit);
  EXPECT_EQ(ram[ram::kMatrixA + ram::kMatrixRows], 6);
  EXPECT_EQ(ram[ram::kMatrixA + ram::kMatrixCols], 6);
  // 6 after another count replaces it; 7 does not.
  ram = ram_after(kEditA + "2" + kRight + "3" + kLeft + "6" + kRight + "7" + kQuit);
  EXPECT_EQ(ram[ram::kMatrixA + ram::kMatrixRows], 6);
  EXPECT_EQ(ram[ram::kMatrixA + ram::kMatrixCols], 3);
}

TEST(MatrixEditorList, KeysThatDoNotMoveTheCursorOffACount) {
  struct Case {
    const char* what;
    std::string keys;  // after the editor opens on the row count of a 2x2 [A]
    int rows, cols;    // after a 4 typed then
  };
  const Case cases[] = {
      {"RIGHT on the column count", kRight + kRight, 2, 4},
      {"UP on the column count", kRight + kUp, 2, 4},
      {"CLEAR on the column count", kRight + "{key CLEAR}", 2, 4},
      {"LEFT on the row count", kLeft, 4, 2},
      {"UP on the row count", kUp, 4, 2},
      {"CLEAR on the row count", "{key CLEAR}", 4, 2},
      {"LEFT back from the column count", kRight + kLeft, 4, 2},
      {"ENTER on the row count goes to the column count", kEnter, 2, 4},
  };
  const std::string two = enter_matrix('A', {{"1", "2"}, {"3", "4"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes ram = ram_after(two + kEditA + c.keys + "4" + kQuit);
    EXPECT_EQ(ram[ram::kMatrixA + ram::kMatrixRows], c.rows);
    EXPECT_EQ(ram[ram::kMatrixA + ram::kMatrixCols], c.cols);
    EXPECT_EQ(at(ram, element(ram::kMatrixA, 1, 1)), stored("1")) << "no element was typed into";
  }
}

TEST(MatrixEditorList, LeavingPutsThePositionBackOnTheDimensions) {
  const std::string keys = enter_matrix('A', numbered(2, 3)) + kEditA + downs(5);
  Bytes open = ram_after(keys);
  ASSERT_EQ(open[ram::kMatEditRow], 2);
  ASSERT_EQ(open[ram::kMatEditCol], 2);
  for (const std::string& leave : {kQuit, std::string("{key MODE}"), std::string("{key Y=}")}) {
    SCOPED_TRACE(leave);
    Bytes ram = ram_after(keys + leave);
    EXPECT_EQ(ram[ram::kMatEditRow], 0);
    EXPECT_EQ(ram[ram::kMatEditCol], 0);
    // Opened again, the editor starts on the row count.
    ram = ram_after(keys + leave + kQuit + kEditA + "4" + kQuit);
    EXPECT_EQ(ram[ram::kMatrixA + ram::kMatrixRows], 4);
    EXPECT_EQ(at(ram, element(ram::kMatrixA, 2, 2)), stored("22"));
  }
}

}  // namespace
