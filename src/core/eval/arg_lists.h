// Argument lists: multi-argument functions and element access ({x}(i), [A](r, c)). Opening
// pushes the function's token and the list code 0xC0 + the enclosing comma count; each comma
// leaves the argument just completed on the value stack; closing moves the arguments into the
// argument buffer at 0x0C3F, last argument first, and applies the function.
#pragma once
#include <cstdint>

namespace vexa::eval {

// Opens the argument list of `token` (a multi-argument function, a list element or a matrix
// element) after the implicit multiplication the caller has done.
void open_argument_list(uint8_t token);

// Closes the list whose code `code` has just been popped: checks the argument count, fills the
// argument buffer and leaves the function's value in W1.
void deliver_arguments(uint8_t code);

// RAM offset of argument i counted from the last (0 = the last argument).
int argument_slot(int i);

}  // namespace vexa::eval
