// The step count of T values and ticks: the whole number of steps from one value to another,
// plus one, up to 9999 steps; a range error beyond.
#include "core/graph/step_count.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

// step_count(from, to, step) of three decimal texts; -1 for err::kBadRange, -2 for another error.
int count_of(const char* from, const char* to, const char* step) {
  set_real(var(tok::kA), from);
  set_real(var(tok::kB), to);
  set_real(var(tok::kC), step);
  int n = 0;
  int e = error_of(
      [&] { n = step_count(g_ram + var(tok::kA), g_ram + var(tok::kB), g_ram + var(tok::kC)); });
  return e == 0 ? n : e == err::kBadRange ? -1 : -2;
}

TEST_F(GraphTest, StepCountsAreWholeStepsPlusOneUpTo9999) {
  struct Case {
    const char* from;
    const char* to;
    const char* step;
    int count;
  };
  const Case cases[] = {
      {"0", "10", "1", 11},
      {"0", "10.5", "1", 11},  // the part step left over counts for nothing
      {"0", "0", "1", 1},
      {"0", "6.2831853069", "0.7853981634", 9},  // 7.99999999974 is 8 at 10 digits
      {"10", "0", "1", 11},                      // a negative quotient counts by its magnitude
      {"0", "9997", "1", 9998},
      {"0", "9998", "1", 9999},
      {"0", "9999", "1", 9999},  // 9999 steps and more: 9999 values
      {"0", "9999.9", "1", 9999},
      {"0", "99.99", ".01", 9999},
      {"0", "10000", "1", -1},  // 10000 steps: a range error
      {"0", "1E50", "1", -1},
      {"0", "1", "0", -1},  // a zero step
  };
  for (const Case& c : cases) {
    EXPECT_EQ(count_of(c.from, c.to, c.step), c.count)
        << c.from << " to " << c.to << " by " << c.step;
  }
}

}  // namespace
}  // namespace graphtest
