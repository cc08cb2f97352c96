// One statistics data value {x}(i), {y}(i) or one matrix element [A](r, c), recalled or, at
// the end of a statement after STO, stored. The evaluator hands the closed argument list over
// through its command table.
#include "core/matstat/element_access.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/arg_functions.h"
#include "core/eval/arg_lists.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/operators.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

using eval::argument_slot;
namespace op = eval::op;

constexpr uint8_t kLargestIndexExponent = real::kBias + 3;  // below 10000

// An index argument: an integer from 1 to `count` (error 0x88).
int index_argument(int slot, int count) {
  eval::load_number_argument(slot);
  if (!real_is_nonneg_integer() || ram_byte(W1 + real::kExponent) > kLargestIndexExponent) {
    raise_error(err::kOutOfRange);
  }
  int i = static_cast<int>(real_to_uint());
  if (i < 1 || i > count) raise_error(err::kOutOfRange);
  return i;
}

// Recalls the element at `off`, or stores the value waiting under STO when the element ends
// the statement. A changed data value makes the statistics results invalid.
void recall_or_store_element(int off, bool data) {
  bool store = eval::operators_above_base() > 0 && eval::top_operator() == op::kSto &&
               tok::is_statement_end(peek_token());
  if (!store) {
    eval::recall_number_at(off);
    return;
  }
  eval::pop_operator_code();
  eval::pop_value_into(W1);
  if (is_matrix_value(W1)) raise_error(err::kSyntax);
  real_pack();
  uint8_t before[ram::kRealSize];
  ram_copy_out(before, off, ram::kRealSize);
  eval::store_number_at(off);
  if (data && std::memcmp(before, ram_ptr(off), ram::kRealSize) != 0)
    eval::invalidate_stat_results();
  eval::set_value_pending();
}

}  // namespace

void list_element(uint8_t token, int) {
  int i = index_argument(argument_slot(0), eval::data_point_count());
  recall_or_store_element(token == tok::kListX ? ram::stat_point_x(i) : ram::stat_point_y(i), true);
}

void matrix_element(uint8_t token, int) {
  int record = ram::matrix_record(token - tok::kMatA);
  int r = index_argument(argument_slot(1), ram_byte(record + ram::kMatrixRows));
  int c = index_argument(argument_slot(0), ram_byte(record + ram::kMatrixCols));
  recall_or_store_element(ram::matrix_element(record, r, c), false);
}

}  // namespace vexa::matstat
