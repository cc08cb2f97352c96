// Raising errors and arming traps: the error code byte and the trap word of the RAM image.
#include "core/memory/error_state.h"

#include "core/memory/ram.h"

namespace vexa {
namespace {

// Trap word of the outermost trap; each nested trap sits one frame lower, as the stack
// position of a deeper call would. Never 0, which means "no trap".
constexpr uint16_t kOutermostTrapPos = 0xFFF0;
constexpr uint16_t kTrapFrameSize = 4;

ParsePosition parse_position() {
  return {ram_word(ram::kParseStart), ram_word(ram::kParsePtr), ram_word(ram::kParseEnd)};
}

}  // namespace

void raise_error(uint8_t code) {
  set_ram_byte(ram::kLastError, code);
  if (ram_word(ram::kErrorTrapPos) != 0) {
    set_ram_word(ram::kErrorTrapPos, 0);
    throw CalcError{code, true, parse_position()};
  }
  clear_flag(flags::kRedrawInProgress);
  clear_flag(flags::kLcdShowsGraph);
  clear_flag(flags::kInsideNDeriv);
  clear_flag(flags::kValuePending);
  // The parse pointer is non-zero only while a program runs; outside one there is no position
  // to go to.
  if (ram_word(ram::kParsePtr) == 0) {
    code = static_cast<uint8_t>(code & ~err::kProgramPositionBit);
    set_ram_byte(ram::kLastError, code);
  }
  throw CalcError{code, false, parse_position()};
}

void restore_error_position(const CalcError& error) {
  set_ram_word(ram::kParseStart, error.at.start);
  set_ram_word(ram::kParsePtr, error.at.ptr);
  set_ram_word(ram::kParseEnd, error.at.end);
}

uint16_t arm_error_trap() {
  uint16_t previous = ram_word(ram::kErrorTrapPos);
  uint16_t pos = previous == 0 ? kOutermostTrapPos : static_cast<uint16_t>(previous - kTrapFrameSize);
  // A trap nested so deep that the position would reach 0 stays at the lowest frame.
  if (pos == 0) pos = kTrapFrameSize;
  set_ram_word(ram::kErrorTrapPos, pos);
  return previous;
}

void disarm_error_trap(uint16_t previous) { set_ram_word(ram::kErrorTrapPos, previous); }

}  // namespace vexa
