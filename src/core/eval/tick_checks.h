// The tick checks of tokens the evaluator reads at once (remembered literals and statements):
// made at once even when the tick check falls among them, by running it ahead of the work
// before its check (it looks at none of that work: core/base/hook.h).
#pragma once
#include "core/base/hook.h"
#include "core/memory/ram.h"

namespace vexa::eval {

// The slow way of tick_checks_at_once: a tick check falls among the n, or a break is pending.
bool tick_checks_with_tick_at_once(int n, int sure);

// The next n tick checks, for n token reads: true when all are made (no break pending, none
// raised); false when, in effect, none is, and the caller reads the tokens one by one. The
// tick check due on check k among them runs now, as check k, when k <= sure: the caller's
// work before check k cannot fail, so check k is sure to come. Should it raise the break,
// or another fall among the rest, the checks are made again one by one from here and check k
// gives back what it did (the break request).
inline bool tick_checks_at_once(int n, int sure) {
  if (!flag(flags::kBreak) && core_tick_checks_at_once(n)) return true;
  return tick_checks_with_tick_at_once(n, sure);
}

}  // namespace vexa::eval
