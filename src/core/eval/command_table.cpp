// The command table, raising error 0x86 for every command until the feature modules are
// installed.
#include "core/eval/command_table.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"

namespace vexa::eval {
namespace {

void not_built() { operation_not_built(); }
void not_built_places(int) { operation_not_built(); }
void not_built_order(bool) { operation_not_built(); }
void not_built_token(uint8_t) { operation_not_built(); }
bool not_built_handler(uint8_t) { operation_not_built(); }

constexpr CommandTable kNotBuilt = {
    .matrix_add = not_built,
    .matrix_subtract = not_built,
    .matrix_multiply = not_built,
    .matrix_scale = not_built,
    .matrix_det = not_built,
    .matrix_negate = not_built,
    .matrix_inverse = not_built,
    .matrix_square = not_built,
    .matrix_transpose = not_built,
    .matrix_round = not_built_places,
    .matrix_row_swap = not_built,
    .matrix_row_add = not_built,
    .matrix_row_multiply = not_built,
    .matrix_row_multiply_add = not_built,
    .compute_statistics = not_built,
    .sort_statistics = not_built_order,
    .statistics_plot = not_built_token,
    .drawing_command = not_built_handler,
    .program_call = not_built_handler,
    .program_command = not_built_handler,
    .display_value = not_built,
};

CommandTable g_commands = kNotBuilt;

}  // namespace

void operation_not_built() { raise_error(err::kSyntax); }

void install_commands(const CommandTable& t) {
  const CommandTable& d = kNotBuilt;
  CommandTable& c = g_commands;
  install_entry(c.matrix_add, t.matrix_add, d.matrix_add);
  install_entry(c.matrix_subtract, t.matrix_subtract, d.matrix_subtract);
  install_entry(c.matrix_multiply, t.matrix_multiply, d.matrix_multiply);
  install_entry(c.matrix_scale, t.matrix_scale, d.matrix_scale);
  install_entry(c.matrix_det, t.matrix_det, d.matrix_det);
  install_entry(c.matrix_negate, t.matrix_negate, d.matrix_negate);
  install_entry(c.matrix_inverse, t.matrix_inverse, d.matrix_inverse);
  install_entry(c.matrix_square, t.matrix_square, d.matrix_square);
  install_entry(c.matrix_transpose, t.matrix_transpose, d.matrix_transpose);
  install_entry(c.matrix_round, t.matrix_round, d.matrix_round);
  install_entry(c.matrix_row_swap, t.matrix_row_swap, d.matrix_row_swap);
  install_entry(c.matrix_row_add, t.matrix_row_add, d.matrix_row_add);
  install_entry(c.matrix_row_multiply, t.matrix_row_multiply, d.matrix_row_multiply);
  install_entry(c.matrix_row_multiply_add, t.matrix_row_multiply_add, d.matrix_row_multiply_add);
  install_entry(c.compute_statistics, t.compute_statistics, d.compute_statistics);
  install_entry(c.sort_statistics, t.sort_statistics, d.sort_statistics);
  install_entry(c.statistics_plot, t.statistics_plot, d.statistics_plot);
  install_entry(c.drawing_command, t.drawing_command, d.drawing_command);
  install_entry(c.program_call, t.program_call, d.program_call);
  install_entry(c.program_command, t.program_command, d.program_command);
  install_entry(c.display_value, t.display_value, d.display_value);
}

const CommandTable& commands() { return g_commands; }

}  // namespace vexa::eval
