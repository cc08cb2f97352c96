// The core's two entries: the cold start (memory reset with the start message) and the warm
// start (back to an empty home screen with all data as loaded); both end in the key loop.
#include "core/access/core_entry.h"

#include "core/base/hook.h"
#include "core/base/key_codes.h"
#include "core/display/cursor.h"
#include "core/display/line_editor.h"
#include "core/display/start_screen.h"
#include "core/eval/command_table.h"
#include "core/graph/graph_commands.h"
#include "core/matstat/element_access.h"
#include "core/matstat/matrix_aside.h"
#include "core/matstat/matrix_dispatch.h"
#include "core/matstat/matrix_variables.h"
#include "core/matstat/statistics.h"
#include "core/memory/ram.h"
#include "core/programs/program_commands.h"
#include "core/programs/program_services.h"
#include "core/screens/home_screen.h"
#include "core/screens/key_loop.h"
#include "core/screens/mode_screen.h"
#include "core/screens/program_input.h"
#include "core/screens/screen.h"

namespace vexa {
namespace {

// Contexts the loop can index, whatever the loaded image held.
void sanitize_contexts() {
  if (ram_byte(ram::kContext) >= ctx::kCount) set_ram_byte(ram::kContext, ctx::kHome);
  if (ram_byte(ram::kPrevContext) >= ctx::kCount) set_ram_byte(ram::kPrevContext, ctx::kHome);
}

void enter_program_screen() { switch_context(ctx::kProgramInput); }

}  // namespace

void install_core_modules() {
  eval::install_commands({
      .matrix_binary = matstat::matrix_binary,
      .matrix_prefix = matstat::matrix_prefix,
      .matrix_postfix = matstat::matrix_postfix,
      .round_matrix_value = matstat::round_matrix_value,
      .matrix_row_operation = matstat::matrix_row_operation,
      .matrix_element = matstat::matrix_element,
      .recall_matrix_variable = matstat::recall_matrix_variable,
      .store_matrix_variable = matstat::store_matrix_variable,
      .keep_matrix_aside = matstat::keep_matrix_aside,
      .keep_waiting_matrices_aside = matstat::keep_waiting_matrices_aside,
      .compute_statistics = matstat::compute_statistics,
      .sort_statistics = matstat::sort_statistics,
      .list_element = matstat::list_element,
      .statistics_plot = graph::statistics_plot,
      .drawing_command = graph::drawing_command,
      .program_call = programs::program_call,
      .program_command = programs::program_command,
      .display_value = programs::display_value,
  });
  programs::install_program_services({
      .enter_program_screen = enter_program_screen,
      .read_input_line = read_program_input,
      .answer_failed = read_failed_answer,
      .graph_input = graph_input_wait,
      .show_graph = graph::show_graph,
  });
  set_screen_cursor_hooks({
      .graph_blink = graph::cursor_blink,
      .graph_steady = graph::cursor_steady,
      .mode_choice = mode_draw_current_choice,
  });
}

void core_cold_start() {
  install_core_modules();
  reset_memory_with_start_message();
  key_loop();
}

void core_warm_start() {
  install_core_modules();
  clear_flag(flags::kSecond);
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
  sanitize_contexts();
  // An editor's open item is closed first: the saved screen need not be the editor's.
  close_left_open_item();
  if (flag(flags::kSuspended)) screen_for(ram_byte(ram::kPrevContext)).leave();
  switch_context(ctx::kHome);
  clear_flag(flags::kInsideNDeriv);
  set_ram_word(ram::kErrorTrapPos, 0);
  // A run that ended while a program waited for Input left its nesting behind; no program
  // runs now.
  set_ram_byte(ram::kProgramNesting, 0);
  home_key(key::kClear);
  enable_lcd_refresh();
  key_loop();
}

}  // namespace vexa
