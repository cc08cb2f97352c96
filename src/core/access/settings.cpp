/*
 * Translates the MODE bytes and flags of the RAM image into values the PC side can switch on,
 * reading the image afresh at each call; a notation or decimals byte it does not recognise becomes
 * an unknown value, not an error.
 */
#include "core/access/settings.h"

#include "core/memory/ram.h"
#include "core/real/format.h"

namespace vexa {
namespace {

constexpr uint8_t kMaxFix = 9;

}  // namespace

Notation notation() {
  switch (ram_byte(ram::kNotation)) {
    case numfmt::kNormal:
      return Notation::kNormal;
    case numfmt::kSci:
      return Notation::kScientific;
    case numfmt::kEng:
      return Notation::kEngineering;
    default:
      return Notation::kUnknown;
  }
}

int decimals() {
  const uint8_t d = ram_byte(ram::kDecimals);
  // A byte of 4 returns 4; above 9 only kFloat has a meaning here.
  if (d <= kMaxFix) return d;
  return d == numfmt::kFloat ? kFloatDecimals : kUnknownDecimals;
}

bool setting_on(Setting setting) {
  switch (setting) {
    case Setting::kDegree:
      return flag(flags::kDegree);
    case Setting::kParametric:
      return flag(flags::kParam);
    case Setting::kDot:
      return flag(flags::kDot);
    case Setting::kSimultaneous:
      return flag(flags::kSimul);
    case Setting::kGrid:
      return flag(flags::kGridOn);
    case Setting::kPolar:
      return flag(flags::kPolar);
  }
  // Reached only with a value that is no enumerator, since the cases above cover all of them.
  return false;
}

}  // namespace vexa
