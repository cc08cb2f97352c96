// The counting functions nCr and nPr.
#pragma once

namespace vexa {

// W1 := W1 C W2 (n in W1, r in W2), rounded to an integer. Error 0x84 unless both are
// non-negative integers. X: W2-W5.
void real_ncr();
// W1 := W1 P W2, rounded to an integer. Error 0x84 unless both are non-negative integers.
void real_npr();

}  // namespace vexa
