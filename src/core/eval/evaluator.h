// The expression evaluator: reads a token text in the RAM image and computes it with an
// operator-precedence machine over the value and operator stacks of the evaluator work area.
//
// Value convention: a value produced by an evaluation is left in W1 in stored (packed) form, 8
// bytes with the sign-and-tag nibble in the low nibble of byte 7, and flags::kValuePending is set;
// when a statement produces no value (a command, Disp) flags::kValuePending is clear. A matrix
// value is a matrix reference (tag bit 2 set; byte 2 columns, byte 3 rows, bytes 4-5 address of
// element (1, 1)). All errors are raised (core/base/error.h), never returned.
#pragma once
#include <cstdint>

#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/base/tokens.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"

namespace vexa {

// Evaluates every statement of the token text [start, end) (RAM offsets; statements separated by
// the line-break token). Each statement that leaves a value stores it into Ans. Sets the parse
// pointers (text start 0x11CC, parse pointer ram::kParsePtr, text end ram::kParseEnd) and empties
// both stacks first. Returns with the last statement's value in W1 and flags::kValuePending telling
// whether it left one. The home screen calls it on the entry line and forgets the position
// afterwards.
void evaluate_text(int start, int end);

// Evaluates [start, end) as evaluate_text does, but stores nothing into Ans: a number editor's
// field, whose value belongs to its variable alone.
void evaluate_field_text(int start, int end);

// Ends an evaluation whose position is no longer needed (after a text ran, on QUIT, once a
// number editor's value is dealt with, after go-to used it): the parse pointer is zeroed, and
// the text bounds with it. The one rule for the parse state, which the warm-start check
// follows: a zero parse pointer means no evaluation and no error position, whatever the bounds
// hold (a swallowed math error zeroes the pointer alone); a non-zero pointer comes with bounds
// inside the image.
void forget_parse_position();

// Evaluates one statement, from the parse pointer up to and including its line-break token (or
// the text end), over the current stacks. Leaves the value as above; does not store Ans.
void evaluate_statement();

// Evaluates [start, end) as a nested evaluation: the parse state and the comma count are saved,
// the stack base is set to the current operator count so the nested text cannot reduce the
// enclosing operators, and everything is restored afterwards (also when an error unwinds).
// Used for function references, NDeriv( and a program's Input.
void evaluate_nested(int start, int end);

// Evaluates the statements of [start, end) as a nested evaluation (as evaluate_nested), storing
// into Ans the value of each statement that leaves one, as evaluate_text does. A running
// program's text: the statements that move the parse pointer (a jump, the end of a program)
// move it inside [start, end).
void evaluate_nested_statements(int start, int end);

// Evaluates the expression at the parse pointer as if an opening parenthesis stood before it:
// up to the closing parenthesis that balances it or the end of the statement, both read. The
// value is left in W1 (error 0x86 when there is none). Returns true when the statement ended.
// Used for the last argument of a command whose token opens a parenthesis.
bool evaluate_parenthesized();

// Token reader over the parse pointers. next_token first runs the tick check and raises error
// 0x93 when the break request (flag 5.4) is set (the request stays set), then returns the
// token at the parse pointer and advances it; at or past the text end it returns 0
// (tok::kEndOfText) without advancing. peek_token returns the same token without advancing.
// prev_token steps back one. Inline: the evaluator reads every token through them.
inline uint8_t next_token() {
  core_tick_check();
  // The request stays set: the plotter and the key loop look at it after the error.
  if (flag(flags::kBreak)) raise_error(err::kBreak);
  int p = ram_word(ram::kParsePtr);
  if (p >= ram_word(ram::kParseEnd)) return tok::kEndOfText;
  set_ram_word(ram::kParsePtr, static_cast<uint16_t>(p + 1));
  return ram_byte(p);
}
inline uint8_t peek_token() {
  int p = ram_word(ram::kParsePtr);
  if (p >= ram_word(ram::kParseEnd)) return tok::kEndOfText;
  return ram_byte(p);
}
void prev_token();
// The token at the parse pointer, read as next_token reads it when it continues a number
// literal (a digit, the point, EE or the negation), otherwise returned unread as peek_token.
inline uint8_t next_token_in_number() {
  uint8_t t = peek_token();
  return tok::is_number_start(t) || t == tok::kNegate ? next_token() : t;
}

// Recalls variable `token` (Ans, Rand, A-Z, theta, dimensions, range variables, [A]-[C], statistics
// results, Dim{x}) into W1 in stored form, the way an expression does: while a graph is drawn
// (flags::kRedrawInProgress) the variable's tag bit 1 is set first; the copy in W1 has it cleared.
// Statistics results need flags::kStatValid (two-variable ones also flags::kStatOneVar clear), else
// error 0x88. Rand steps the generator. Matrices give a matrix reference. The matrices and their
// dimensions are recalled and stored by the matrix code, through the command table.
void recall_variable(uint8_t token);

// Stores the value in W1 (stored form) into variable `token`, with the store rules (range
// rounding, Xres, dimensions, Rand seeding, graph-dirty marking; error 0x86 for a matrix into
// a number variable). W1 keeps the value stored. The refusal of Y inside a Y= function and
// flags::kYStored belong to stores made by an evaluated text (STO, R>P(, P>R(), not to this entry.
void store_variable(uint8_t token);

// Stores the value in W1 as Ans: a number at ram::kAnsReal with the dimensions zeroed, a matrix
// with its dimensions and elements.
void store_ans();

// True when the 8 bytes of stored value at RAM offset `off` are a matrix reference.
inline bool is_matrix_value(int off) { return (ram_byte(off + ram::kRealSize - 1) & ram::kTagMatrixRef) != 0; }

// W1 := the next random number in [0, 1), stored form; the seeds at ram::kRandSeed1/ram::kRandSeed2
// advance.
void random_next();
// Seeds the generator from the value in W1 (as v STO Rand); W1 keeps v.
void random_seed();
// Puts the initial states 12345 and 67890 into the seeds (memory reset).
void random_reset();

}  // namespace vexa
