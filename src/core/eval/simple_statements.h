// Statements that loops repeat, of the form `x op y` and `x op y->v` (x and y a letter or a
// number literal, op + - * / or a relation, v a letter), run straight through the operations
// the token machine makes for them: the same token reads with their tick and break checks,
// the same stack bytes, registers and flags, the same errors in the same place. What a
// statement is, is remembered by its place with its tokens, and checked against the text
// every time it runs, so an edited, imported or loaded text is always read afresh.
#pragma once
#include "core/base/tokens.h"
#include "core/eval/shortcuts.h"
#include "core/memory/ram.h"

namespace vexa::eval {

enum class Remembered {
  kRan,      // the statement was a remembered simple one and has run
  kGeneral,  // it is known to need the token machine
  kUnknown,  // not remembered: run it through the token machine, then remember_statement
};

// The statement at the parse pointer `at` may be a remembered one: it starts with a letter or
// a digit. Inline, so that the other statements pay only this look.
inline bool may_be_remembered(int at) {
  if (!shortcuts_on() || at >= ram_word(ram::kParseEnd)) return false;
  const uint8_t first = ram_byte(at);
  return tok::is_letter(first) || tok::is_number_start(first);
}

// For the statement at the parse pointer `at`, which may be remembered (flag 0.5 already
// clear).
Remembered run_remembered_statement(int at);

// After the token machine has run the statement that began at `at` without an error: what it
// is, from its tokens.
void remember_statement(int at);

}  // namespace vexa::eval
