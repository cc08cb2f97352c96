// The matrices an operation reads, the result area it writes and grids of temporaries.
#pragma once
#include <cstdint>

#include "core/memory/ram.h"

namespace vexa::matstat {

// A matrix as an operation sees it: its dimensions and the RAM offset of element (1, 1).
struct Matrix {
  int rows;
  int cols;
  int first;
};

// The matrix referred to by the 8-byte value at `off` (a work register or an argument slot):
// error 0x86 when it is a number, 0x85 when its dimensions are not 1-6 or its elements would
// lie outside the RAM image.
Matrix matrix_at(int off);

// RAM offset of element (r, c), counted from 1, of the matrix whose element (1, 1) is at
// `first`.
constexpr int element_at(int first, int r, int c) {
  return first + ram::kMatrixRowStride * (r - 1) + ram::kRealSize * (c - 1);
}
constexpr int element_at(const Matrix& m, int r, int c) { return element_at(m.first, r, c); }
constexpr int result_element(int r, int c) { return element_at(ram::kResultArea, r, c); }

// W1 := a reference to the result area with these dimensions.
void result_in_w1(int rows, int cols);

// 36 stored reals in the matrix layout outside the RAM image, for values an operation needs
// only while it runs (control does not leave the core meanwhile).
struct Grid {
  uint8_t bytes[ram::kResultAreaSize];
  uint8_t* at(int r, int c) { return bytes + ram::kMatrixRowStride * (r - 1) + ram::kRealSize * (c - 1); }
};

// reg := element (r, c) of the grid, unpacked. W: reg.
void load_from(int reg, Grid& g, int r, int c);
// Element (r, c) of the grid := W1, packed (error 0x81 at 10^100 or more). R/W: W1.
void store_into(Grid& g, int r, int c);

}  // namespace vexa::matstat
