// The circular functions and their inverses, in the current angle setting (flags::kDegree).
// Argument in W1, result in W1; W2-W5 are scratch.
#pragma once
#include <cstdint>

namespace vexa {

// Function selector of the shared routine (kept at ram::kTrigSelector while it runs).
namespace trig {
inline constexpr uint8_t kSelectSine = 0;
inline constexpr uint8_t kSelectCosine = 1;
inline constexpr uint8_t kSelectTangent = 2;
}  // namespace trig

// W1 := sin, cos or tan of W1. Error 0x84 for |W1| >= 10^11; tan where the cosine is exactly
// 0 raises 0x82.
void real_sin();
void real_cos();
void real_tan();

// W1 := arcsin, arccos or arctan of W1, in radians or degrees. arcsin and arccos raise 0x84
// for |W1| > 1.
void real_asin();
void real_acos();
void real_atan();

}  // namespace vexa
