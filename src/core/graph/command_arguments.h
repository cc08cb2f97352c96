// The arguments of the drawing commands, read from the statement that follows the command's
// token: numbers evaluated in place, or expressions only delimited (Shade('s bounds, DrawF).
#pragma once
#include <cstdint>

#include "core/memory/ram_map.h"

namespace vexa {

struct CommandArgument {
  uint8_t value[ram::kRealSize];  // an evaluated argument, stored form
  int text_start, text_end;       // a delimited one: its tokens [start, end)
};

// Reads the arguments of the command whose token (its name ends with an opening parenthesis)
// has just been read: `min` to `max` arguments separated by commas, ended by the closing
// parenthesis or by the end of the statement, which must follow. The first `expressions`
// arguments are delimited only; the others are evaluated where they stand and must be
// numbers. Also leaves the evaluated ones in the argument buffer (0x0C3F), the last first.
// Returns the number read; error 0x86 for a wrong count, an empty argument or a matrix. The
// statement's end is not read.
int read_command_arguments(CommandArgument* args, int min, int max, int expressions);

// The rest of the statement as one expression: its tokens [*start, *end), read up to the end
// of the statement (not read itself). Error 0x86 when it is empty.
void read_statement_expression(int* start, int* end);

}  // namespace vexa
