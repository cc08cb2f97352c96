// The evaluator's tick checks, one for every token it reads, also where it reads a number
// literal it has read before at once: the same count, and a break that a check raises lands
// on the same token, whether the installed check runs at every check or lets many pass.
#include <gtest/gtest.h>

#include "core/base/hook.h"
#include "eval_test_util.h"

using namespace evaltest;

namespace {

// Which check the installed tick check breaks at (0: none), and the checks counted so far.
long g_break_at = 0;
long g_counted = 0;
long g_batch = 1;  // the checks the countdown stands for since the last call
bool g_at_once = false;

// Counts the batch that just ended; breaks when it ends on g_break_at. With g_at_once it lets
// the checks up to the break (or a long batch) pass before it is called again.
void counting_check() {
  g_counted += g_batch;
  if (g_counted == g_break_at) set_flag(flags::kBreak);
  g_batch = 1;
  if (g_at_once) g_batch = g_break_at > g_counted ? g_break_at - g_counted : 1000;
  defer_tick_checks(g_batch);
}

struct Outcome {
  long checks;
  int error;
  int parse_ptr;
};

Outcome evaluate_twice(const std::string& text, bool at_once, long break_at) {
  reset_memory();
  CoreHooks hooks;
  hooks.tick_check = counting_check;
  set_core_hooks(hooks);
  g_at_once = at_once;
  g_break_at = break_at;
  g_counted = 0;
  g_batch = 1;
  int error = run(text);  // the literals are read and remembered
  if (error == 0) error = run(text);  // and read again from what was remembered
  Outcome r{g_counted + g_batch - tick_checks_left(), error, ram_word(ram::kParsePtr)};
  clear_flag(flags::kBreak);
  set_core_hooks(CoreHooks{});
  return r;
}

}  // namespace

TEST(TickChecks, RememberedLiteralsMakeOneCheckPerTokenAndBreakOnTheSameToken) {
  const std::string text = "1234567+7654321*2.5#3-8";
  const Outcome alone = evaluate_twice(text, false, 0);
  const Outcome at_once = evaluate_twice(text, true, 0);
  ASSERT_EQ(alone.error, 0);
  EXPECT_EQ(at_once.error, 0);
  EXPECT_EQ(at_once.checks, alone.checks);
  // A break at each check of the second evaluation, inside the literals and between them.
  for (long k = alone.checks / 2 + 1; k <= alone.checks; ++k) {
    const Outcome a = evaluate_twice(text, false, k), b = evaluate_twice(text, true, k);
    EXPECT_EQ(a.error, err::kBreak) << k;
    EXPECT_EQ(b.error, a.error) << k;
    EXPECT_EQ(b.parse_ptr, a.parse_ptr) << k;
    EXPECT_EQ(b.checks, a.checks) << k;
  }
}
