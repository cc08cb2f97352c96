// The expression evaluator: reads a token text in the RAM image and computes it with an
// operator-precedence machine over the value and operator stacks of the evaluator work area.
//
// Value convention: a value produced by an evaluation is left in W1 in stored (packed) form,
// 8 bytes with the sign-and-tag nibble in the low nibble of byte 7, and flag 0.5 is set; when a
// statement produces no value (a command, Disp) flag 0.5 is clear. A matrix value is a matrix
// reference (tag bit 2 set; byte 2 columns, byte 3 rows, bytes 4-5 address of element (1, 1)).
// All errors are raised (core/eval/error.h), never returned.
#pragma once
#include <cstdint>

namespace vexa {

// Evaluates every statement of the token text [start, end) (RAM offsets; statements separated
// by the line-break token). Each statement that leaves a value stores it into Ans. Sets the
// parse pointers (text start 0x11CC, parse pointer 0x11CE, text end 0x11D0) and empties both
// stacks first. Returns with the last statement's value in W1 and flag 0.5 telling whether it
// left one. The home screen calls it on the entry line and forgets the position afterwards.
void evaluate_text(int start, int end);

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

// Token reader over the parse pointers. next_token first runs the tick check and raises error
// 0x93 when the break request (flag 5.4) is set (clearing it), then returns the token at the
// parse pointer and advances it; at or past the text end it returns 0 (tok::kEndOfText) without
// advancing. peek_token returns the same token without advancing. prev_token steps back one.
uint8_t next_token();
uint8_t peek_token();
void prev_token();

// Recalls variable `token` (Ans, Rand, A-Z, theta, dimensions, range variables, [A]-[C],
// statistics results, Dim{x}) into W1 in stored form, the way an expression does: while a graph
// is drawn (flag 3.1) the variable's tag bit 1 is set first; the copy in W1 has it cleared.
// Statistics results need flag 1.7 (two-variable ones also flag 1.6 clear), else error 0x88.
// Rand steps the generator. Matrices give a matrix reference.
void recall_variable(uint8_t token);

// Stores the value in W1 (stored form) into variable `token`, with the store rules (range
// rounding, Xres, dimensions, Rand seeding, graph-dirty marking; error 0x86 for a matrix into
// a number variable). W1 keeps the value stored. The refusal of Y inside a Y= function and
// flag 6.1 belong to stores made by an evaluated text (STO, R>P(, P>R(), not to this entry.
void store_variable(uint8_t token);

// Stores the value in W1 as Ans: a number at 0x0D61 with the dimensions zeroed, a matrix with
// its dimensions and elements.
void store_ans();

// True when the 8 bytes of stored value at RAM offset `off` are a matrix reference.
bool is_matrix_value(int off);

// W1 := the next random number in [0, 1), stored form; the seeds at 0x0F02/0x0F0A advance.
void random_next();
// Seeds the generator from the value in W1 (as v STO Rand); W1 keeps v.
void random_seed();
// Puts the initial states 12345 and 67890 into the seeds (memory reset).
void random_reset();

}  // namespace vexa
