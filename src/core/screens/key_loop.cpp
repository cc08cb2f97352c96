// The key loop: one key at a time, routed to the context that owns it.
#include "core/screens/key_loop.h"

#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/base/key_codes.h"
#include "core/display/cursor.h"
#include "core/display/key_queue.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/screens/program_input.h"
#include "core/screens/screen.h"

namespace vexa {
namespace {

constexpr int kErrorMenuAttempts = 3;

// Where go-to-error opens an editor: the error position lies in [first, end]; an error found
// at the end of a text that fills its area stands on the area's end.
struct GotoRange {
  int first, end;
  uint8_t context;
};
constexpr GotoRange kGotoRanges[] = {
    {ram::kProgramArea, ram::kProgramAreaEnd, ctx::kProgramEditor},
    {ram::kFunctionArea, ram::kFunctionAreaEnd, ctx::kFunctionEditor},
};

uint8_t previous_context() {
  uint8_t n = ram_byte(ram::kPrevContext);
  return n < ctx::kCount ? n : ctx::kHome;
}

void set_context(uint8_t n) { set_ram_byte(ram::kContext, n); }

// The editor context that shows the error position, or -1.
int goto_error_context() {
  int pos = ram_word(ram::kParsePtr);
  for (const GotoRange& r : kGotoRanges)
    if (pos >= r.first && pos <= r.end) return r.context;
  return -1;
}

// One key and the pending keys that follow it: each is routed by its class to the context
// that owns it (switching contexts through their handlers) and handed to its key handler.
void run_key(uint8_t key) {
  for (;;) {
    set_ram_byte(ram::kCurrentKey, key);
    uint8_t current = current_context();
    uint8_t target;
    int editor = key == key::kGotoError ? goto_error_context() : -1;
    if (editor >= 0) {
      current = previous_context();
      set_context(current);
      target = static_cast<uint8_t>(editor);
    } else {
      target = kTransitions[kKeyClasses[key] & kKeyClassMask][current];
    }
    set_ram_byte(ram::kTargetContext, target);
    uint8_t n = target & ctx::kNumberMask;
    if (n == current) {
      if (!ctx::is_overlay(n) && flag(flags::kSuspended)) {
        screen_for(n).enter();
        clear_flag(flags::kSuspended);
      }
    } else {
      uint8_t below = previous_context();
      set_ram_byte(ram::kPrevContext, current);
      if (!flag(flags::kSuspended)) {
        screen_for(current).suspend();
        set_flag(flags::kSuspended);
      }
      if (!ctx::is_overlay(n)) {
        // An overlay giving way to another screen: the screen suspended under it is left too,
        // so that it finishes its work and is not later restored from a stale copy.
        if (ctx::is_overlay(current) && !ctx::is_overlay(below)) screen_for(below).leave();
        screen_for(current).leave();
        clear_flag(flags::kSuspended);
      }
      set_ram_word(ram::kErrorTrapPos, 0);
      set_context(n);
      screen_for(n).enter();
    }
    if (target & ctx::kConsumed) {
      take_pending_key();
      return;
    }
    screen_for(current_context()).key(key);
    key = take_pending_key();
    if (key == 0) return;
  }
}

}  // namespace

uint8_t current_context() {
  uint8_t n = ram_byte(ram::kContext);
  if (n < ctx::kCount) return n;
  set_context(ctx::kHome);
  return ctx::kHome;
}

void switch_context(uint8_t n) {
  uint8_t current = current_context();
  if (n >= ctx::kCount || n == current) return;
  set_ram_byte(ram::kTargetContext, n);
  screen_for(current).suspend();
  screen_for(current).leave();
  set_ram_byte(ram::kPrevContext, current);
  set_context(n);
  clear_flag(flags::kSuspended);
  screen_for(n).enter();
}

void key_loop_turn() {
  cursor_on();
  int code = core_wait_key();
  if (code == key::kOn) {
    if (current_context() != ctx::kProgramInput) {
      clear_flag(flags::kBreak);
      return;
    }
    code = key::kEnter;  // the break request stays set: the program stops
  }
  run_key(static_cast<uint8_t>(code));
}

void show_error_menu(const CalcError& error) {
  restore_error_position(error);
  for (int attempt = 0; attempt < kErrorMenuAttempts; ++attempt) {
    try {
      run_key(key::kErrorOccurred);
      break;
    } catch (const CalcError&) {
    }
  }
}

void key_loop() {
  for (;;) {
    try {
      key_loop_turn();
    } catch (const ProgramQuit&) {
      // A program abandoned where no home entry ran it.
      switch_context(ctx::kHome);
    } catch (const CalcError& error) {
      show_error_menu(error);
    }
  }
}

}  // namespace vexa
