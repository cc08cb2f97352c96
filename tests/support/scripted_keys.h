// The calculator core run in process on a script of keys: the key wait plays the script and,
// past its end, ends the run the way the shell's shutdown does. Header only, included by
// relative path from the test folders.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "core/access/core_entry.h"
#include "core/base/hook.h"

namespace vexa::test {

// One scripted key: an optional change to the RAM image made during the key wait, then the
// code the wait returns.
struct Step {
  int code;
  std::function<void()> before = nullptr;
};

namespace scripted_keys {

inline std::vector<Step> g_script;
inline std::size_t g_next;

inline int wait() {
  if (g_next >= g_script.size()) throw ShutdownRequest{0};
  const Step& s = g_script[g_next++];
  if (s.before) s.before();
  return s.code;
}

}  // namespace scripted_keys

// Cold start with the key wait playing `script` (its first key is the one that takes the
// start message away), up to the shutdown; the core's hooks are cleared again afterwards.
// Returns how many of the script's keys were taken.
inline std::size_t run_cold_start(std::vector<Step> script) {
  scripted_keys::g_script = std::move(script);
  scripted_keys::g_next = 0;
  CoreHooks hooks;
  hooks.wait_key = scripted_keys::wait;
  set_core_hooks(hooks);
  EXPECT_THROW(core_cold_start(), ShutdownRequest);
  set_core_hooks(CoreHooks{});
  return scripted_keys::g_next;
}

}  // namespace vexa::test
