// The values a plot walks over: pixel columns in function mode, T values in parametric mode.
#pragma once

namespace vexa {

inline constexpr int kMaxXres = 8;

// Xres as plotting reads it, the first digit of the stored value; a damaged value outside 1-8
// is taken as the nearest of them.
int plot_xres();

// Column steps for Xres r: floor(94 / r) + 1. The evaluated columns are 0, r, ..., steps x r,
// the last being the first multiple of r that is 95 or more (up to three columns beyond the
// screen).
int column_steps(int xres);

// W1 := the x of column c in stored form: Xmin exactly for column 0, x_of_pixel(c) otherwise
// (beyond the screen at the top of the number range it is held at the largest real).
// X: W2, W3.
void column_x(int c);

// Number of T values: step_count(Tmin, Tmax, Tstep) (error 0x11 for 10000 or more, or a zero
// Tstep).
int t_value_count();

// W1 := T_k = Tmin + k x Tstep in stored form and true; false when T_k rounded to 10
// significant digits passes Tmax (lies above it, or below it for a negative Tstep).
// X: W2-W4.
bool t_value(int k);

}  // namespace vexa
