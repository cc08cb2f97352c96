// The calculator's stored data as the shell and the PC utilities read and change it during a
// key wait: programs (a name and a body), functions, the statistics points and matrices, and
// which editor holds them. Values as text are in value_text.h, the settings in settings.h,
// the image and the LCD in image.h.
#pragma once
#include <cstdint>
#include <span>

#include "core/base/sizes.h"

namespace vexa {

using ProgramName = std::span<const uint8_t, kProgramNameSize>;

// A stored program: its name (tokens, the blank token 0x56 in unused positions) and its body.
struct StoredProgram {
  ProgramName name;
  std::span<const uint8_t> body;
};
// Program slot 0-36 as it stands; its body follows those of the slots before it. A body that
// would not lie inside the program area (which a sound image never gives) is empty.
StoredProgram stored_program(int slot);
// The tokens of function 0-9, laid out the same way in the function area.
std::span<const uint8_t> stored_function(int function);

// Free program memory: what the programs and the statistics points leave of the 2400 bytes.
int free_program_memory();
// Puts a program into `slot` in place of its old one, moving the programs after it. False,
// and nothing changed, for a slot out of range or a body that does not fit the free memory
// with the old body's room.
bool store_program(int slot, ProgramName name, std::span<const uint8_t> body);

// Dimensions of matrix 0, 1 or 2 ([A], [B], [C]), each 0-6.
struct MatrixSize {
  int rows;
  int cols;
};
MatrixSize matrix_size(int matrix);
// The number of statistics points, Dim{x}, 0-150.
int stat_point_count();

enum class StatResults { kNotValid, kOneVariable, kTwoVariable };
// Which results the last statistics computation left.
StatResults stat_results();

// ctx::kProgramEditor while the program editor is active, ctx::kFunctionEditor while the Y=
// editor is (directly or under a menu), otherwise 0.
int editing_context();
// True while the programs may be read but not replaced: the program editor is active, a
// program runs (waiting for Input or at a Pause), or the error menu offers to go to an error
// position inside a program (an import would move the program under that position).
bool programs_held();

}  // namespace vexa
