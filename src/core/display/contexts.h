// The key loop and the screen contexts. Every key is classified (key class table), routed by
// the transition table to the context that owns it, and handed to that context's key handler.
//
// Each of the 12 contexts has four handlers, kept in four tables indexed by context number
// (context_table.cpp); each context's entries are functions declared in its screen's header:
// - suspend (no argument): the context loses the keyboard to an overlay and is not already
//   suspended. Text screens disable the cursor and save flag byte 4 and the cursor
//   (RAM 0x1144-0x1146), and clear flag 4.2 so the overlay does not overwrite the shadow.
// - leave (no argument): the context is left for a non-overlay context: finish pending work.
// - enter (no argument): the context gets the keyboard. Flag 6.2 set means it is resumed after
//   an overlay: redraw from what suspend saved instead of starting afresh.
// - key (the key code): every key the context receives.
//
// Pending keys: a queue of two key codes (RAM 0x034D front, 0x034E; 0 = empty). Screens post
// internal keys (a menu posts the chosen item, the error handler posts 0xFD); after a key
// handler returns, the loop takes the pending keys one by one as if typed.
#pragma once
#include <array>
#include <cstdint>

#include "core/base/contexts.h"

namespace vexa {


using ContextHandler = void (*)();
using KeyHandler = void (*)(uint8_t key);

extern const ContextHandler kSuspendHandlers[ctx::kCount];
extern const ContextHandler kLeaveHandlers[ctx::kCount];
extern const ContextHandler kEnterHandlers[ctx::kCount];
extern const KeyHandler kKeyHandlers[ctx::kCount];

namespace keyclass {
inline constexpr uint8_t kNone = 0;  // QUIT and the code no key produces
inline constexpr uint8_t kCommand = 1;  // commands that stand alone in a statement
inline constexpr uint8_t kFunction = 2;  // functions, relations, variables and function references
inline constexpr uint8_t kDigit = 3;  // digits, and go to the error
inline constexpr uint8_t kNumberMark = 4;  // decimal point, EE and negation
inline constexpr uint8_t kLetter = 5;  // letters and theta
inline constexpr uint8_t kOperator = 6;  // parentheses, comma, arithmetic and the functions of a number
inline constexpr uint8_t kEntry = 7;  // ENTRY
inline constexpr uint8_t kHomeToken = 8;  // STO, quote, ? and space
inline constexpr uint8_t kClear = 9;  // CLEAR
inline constexpr uint8_t kPointCommand = 10;  // Line( and the point commands
inline constexpr uint8_t kCursorKey = 11;  // arrows and ENTER
inline constexpr uint8_t kDel = 12;  // DEL
inline constexpr uint8_t kIns = 13;  // INS
inline constexpr uint8_t kGraphKey = 14;  // zoom items, TRACE and GRAPH
inline constexpr uint8_t kEditProgram = 15;  // edit a program
inline constexpr uint8_t kYEquals = 16;  // Y=
inline constexpr uint8_t kRange = 17;  // RANGE
inline constexpr uint8_t kSetFactors = 18;  // Set Factors
inline constexpr uint8_t kEditStat = 19;  // edit statistics data
inline constexpr uint8_t kEditMatrix = 20;  // edit a matrix
inline constexpr uint8_t kMode = 21;  // MODE
inline constexpr uint8_t kErrorOccurred = 22;  // an error occurred
inline constexpr uint8_t kMenuNotInInput = 23;  // the menus a program input does not open: ZOOM, DRAW, STAT, PRGM, erase a program
inline constexpr uint8_t kMenu = 24;  // MATH, TEST, Y-VARS, VARS, MATRX and RESET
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
// Appends a key to the pending queue (front slot if empty, else the second slot).
void post_key(uint8_t key);
// Puts a key at the front of the queue; the old front moves to the second slot.
void push_front_key(uint8_t key);
// The front pending key (0 if none); the second moves to the front.
uint8_t take_pending_key();
// Immediate switch, outside the loop (program Input): suspend and leave the current context,
// then enter context n.
void switch_context(uint8_t n);
// Context number kept in RAM, 0 if the byte is not a context (a damaged memory file).
uint8_t current_context();

// Saving and resuming the text screens under an overlay: flag byte 4 and the cursor go to
// RAM 0x1144-0x1146 and flag 4.2 is cleared; resuming puts them back and redraws every cell
// from the text shadow.
void text_screen_suspend();
void text_screen_resume();

}  // namespace vexa
