// Raising errors and the error traps. An error is raised, never returned: raise_error stores
// the code at the error code byte and throws CalcError. An armed trap is a try/catch whose
// ErrorTrap guard keeps the trap word in the RAM image consistent: 0 when no trap is armed,
// otherwise a non-zero position of the innermost trap. The key loop's outermost catch shows
// the error menu.
#pragma once
#include <cstdint>

#include "core/base/error.h"

namespace vexa {

// Puts the parse pointers of the failing position back into the RAM image.
void restore_error_position(const CalcError& error);

// Stores the code at the error code byte (ram::kLastError) and unwinds. With a trap armed the trap
// word becomes 0 and the innermost trap receives the error. Without one, flags::kRedrawInProgress,
// flags::kLcdShowsGraph, flags::kInsideNDeriv and 0.5 are cleared and, when no program is running
// (word ram::kParsePtr is 0), bit 7 of the stored code; the key loop's outermost catch then shows
// the error screen.
[[noreturn]] void raise_error(uint8_t code);

// Arms a trap: the trap word becomes the position of a new innermost trap. Returns the previous
// trap word, which the caller hands back to disarm_error_trap.
uint16_t arm_error_trap();
// Restores the trap word saved by arm_error_trap (0 at the outermost level).
void disarm_error_trap(uint16_t previous);

// Scope guard of one armed trap: arms on construction, restores the previous trap word on
// every way out of the scope (normal end, a trapped error, an untrapped one, shutdown).
class ErrorTrap {
 public:
  ErrorTrap() : previous_(arm_error_trap()) {}
  ~ErrorTrap() { disarm_error_trap(previous_); }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

 private:
  uint16_t previous_;
};

// Runs body() with a trap armed. A trapped error reaches handler(code) after the previous trap
// word has been restored; the handler may raise again (to the next trap out). An untrapped
// error passes on. Returns what body or handler returns.
template <class Body, class Handler>
auto with_error_trap(Body&& body, Handler&& handler) -> decltype(body()) {
  try {
    ErrorTrap trap;
    return body();
  } catch (const CalcError& e) {
    if (!e.trapped) throw;
    return handler(e.code);
  }
}

}  // namespace vexa
