// Calculator errors: the one-byte codes, the raise routine and the error traps. The routines
// write the error code byte and the trap word of the RAM image, so they are defined with it
// (core/memory/error_state.cpp).
//
// An error is raised, never returned. raise_error stores the code at the error code byte and
// throws CalcError. An armed trap is a try/catch whose ErrorTrap guard keeps the trap word in
// the RAM image consistent: 0 when no trap is armed, otherwise a non-zero position of the
// innermost trap. The key loop's outermost catch shows the error menu.
#pragma once
#include <cstdint>
#include <type_traits>

namespace vexa {

// Error codes: bits 0-4 the error number, bit 7 "offer to go to the failing program position".
namespace err {
inline constexpr uint8_t kOverflow = 0x81;          // 10^100 or more, exponent wrap, narrow field
inline constexpr uint8_t kDivideByZero = 0x82;
inline constexpr uint8_t kNegativeRoot = 0x83;      // square root of a negative number
inline constexpr uint8_t kDomain = 0x84;            // argument outside the function's domain
inline constexpr uint8_t kDimMismatch = 0x85;       // matrix dimensions
inline constexpr uint8_t kSyntax = 0x86;
inline constexpr uint8_t kStackOverflow = 0x87;     // evaluator stacks, NDeriv( nesting
inline constexpr uint8_t kOutOfRange = 0x88;        // value out of range or not available
inline constexpr uint8_t kMemoryFull = 0x89;
inline constexpr uint8_t kStatNoRoom = 0x10;        // no room for one more statistics point
inline constexpr uint8_t kBadRange = 0x11;          // graph range unusable
inline constexpr uint8_t kZoom = 0x12;
inline constexpr uint8_t kBreak = 0x93;
inline constexpr uint8_t kLabelNotFound = 0x94;
inline constexpr uint8_t kNestingTooDeep = 0x95;
inline constexpr uint8_t kInvalidValue = 0x96;
inline constexpr uint8_t kNotAllowed = 0x97;
inline constexpr uint8_t kStatData = 0x98;
inline constexpr uint8_t kNoValue = 0x99;           // a referenced function produced no value

inline constexpr uint8_t kProgramPositionBit = 0x80;
inline constexpr uint8_t kNumberMask = 0x1F;
}  // namespace err

// Error number 1-25 of a code (what the error screen shows).
constexpr int error_number(uint8_t code) { return code & err::kNumberMask; }

// The parse pointers (text start 0x11CC, parse pointer ram::kParsePtr, text end ram::kParseEnd) at
// a raise: the text being evaluated and the place where its evaluation stopped.
struct ParsePosition {
  uint16_t start, ptr, end;
};

// The exception that carries a raised code. `trapped` is true when a trap was armed at the
// raise: only then may a trap's catch handle it; an untrapped error goes on to the key loop.
// `at` is the failing position: nested evaluations (a Y= function inside an entry) put the
// enclosing parse pointers back while the error unwinds, so the key loop puts `at` back for
// go-to once the error has reached it.
struct CalcError {
  uint8_t code;
  bool trapped;
  ParsePosition at;
};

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
