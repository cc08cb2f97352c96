// Sizes and counts read from the stored areas: the programs, the functions, the statistics
// points and the matrix dimensions.
#pragma once
#include <cstdint>

namespace vexa {

// The integer value of Dim{x} (code 0x98) or of a matrix dimension (codes 0x74-0x79); 0 for
// other codes. Values are always small counts.
int variable_as_integer(uint8_t code);
// Bytes of function 0-9 and of program slot 0-36.
int function_size(int function);
int program_size(int slot);

}  // namespace vexa
