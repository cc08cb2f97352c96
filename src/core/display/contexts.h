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

namespace vexa {

namespace ctx {
inline constexpr uint8_t kHome = 0;
inline constexpr uint8_t kGraph = 1;
inline constexpr uint8_t kProgramEditor = 2;
inline constexpr uint8_t kFunctionEditor = 3;  // Y=
inline constexpr uint8_t kRangeEditor = 4;
inline constexpr uint8_t kZoomFactors = 5;
inline constexpr uint8_t kStatEditor = 6;
inline constexpr uint8_t kMatrixEditor = 7;
inline constexpr uint8_t kModeScreen = 8;
inline constexpr uint8_t kErrorMenu = 9;     // overlay
inline constexpr uint8_t kProgramInput = 10;
inline constexpr uint8_t kMenu = 11;         // overlay
inline constexpr int kCount = 12;
inline constexpr uint8_t kConsumed = 0x80;  // target bit: the switch consumes the key
inline constexpr uint8_t kNumberMask = 0x7F;
constexpr bool is_overlay(uint8_t n) { return n == kErrorMenu || n == kMenu; }
}  // namespace ctx

using ContextHandler = void (*)();
using KeyHandler = void (*)(uint8_t key);

extern const ContextHandler kSuspendHandlers[ctx::kCount];
extern const ContextHandler kLeaveHandlers[ctx::kCount];
extern const ContextHandler kEnterHandlers[ctx::kCount];
extern const KeyHandler kKeyHandlers[ctx::kCount];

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
