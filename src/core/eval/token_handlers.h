// Handlers of the token dispatch table. Each is called with the token just read and returns
// true when it has ended the statement.
#pragma once
#include <cstdint>

namespace vexa::eval {

using TokenHandler = bool (*)(uint8_t token);

// The token just read stands at the start of a statement (error 0x86 otherwise).
void require_statement_start();
// The next token (still unread) ends the statement (error 0x86 otherwise).
void require_statement_end();

bool on_statistics_or_mode_command(uint8_t token);
bool on_selection_command(uint8_t token);
bool on_function_reference(uint8_t token);
bool on_quoted_text(uint8_t token);

}  // namespace vexa::eval
