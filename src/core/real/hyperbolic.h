// The hyperbolic functions and their inverses. Argument in W1, result in W1; W2-W5 are
// scratch.
#pragma once

namespace vexa {

// W1 := sinh, cosh or tanh of W1. sinh and cosh raise 0x81 when e^|W1| reaches 10^100.
void real_sinh();
void real_cosh();
void real_tanh();

// W1 := invsinh, invcosh or invtanh of W1. invcosh raises 0x84 for W1 < 1, invtanh for
// |W1| >= 1.
void real_asinh();
void real_acosh();
void real_atanh();

}  // namespace vexa
