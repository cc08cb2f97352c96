// The MODE settings as the PC side reads them.
#pragma once

namespace vexa {

enum class Notation { kNormal, kScientific, kEngineering, kUnknown };
Notation notation();

inline constexpr int kFloatDecimals = -1;
inline constexpr int kUnknownDecimals = -2;
// Fix 0-9, kFloatDecimals, or kUnknownDecimals for a byte that is neither.
int decimals();

// The settings each of which is on or off.
enum class Setting { kDegree, kParametric, kDot, kSimultaneous, kGrid, kPolar };
bool setting_on(Setting setting);

}  // namespace vexa
