// xSort and ySort: exchange passes over neighbouring pairs until a pass exchanges nothing; only
// a strictly smaller key moves up, so equal keys keep their order.
#include "core/base/error.h"
#include "core/eval/variables.h"
#include "core/matstat/statistics.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

void exchange_pairs(int i, int j) {
  uint8_t pair[ram::kStatPointSize];
  ram_copy_out(pair, ram::stat_point_x(i), sizeof pair);
  ram_copy_in(ram::stat_point_x(i), ram_ptr(ram::stat_point_x(j)), sizeof pair);
  ram_copy_in(ram::stat_point_x(j), pair, sizeof pair);
}

}  // namespace

void sort_statistics(bool by_y) {
  const int n = eval::data_point_count();
  if (n == 0) raise_error(err::kStatData);
  auto key = [by_y](int i) { return by_y ? ram::stat_point_y(i) : ram::stat_point_x(i); };
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 1; i < n; ++i) {
      real_load(W1, key(i + 1));
      real_load(W2, key(i));
      if (real_compare() == real::kLess) {
        exchange_pairs(i, i + 1);
        exchanged = true;
      }
    }
  }
}

}  // namespace vexa::matstat
