// The reports printed piece by piece, fixed texts and token names in turn, so that their
// length is not bound by the transfer buffer: the Y= lists and the programs. Each returns
// false at the first printer error, after which nothing more is sent.
#pragma once

namespace vexa {

// Functions Y1-Y4, or X1t-Y3t for the parametric list.
bool print_function_list(bool parametric);
// The program in `slot`; an empty slot prints only the two closing line breaks.
bool print_program(int slot);
// Every slot that holds a program, under the heading "All Programs:".
bool print_all_programs();

}  // namespace vexa
