// A screen: the module that owns the keyboard while its context is current. Each screen
// module exports one Screen; the registry (screen_registry.cpp) lists the twelve by context.
//
// - suspend: the context loses the keyboard to an overlay and is not already suspended. Text
//   screens stop the cursor and save the display flags and the cursor (text_screen.h).
// - leave: the context is left for a non-overlay context: finish pending work.
// - enter: the context gets the keyboard. With the suspended flag (flags::kSuspended) set it
//   is resumed after an overlay: redraw from what suspend saved instead of starting afresh.
// - key: every key the context receives.
#pragma once
#include <cstdint>

namespace vexa {

struct Screen {
  void (*suspend)();
  void (*leave)();
  void (*enter)();
  void (*key)(uint8_t key);
};

// The screen of context n (0-11).
const Screen& screen_for(uint8_t context);

}  // namespace vexa
