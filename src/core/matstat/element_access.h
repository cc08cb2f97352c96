// Element access as its argument list closes: the index arguments are in the argument buffer
// (the last at 0x0C3F); the element is recalled, or stored when it ends the statement after
// STO. Indexes are integers from 1 to the count (error 0x88); the value stays pending in W1.
#pragma once
#include <cstdint>

namespace vexa::matstat {

// {x}(i), {y}(i): data value i, up to Dim{x}. A changed value makes the statistics results
// invalid.
void list_element(uint8_t token, int count);
// [A](r, c) .. [C](r, c): the element within the matrix's dimensions.
void matrix_element(uint8_t token, int count);

}  // namespace vexa::matstat
