// Tables A and B of the rotation kernel, as 16-digit integers of their decimal fractions.
#pragma once
#include <cstdint>

namespace vexa {

namespace trig {
inline constexpr int kPositions = 8;  // positions k = 1 to 8
inline constexpr int kCircular = 0;   // table columns
inline constexpr int kHyperbolicColumn = 1;
}  // namespace trig

// Table A: {10^(k-1) atan(10^-k), 10^(k-1) atanh(10^-k)} for k = 1 to 8, 16 decimals.
inline constexpr uint64_t kTrigTableA[trig::kPositions][2] = {
    {996686524911620, 1003353477310756},
    {999966668666524, 1000033335333476},
    {999999666666867, 1000000333333533},
    {999999996666667, 1000000003333333},
    {999999999966667, 1000000000033333},
    {999999999999667, 1000000000000333},
    {999999999999997, 1000000000000003},
    {1000000000000000, 1000000000000000},
};

// Table B: gain compensation of a rotation over positions b+1 to 8, for b = 0 to 7:
// circular K_b = prod over k > b of (1 + 10^-2k)^-5 with 16 decimals; hyperbolic
// H_b = prod over k > b of (1 - 10^-2k)^-5 with its units digit first and 15 decimals.
inline constexpr uint64_t kTrigTableB[trig::kPositions][2] = {
    {9509852944837202, 1052066951895592},
    {9994951019996980, 1000505203081330},
    {9999949495102035, 1000005050520305},
    {9999999494949510, 1000000050505052},
    {9999999994949495, 1000000000505051},
    {9999999999949495, 1000000000005051},
    {9999999999999495, 1000000000000051},
    {9999999999999995, 1000000000000001},
};

}  // namespace vexa
