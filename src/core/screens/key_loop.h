// The key loop. Every key is classified (key class table), routed by the transition table to
// the context that owns it, and handed to that context's screen (screen.h), which switches
// contexts through the screens' suspend, leave and enter handlers.
#pragma once
#include <array>
#include <cstdint>

#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/display/key_queue.h"

namespace vexa {

// Key classes: what a key is to the transition table.
namespace keyclass {
inline constexpr uint8_t kNone = 0;               // QUIT and the code no key produces
inline constexpr uint8_t kCommand = 1;            // commands that stand alone in a statement
inline constexpr uint8_t kFunction = 2;           // functions, relations, variables and function references
inline constexpr uint8_t kDigit = 3;              // digits, and go to the error
inline constexpr uint8_t kNumberMark = 4;         // decimal point, EE and negation
inline constexpr uint8_t kLetter = 5;             // letters and theta
inline constexpr uint8_t kOperator = 6;           // parentheses, comma, arithmetic and the functions of a number
inline constexpr uint8_t kEntry = 7;              // ENTRY
inline constexpr uint8_t kHomeToken = 8;          // STO, quote, ? and space
inline constexpr uint8_t kClear = 9;              // CLEAR
inline constexpr uint8_t kPointCommand = 10;      // Line( and the point commands
inline constexpr uint8_t kCursorKey = 11;         // arrows and ENTER
inline constexpr uint8_t kDel = 12;               // DEL
inline constexpr uint8_t kIns = 13;               // INS
inline constexpr uint8_t kGraphKey = 14;          // zoom items, TRACE and GRAPH
inline constexpr uint8_t kEditProgram = 15;       // edit a program
inline constexpr uint8_t kYEquals = 16;           // Y=
inline constexpr uint8_t kRange = 17;             // RANGE
inline constexpr uint8_t kSetFactors = 18;        // Set Factors
inline constexpr uint8_t kEditStat = 19;          // edit statistics data
inline constexpr uint8_t kEditMatrix = 20;        // edit a matrix
inline constexpr uint8_t kMode = 21;              // MODE
inline constexpr uint8_t kErrorOccurred = 22;     // an error occurred
inline constexpr uint8_t kMenuNotInInput = 23;    // ZOOM, DRAW, STAT, PRGM, erase: not over an input
inline constexpr uint8_t kMenu = 24;              // MATH, TEST, Y-VARS, VARS, MATRX and RESET
}  // namespace keyclass

// Key class table: 256 bytes, class 0-24 in the low 7 bits; bit 7 marks the keys that take a
// left operand (the home screen puts Ans before them on a new entry line).
inline constexpr int kKeyClassCount = 25;
inline constexpr uint8_t kTakesLeftOperand = 0x80;
inline constexpr uint8_t kKeyClassMask = 0x7F;
extern const std::array<uint8_t, 256> kKeyClasses;
// Transition table: target context (bit 7 = consumed) by key class and current context.
extern const uint8_t kTransitions[kKeyClassCount][ctx::kCount];

// The main loop; never returns (the run ends when the shell throws ShutdownRequest).
[[noreturn]] void key_loop();
// One turn of the loop: the cursor shown, one key waited for and handed on with the pending
// keys that follow it. ON only clears the break request, except in program input, where it is
// ENTER with the break request kept. Errors reach the caller.
void key_loop_turn();
// The error menu for an error no trap handled: its failing position put back for go-to and
// the menu opened over the current context. An error raised while the menu is being prepared
// starts it again, a bounded number of times.
void show_error_menu(const CalcError& error);
// Immediate switch, outside the loop (program Input): suspend and leave the current context,
// then enter context n.
void switch_context(uint8_t n);
// Context number kept in RAM, 0 if the byte is not a context (a damaged memory file).
uint8_t current_context();

}  // namespace vexa
