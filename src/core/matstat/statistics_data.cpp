/*
 * Edits the list of data points in place and keeps Dim{x} in step with it. Inserting and deleting
 * first mark a dependent graph dirty, then shift the points behind the position, and write the new
 * count last. Both end by invalidating the statistics results.
 */
#include "core/matstat/statistics_data.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/variables.h"
#include "core/memory/areas.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/memory/stored_real.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

constexpr int kMaxPoints = ram::kProgramAreaSize / ram::kStatPointSize;

void set_count(int n) {
  real_from_int(W1, n);
  real_pack();
  eval::store_number_at(ram::kDimX);
}

// Points i .. n move `step` positions along the list (+1 toward the programs, -1 back).
void move_points(int i, int n, int step) {
  // Nothing lies behind the position when appending or when deleting the last point.
  if (i > n) return;
  int low = ram::stat_point_x(n);  // the lowest byte of the points that move
  int length = ram::kStatPointSize * (n - i + 1);
  // Source and target overlap, hence memmove. Inserting before point 2 of 4 moves 3 points, 48
  // bytes, down by 16.
  std::memmove(ram_ptr(low - ram::kStatPointSize * step), ram_ptr(low), length);
}

}  // namespace

int point_address(int i, int which) { return which == 0 ? ram::stat_point_x(i) : ram::stat_point_y(i); }

int data_count() {
  int n = variable_as_integer(tok::kDimX);
  return n < kMaxPoints ? n : kMaxPoints;
}

int data_capacity() {
  // The stored points are not subtracted, so this is the total that fits.
  int room = ram::kProgramAreaEnd - ram_word(ram::kProgramEndWord);
  if (room < 0) return 0;
  int points = room / ram::kStatPointSize;
  return points < kMaxPoints ? points : kMaxPoints;
}

void insert_point(int i) {
  int n = data_count();
  if (n >= data_capacity()) raise_error(err::kMemoryFull);
  eval::mark_dirty_if_data_read();
  move_points(i, n, 1);
  store_decimal_real(point_address(i, 0), "0");
  store_decimal_real(point_address(i, 1), "1");
  set_count(n + 1);
  eval::invalidate_stat_results();
}

void delete_point(int i) {
  int n = data_count();
  if (i < 1 || i > n) return;
  eval::mark_dirty_if_data_read();
  move_points(i + 1, n, -1);
  set_count(n - 1);
  eval::invalidate_stat_results();
}

void store_point_value(int i, int which) {
  int off = point_address(i, which);
  uint8_t before[ram::kRealSize];
  ram_copy_out(before, off, ram::kRealSize);
  eval::store_number_at(off);
  // Storing identical bytes keeps the results valid.
  if (std::memcmp(before, ram_ptr(off), ram::kRealSize) != 0) eval::invalidate_stat_results();
}

}  // namespace vexa::matstat
