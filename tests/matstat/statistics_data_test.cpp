// The data points as the data editor changes them: inserts and removals that move the later
// points, the capacity left by the programs, results made invalid and graphs made dirty.
#include <gtest/gtest.h>

#include "core/matstat/statistics_data.h"
#include "matstat_fixture.h"

namespace mstest {
namespace {

using matstat::data_capacity;
using matstat::data_count;
using matstat::delete_point;
using matstat::insert_point;

// Starts each test with three points, valid results and a clean graph flag, so a change of either
// flag comes from the call under test.
class StatisticsData : public MatStatTest {
 protected:
  // Points (10, 11), (20, 21), (30, 31).
  void SetUp() override {
    MatStatTest::SetUp();
    // The number of points is itself a stored real, not a byte, and has to agree with the points
    // written below.
    store_decimal_real(ram::kDimX, "3");
    const char* values[][2] = {{"10", "11"}, {"20", "21"}, {"30", "31"}};
    for (int i = 1; i <= 3; ++i) {
      store_decimal_real(ram::stat_point_x(i), values[i - 1][0]);
      store_decimal_real(ram::stat_point_y(i), values[i - 1][1]);
    }
    set_flag(flags::kStatValid);
    clear_flag(flags::kGraphDirty);
  }
  // Both coordinates go into one text, and a leftover tag bit would show in it, so comparing lists
  // of these checks values and tags together.
  static std::string pair(const char* x, const char* y) { return expected(x) + "," + expected(y); }
  std::vector<std::string> xs() {
    std::vector<std::string> v;
    for (int i = 1; i <= data_count(); ++i) v.push_back(stored_text(ram::stat_point_x(i)) + "," + stored_text(ram::stat_point_y(i)));
    return v;
  }
  // Programs filling the area up to room for `points` points.
  void fill_programs(int points) {
    // The points occupy the end of the program area and grow downwards towards the programs, so
    // the room for points is what lies between the end of the programs and the end of the area.
    int end = ram::kProgramAreaEnd - ram::kStatPointSize * points;
    std::memset(g_ram + ram::kProgramArea, tok::kDigit1, end - ram::kProgramArea);
    // Each offset word gets the same end address, so the programs stop there whichever word is
    // consulted.
    for (int w = 1; w <= ram::kProgramSlots; ++w) set_ram_word(ram::program_offset_word(w), static_cast<uint16_t>(end));
  }
};

TEST_F(StatisticsData, InsertMovesTheLaterPointsAndInvalidatesTheResults) {
  // The new point takes the defaults (0, 1), and the old points 2 and 3 become 3 and 4.
  insert_point(2);
  EXPECT_EQ(xs(), (std::vector<std::string>{pair("10", "11"), pair("0", "1"), pair("20", "21"), pair("30", "31")}));
  EXPECT_EQ(stored_text(ram::kDimX), expected("4"));
  EXPECT_FALSE(flag(flags::kStatValid));
  EXPECT_FALSE(flag(flags::kGraphDirty)) << "no graph read the data";
  // Four points exist, so position 5 is one past the last and still allowed.
  insert_point(5);  // appends
  EXPECT_EQ(data_count(), 5);
  EXPECT_EQ(stored_text(ram::stat_point_y(5)), expected("1"));
}

TEST_F(StatisticsData, DeleteMovesTheLaterPointsUp) {
  delete_point(1);
  EXPECT_EQ(xs(), (std::vector<std::string>{pair("20", "21"), pair("30", "31")}));
  EXPECT_FALSE(flag(flags::kStatValid));
  delete_point(3);  // beyond the data: nothing
  EXPECT_EQ(data_count(), 2);
}

TEST_F(StatisticsData, ChangesToDataTheGraphReadMarkItDirty) {
  // One tagged value is enough, and it belongs to a point that only moves. The later deletion must
  // find the tag again, so the insertion has to carry it along with the point.
  g_ram[ram::stat_point_x(3) + real::kLastByte] |= ram::kTagGraphRead;
  insert_point(1);
  EXPECT_TRUE(flag(flags::kGraphDirty));
  clear_flag(flags::kGraphDirty);
  delete_point(1);
  EXPECT_TRUE(flag(flags::kGraphDirty));
  clear_flag(flags::kGraphDirty);
  // A changed value of a point the graph read; the same value again changes nothing.
  g_ram[ram::stat_point_y(2) + real::kLastByte] |= ram::kTagGraphRead;
  // The insertion and deletion above made the results invalid; the flag is set again so that the
  // next check means something.
  set_flag(flags::kStatValid);
  put_number(W1, "21");
  real_pack();
  // The second argument 1 selects y. Point 2 is (20, 21) again after the insertion and deletion,
  // so 21 is the value already there.
  matstat::store_point_value(2, 1);
  EXPECT_FALSE(flag(flags::kGraphDirty));
  EXPECT_TRUE(flag(flags::kStatValid));
  put_number(W1, "22");
  real_pack();
  matstat::store_point_value(2, 1);
  EXPECT_TRUE(flag(flags::kGraphDirty));
  EXPECT_FALSE(flag(flags::kStatValid));
}

TEST_F(StatisticsData, TheCapacityEndsAtThePrograms) {
  EXPECT_EQ(data_capacity(), 150);
  fill_programs(4);
  EXPECT_EQ(data_capacity(), 4);
  std::vector<uint8_t> programs = bytes(ram::kProgramArea, ram::kProgramAreaEnd - 4 * ram::kStatPointSize);
  // The fourth point uses the last room. Its bytes border directly on the programs, whose copy was
  // taken before.
  insert_point(4);
  EXPECT_EQ(data_count(), 4);
  std::vector<uint8_t> data = bytes(ram::kProgramArea, ram::kProgramAreaEnd);
  // The room must be checked before the points are shifted, or the last point would be moved into
  // the programs.
  EXPECT_EQ(error_of([] { insert_point(1); }), err::kMemoryFull);
  EXPECT_EQ(bytes(ram::kProgramArea, ram::kProgramAreaEnd), data) << "nothing moved";
  EXPECT_EQ(bytes(ram::kProgramArea, ram::kProgramAreaEnd - 4 * ram::kStatPointSize), programs);
}

}  // namespace
}  // namespace mstest
