// The program commands by token, each starting a statement.
#include "core/programs/program_commands.h"

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/token_handlers.h"
#include "core/memory/error_state.h"
#include "core/programs/command_handlers.h"

namespace vexa::programs {
namespace {

using Handler = bool (*)(uint8_t token);

// Disp .. DS<( in token order.
constexpr Handler kHandlers[] = {
    on_disp, on_input, on_pause, on_end, on_stop, on_label, on_goto, on_if, on_increment_skip, on_increment_skip,
};
static_assert(sizeof kHandlers / sizeof kHandlers[0] == tok::kDsLess - tok::kDisp + 1);

}  // namespace

bool program_command(uint8_t token) {
  if (token < tok::kDisp || token > tok::kDsLess) raise_error(err::kSyntax);
  eval::require_statement_start();
  return kHandlers[token - tok::kDisp](token);
}

}  // namespace vexa::programs
