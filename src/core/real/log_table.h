// The decimal logarithm table of pseudo-multiplication and pseudo-division.
#pragma once
#include <cstdint>

namespace vexa {

// Entry k: log10(1 + 10^-k) rounded to 16 decimals, as the 16-digit integer of 0.d1...d16.
inline constexpr int kLogTableSize = 16;
inline constexpr uint64_t kLogTable[kLogTableSize] = {
    3010299956639812,  // log10(2)
    413926851582250,   // log10(1.1)
    43213737826426,    // log10(1.01)
    4340774793186,     // log10(1.001)
    434272768627,
    43429231045,
    4342942648,
    434294460,
    43429448,
    4342945,
    434294,
    43429,
    4343,
    434,
    43,
    4,
};

}  // namespace vexa
