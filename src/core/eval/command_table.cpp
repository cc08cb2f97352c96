// The command table, raising error 0x86 for every command until the feature modules are
// installed.
#include "core/eval/command_table.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"

namespace vexa::eval {
namespace {

// These stubs differ only in signature, so that each matches the type of the entries it fills;
// operation_not_built does not return, which is why the bool one needs no return statement.
void not_built() { operation_not_built(); }
void not_built_code(uint8_t, bool, bool) { operation_not_built(); }
void not_built_index(int) { operation_not_built(); }
void not_built_order(bool) { operation_not_built(); }
void not_built_token(uint8_t) { operation_not_built(); }
void not_built_element(uint8_t, int) { operation_not_built(); }
bool not_built_handler(uint8_t) { operation_not_built(); }
// No matrix result lies in the result area while the matrix operations are not installed.
void nothing_aside(int) {}
// deliver_arguments calls both keep-aside entries whenever an argument list closes, whatever the
// function, so raising an error here would make even Round( of a plain number fail while no matrix
// code is installed.
void nothing_waiting() {}

// Serves three times: as the starting contents of g_commands, as the defaults handed to
// install_entry, and as the table remove_commands puts back. The designators must stay in the
// order of CommandTable's members.
constexpr CommandTable kNotBuilt = {
    .matrix_binary = not_built_code,
    .matrix_prefix = not_built_index,
    .matrix_postfix = not_built_token,
    .round_matrix_value = not_built_index,
    .matrix_row_operation = not_built_token,
    .matrix_element = not_built_element,
    .recall_matrix_variable = not_built_token,
    .store_matrix_variable = not_built_token,
    .keep_matrix_aside = nothing_aside,
    .keep_waiting_matrices_aside = nothing_waiting,
    .compute_statistics = not_built,
    .sort_statistics = not_built_order,
    .list_element = not_built_element,
    .statistics_plot = not_built_token,
    .drawing_command = not_built_handler,
    .program_call = not_built_handler,
    .program_command = not_built_handler,
    .display_value = not_built,
};

// The one live table, a copy of kNotBuilt, so that installing changes this copy and the defaults
// stay intact.
CommandTable g_commands = kNotBuilt;

}  // namespace

// Declared noreturn, so it relies on raise_error leaving by the error path.
void operation_not_built() { raise_error(err::kSyntax); }

// Assigns the whole table at once, so no entry of a module installed earlier stays behind.
void remove_commands() { g_commands = kNotBuilt; }

// Each line must name the same member three times. Several members share a signature,
// recall_matrix_variable and store_matrix_variable for one, so a mix-up between them would still
// compile. A member added to CommandTable needs its own line here, or the function given for it is
// not taken over.
void install_commands(const CommandTable& t) {
  const CommandTable& d = kNotBuilt;
  CommandTable& c = g_commands;
  install_entry(c.matrix_binary, t.matrix_binary, d.matrix_binary);
  install_entry(c.matrix_prefix, t.matrix_prefix, d.matrix_prefix);
  install_entry(c.matrix_postfix, t.matrix_postfix, d.matrix_postfix);
  install_entry(c.round_matrix_value, t.round_matrix_value, d.round_matrix_value);
  install_entry(c.matrix_row_operation, t.matrix_row_operation, d.matrix_row_operation);
  install_entry(c.matrix_element, t.matrix_element, d.matrix_element);
  install_entry(c.recall_matrix_variable, t.recall_matrix_variable, d.recall_matrix_variable);
  install_entry(c.store_matrix_variable, t.store_matrix_variable, d.store_matrix_variable);
  install_entry(c.keep_matrix_aside, t.keep_matrix_aside, d.keep_matrix_aside);
  install_entry(c.keep_waiting_matrices_aside, t.keep_waiting_matrices_aside,
                d.keep_waiting_matrices_aside);
  install_entry(c.compute_statistics, t.compute_statistics, d.compute_statistics);
  install_entry(c.sort_statistics, t.sort_statistics, d.sort_statistics);
  install_entry(c.list_element, t.list_element, d.list_element);
  install_entry(c.statistics_plot, t.statistics_plot, d.statistics_plot);
  install_entry(c.drawing_command, t.drawing_command, d.drawing_command);
  install_entry(c.program_call, t.program_call, d.program_call);
  install_entry(c.program_command, t.program_command, d.program_command);
  install_entry(c.display_value, t.display_value, d.display_value);
}

// Hands out a reference to the live table rather than a copy, so a caller sees a later install or
// removal through it.
const CommandTable& commands() { return g_commands; }

}  // namespace vexa::eval
