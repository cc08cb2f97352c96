// xSort and ySort: ascending by the key, whole pairs moved, equal keys in their old order.
#include <utility>

#include "core/matstat/statistics.h"
#include "matstat_fixture.h"

namespace mstest {
namespace {

using matstat::sort_statistics;

class Sorting : public MatStatTest {
 protected:
  // Reads the first n pairs whatever Dim{x} says, so a test can also look at pairs beyond the
  // count.
  std::vector<std::pair<std::string, std::string>> pairs(int n) {
    std::vector<std::pair<std::string, std::string>> t;
    for (int i = 1; i <= n; ++i) t.emplace_back(stored_text(ram::stat_point_x(i)), stored_text(ram::stat_point_y(i)));
    return t;
  }
  // Passes the texts through the same conversion to stored form, so both sides compare as full
  // 13-digit texts. The scratch variable it writes lies outside the data.
  std::vector<std::pair<std::string, std::string>> expected_pairs(const Pairs& p) {
    std::vector<std::pair<std::string, std::string>> t;
    for (const auto& [x, y] : p) t.emplace_back(expected(x), expected(y));
    return t;
  }
};

struct SortCase {
  const char* what;
  bool by_y;
  Pairs before;
  Pairs after;
};

// Equal keys carry different partners, so the expected lists fix their order too: the pairs (2,
// 10) and (2, 30) must stay in that order.
const SortCase kSortCases[] = {
    {"xSort moves the y values along", false, {{"3", "30"}, {"1", "10"}, {"2", "20"}}, {{"1", "10"}, {"2", "20"}, {"3", "30"}}},
    {"xSort keeps equal x in order",
     false,
     {{"2", "10"}, {"1", "20"}, {"2", "30"}, {"1", "40"}},
     {{"1", "20"}, {"1", "40"}, {"2", "10"}, {"2", "30"}}},
    {"ySort keeps equal y in order",
     true,
     {{"5", "2"}, {"4", "1"}, {"3", "2"}, {"2", "-1"}},
     {{"2", "-1"}, {"4", "1"}, {"5", "2"}, {"3", "2"}}},
    {"signs and zero", false, {{"0", "1"}, {"-1", "2"}, {"1", "3"}, {"-2", "4"}, {"-0.5", "5"}},
     {{"-2", "4"}, {"-1", "2"}, {"-0.5", "5"}, {"0", "1"}, {"1", "3"}}},
    {"reversed", true, {{"1", "5"}, {"2", "4"}, {"3", "3"}, {"4", "2"}, {"5", "1"}},
     {{"5", "1"}, {"4", "2"}, {"3", "3"}, {"2", "4"}, {"1", "5"}}},
    {"one pair", false, {{"7", "8"}}, {{"7", "8"}}},
};

TEST_F(Sorting, AscendingAndStable) {
  for (const SortCase& c : kSortCases) {
    SCOPED_TRACE(c.what);
    // Each case starts from reset memory, so pairs of a longer earlier case cannot remain behind a
    // shorter one.
    reset_memory();
    data(c.before);
    sort_statistics(c.by_y);
    EXPECT_EQ(pairs(static_cast<int>(c.before.size())), expected_pairs(c.after));
  }
}

TEST_F(Sorting, NoDataIsAnError) {
  // SetUp has just reset the memory and no pairs are stored, so both sorts find an empty list.
  for (bool by_y : {false, true}) EXPECT_EQ(error_of([&] { sort_statistics(by_y); }), err::kStatData);
}

TEST_F(Sorting, OnlyTheCountedPairsMove) {
  data({{"9", "1"}, {"8", "2"}, {"7", "3"}});
  // Lowering the count to 2 hides (7, 3) from the sort. It has the smallest x, so it would move to
  // the front if it were included.
  store_decimal_real(ram::kDimX, "2");
  sort_statistics(false);
  EXPECT_EQ(pairs(3), expected_pairs({{"8", "2"}, {"9", "1"}, {"7", "3"}}));
}

}  // namespace
}  // namespace mstest
