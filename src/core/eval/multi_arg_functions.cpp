// Round(, R>P(, P>R(, and the argument lists handed on to the matrices and the statistics data:
// the row operations and element access.
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/arg_functions.h"
#include "core/eval/arg_lists.h"
#include "core/eval/command_table.h"
#include "core/eval/evaluator.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/coordinates.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

constexpr int kMaxRoundPlaces = 9;

// Conversions between rectangular and polar coordinates: (x, y) in W1, W2 to (r, theta) and
// back.
constexpr void (*kRectToPolar)() = real_rect_to_polar;
constexpr void (*kPolarToRect)() = real_polar_to_rect;

// Places argument of Round(: an integer 0-9 (error 0x84).
int round_places(int slot) {
  if (is_matrix_value(slot)) raise_error(err::kSyntax);
  real_load(W1, slot);
  if (!real_is_nonneg_integer() || ram_byte(W1 + real::kExponent) > real::kBias) raise_error(err::kDomain);
  int places = static_cast<int>(real_to_uint());
  if (places > kMaxRoundPlaces) raise_error(err::kDomain);
  return places;
}

// Runs a coordinate conversion on the two arguments and stores its two results into the
// variables `first` and `second`; the first result is the value.
void convert_coordinates(void (*convert)(), uint8_t first, uint8_t second) {
  if (flag(flags::kInsideNDeriv) || inside_function_text()) raise_error(err::kNotAllowed);
  if (is_matrix_value(argument_slot(0)) || is_matrix_value(argument_slot(1))) raise_error(err::kSyntax);
  real_load(W1, argument_slot(1));
  real_load(W2, argument_slot(0));
  convert();
  // Both results wait in the argument buffer while they are stored.
  real_store(argument_slot(1));
  reg_copy(W1, W2);
  real_store(argument_slot(0));
  store_from_text(second);
  reg_put8(W1, argument_slot(1));
  store_from_text(first);
  set_value_pending();
}

}  // namespace

void load_number_argument(int slot) {
  if (is_matrix_value(slot)) raise_error(err::kSyntax);
  real_load(W1, slot);
}

void apply_round(uint8_t, int count) {
  int places = count == 2 ? round_places(argument_slot(0)) : -1;
  int x = argument_slot(count - 1);
  if (is_matrix_value(x)) {
    load_value(W1, x);
    commands().round_matrix_value(places);
    return;
  }
  real_load(W1, x);
  if (places < 0) {
    real_round_sig10();
  } else {
    real_round_places(places);
  }
  finish_number();
}

void apply_rect_to_polar(uint8_t, int) { convert_coordinates(kRectToPolar, tok::kR, tok::kTheta); }

void apply_polar_to_rect(uint8_t, int) { convert_coordinates(kPolarToRect, tok::kX, tok::kY); }

void apply_row_operation(uint8_t token, int) { commands().matrix_row_operation(token); }

void apply_list_element(uint8_t token, int count) { commands().list_element(token, count); }

void apply_matrix_element(uint8_t token, int count) { commands().matrix_element(token, count); }

}  // namespace vexa::eval
