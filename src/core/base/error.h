// Calculator errors: the one-byte codes and the exception that carries a raised one. Raising
// and the error traps write the RAM image, so they live with it (core/memory/error_state.h).
#pragma once
#include <cstdint>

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

}  // namespace vexa
