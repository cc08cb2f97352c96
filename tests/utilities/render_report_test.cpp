// A report printed by the vexa binary drawn by `vexa render-print`: its lines on the page
// where 10 characters per inch and 6 lines per inch put them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_support.h"
#include "utilities_support.h"

namespace vexa::test {
namespace {

TEST(RenderReport, TheModeReportReadsAsItsLines) {
  RunDir dir;
  ASSERT_EQ(dir.run(std::string(kStart) + "{F9}" + to_item(18) + "{Enter}{Esc}{F10}").status, 0);
  int status = 0;
  const std::string page = (dir.path() / "page.png").string();
  std::string out = command_output(std::string(VEXA_BINARY) + " render-print " + (dir.path() / "VEXA.PRN").string() +
                                       " " + page,
                                   &status, true);
  ASSERT_EQ(status, 0) << out;
  GreyPicture p = read_png(page);
  // 8.5 by 11 inches at 144 dots per inch.
  ASSERT_EQ(p.width, 1224);
  ASSERT_EQ(p.height, 1584);

  // The text lines: runs of rows with ink.
  struct Line {
    int top, bottom, left, right;
  };
  std::vector<Line> lines;
  for (int y = 0; y < p.height; ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) < 128) {
        if (left < 0) left = x;
        right = x;
      }
    if (left < 0) continue;
    if (lines.empty() || y > lines.back().bottom + 1)
      lines.push_back({y, y, left, right});
    else
      lines.back() = {lines.back().top, y, std::min(lines.back().left, left), std::max(lines.back().right, right)};
  }
  // Each printed line: its first and last character columns (counted from 0).
  struct Expected {
    const char* text;
    int first, last;
  };
  const Expected expected[] = {{"Mode Settings:", 0, 13}, {" Normal", 1, 6},      {" Float", 1, 5},
                               {" Radian", 1, 6},         {" Function", 1, 8},    {" Connected", 1, 9},
                               {" Sequential", 1, 10},    {" Grid Off", 1, 8},    {" Rectangular", 1, 11}};
  ASSERT_EQ(lines.size(), std::size(expected));
  const double column = 144 / 10.0, row = 144 / 6.0, left_edge = 144 / 4.0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_GE(lines[i].left, left_edge + column * expected[i].first - 1);
    EXPECT_LT(lines[i].left, left_edge + column * (expected[i].first + 0.5));
    EXPECT_GT(lines[i].right, left_edge + column * (expected[i].last + 0.3));
    EXPECT_LT(lines[i].right, left_edge + column * (expected[i].last + 1));
    // Every line begins with a capital, so the tops show the 1/6 inch line spacing.
    if (i > 0) {
      EXPECT_NEAR(lines[i].top - lines[i - 1].top, row, 1.0);
    }
    EXPECT_LT(lines[i].bottom - lines[i].top, row);
  }
  EXPECT_LT(lines[0].top, 144 / 2);  // the first line near the top of the form
}

}  // namespace
}  // namespace vexa::test
