/*
 * Maps program slots to one-character identifiers and back, and builds file names from an
 * identifier.
 */
#include "utilities/utility_file_names.h"

#include "core/base/sizes.h"

namespace vexa {
namespace {

constexpr int kDigitSlots = 10;
constexpr int kThetaSlot = kProgramSlots - 1;

}  // namespace

char program_identifier(int slot) {
  if (slot >= 0 && slot < kDigitSlots) return static_cast<char>('0' + slot);
  // Slot 12 gives 'A' + 12 - 10, which is 'C'; slot_of_identifier turns 'C' back into 12.
  if (slot >= kDigitSlots && slot < kThetaSlot) return static_cast<char>('A' + slot - kDigitSlots);
  if (slot == kThetaSlot) return kThetaIdentifier;
  return 0;
}

int slot_of_identifier(char identifier) {
  if (identifier >= '0' && identifier <= '9') return identifier - '0';
  if (identifier >= 'A' && identifier <= 'Z') return kDigitSlots + identifier - 'A';
  if (identifier == kThetaIdentifier) return kThetaSlot;
  // Lower-case letters end here too, so they must be made upper case before the call.
  return -1;
}

std::string utility_file_name(char identifier, const char* extension) {
  return std::string("VEXA_") + identifier + "." + extension;
}

}  // namespace vexa
