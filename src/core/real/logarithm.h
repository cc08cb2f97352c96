// Logarithms, exponentials and powers, computed digit by digit on the 16-digit register
// mantissas (pseudo-multiplication and pseudo-division with a table of decimal logarithms) and
// rounded to 13 digits at the end. Arguments in W1 (and W2), result in W1; W2-W5 are scratch
// unless a comment says otherwise. Errors are raised (core/base/error.h).
#pragma once
namespace vexa {

// W1 := log10(W1); error 0x84 for W1 <= 0.
void real_log10();
// W1 := ln(W1) = log10(W1) x ln 10; error 0x84 for W1 <= 0.
void real_ln();
// The extended mode used by real_pow: log10(W1) with the final normalisation and rounding left
// out, so that all 16 digits are handed on (the result may carry leading zero digits).
void real_log10_extended();
// W1 := the stored real at RAM offset `src`; then, when `take_log` is set, W1 := ln(W1).
void real_load_ln(int src, bool take_log);

// W1 := 10^W1; error 0x81 from W1 >= 100; 0 for W1 <= -100. Reads all 16 digits of W1.
void real_pow10();
// real_pow10 for W1 given also in digit form, as reg_digits reads it (x must be what W1 holds).
struct Digits;
void real_pow10_of(const Digits& x);
// W1 := e^W1 = 10^(W1 x log10 e), the product rounded first.
void real_exp();

// W1 := W1 ^ W2. Integer exponents below 100 in magnitude by repeated products, all others
// through logarithms. Errors 0x84 for 0^0, 0 to a negative power and a negative base with an
// exponent that is neither an integer nor 1/odd. y is kept at the result area meanwhile.
void real_pow();
// W1 := W1 ^ 0.33333333333333 (negative arguments give negative roots).
void real_cbrt();
// W1 := W1 x W1.
void real_square();
// W1 := W1 x W1 x W1.
void real_cube();
// W1 := 1 / W1; error 0x82 for zero.
void real_reciprocal();

}  // namespace vexa
