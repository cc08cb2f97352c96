#include "core/eval/arg_lists.h"

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/arg_functions.h"
#include "core/eval/command_table.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/operators.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

struct ArgListKind {
  uint8_t token;
  uint8_t commas;          // commas expected
  bool may_omit_last;      // Round( also takes one argument
  void (*apply)(uint8_t token, int count);
};

constexpr ArgListKind kKinds[] = {
    {tok::kRound, 1, true, apply_round},
    {tok::kRtoP, 1, false, apply_rect_to_polar},
    {tok::kPtoR, 1, false, apply_polar_to_rect},
    {tok::kRowSwap, 2, false, apply_row_operation},
    {tok::kRowPlus, 2, false, apply_row_operation},
    {tok::kTimesRow, 2, false, apply_row_operation},
    {tok::kTimesRowPlus, 3, false, apply_row_operation},
    {tok::kNDeriv, 1, false, apply_nderiv},
    {tok::kListX, 0, false, apply_list_element},
    {tok::kListY, 0, false, apply_list_element},
    {tok::kMatA, 1, false, apply_matrix_element},
    {tok::kMatB, 1, false, apply_matrix_element},
    {tok::kMatC, 1, false, apply_matrix_element},
};

const ArgListKind& kind_of(uint8_t token) {
  for (const ArgListKind& k : kKinds) {
    if (k.token == token) return k;
  }
  raise_error(err::kSyntax);
}

}  // namespace

int argument_slot(int i) { return ram::kArgumentBuffer + ram::kRealSize * i; }

void open_argument_list(uint8_t token) {
  const ArgListKind& kind = kind_of(token);
  // The token rides under the list code so that the close knows the function.
  push_operator_code(token);
  push_operator_code(static_cast<uint8_t>(op::kArgList | comma_count()));
  set_comma_count(kind.commas);
  if (token == tok::kNDeriv) open_nderiv_expression();
}

void deliver_arguments(uint8_t code) {
  uint8_t token = pop_operator_code();
  const ArgListKind& kind = kind_of(token);
  int missing = comma_count();
  if (missing != 0 && !(kind.may_omit_last && missing == 1)) raise_error(err::kSyntax);
  int stored = kind.commas - missing;
  // The buffer lies over the result area: a matrix result given as an argument, or waiting
  // below them, moves out of the way first.
  commands().keep_waiting_matrices_aside();
  commands().keep_matrix_aside(W1);
  reg_get8(argument_slot(0), W1);
  for (int i = 1; i <= stored; ++i) {
    ram_copy_in(argument_slot(i), ram_ptr(top_value_slot()), ram::kRealSize);
    drop_value();
  }
  set_comma_count(code & op::kCountMask);
  kind.apply(token, stored + 1);
}

}  // namespace vexa::eval
