// Statistics over the data pairs (x_i, y_i), i = 1 .. Dim{x}, stored downward from point 1.
#pragma once

namespace vexa::matstat {

// Computes 1-Var (flag 1.6 set: the y values are the frequencies of the x values) or the
// regression of the model byte (ram::kStatModel: 0 LinReg, 1 ExpReg on ln y, 2 LnReg on ln x,
// 3 PwrReg on both) into the working copy of the 15 results at 0x0C3F, in the order of the result
// variables (Sumx, Sumx^2, Sumxy, Sumy, Sumy^2, n, x mean, sigma x, Sx, y mean, sigma y, Sy,
// b, a, r). After 1-Var the y results, b, a and r are zero. The caller copies the results
// to their variables.
// Errors: 0x98 with no data, a frequency that is not a non-negative integer, a total count of
// 0, or a count of 1 for the sample deviations; 0x84 for ln of a value <= 0; 0x82 for r when
// Dx or Dy is 0; 0x83 when rounding leaves a negative variance; 0x81 on overflow; 0x88 for
// Dim{x} of 10000 or more. An error leaves the working copy as far as it was computed and the
// data untouched. W1-W5 are scratch.
void compute_statistics();

// xSort (by x) or ySort (by y): the pairs in ascending order of the key, whole pairs moved,
// pairs with equal keys kept in their order. Error 0x98 with no data.
void sort_statistics(bool by_y);

}  // namespace vexa::matstat
