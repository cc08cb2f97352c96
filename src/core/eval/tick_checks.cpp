// Tick checks made at once, the tick check among them run ahead of its place.
#include "core/eval/tick_checks.h"

#include "core/base/hook.h"
#include "core/memory/ram.h"

namespace vexa::eval {
namespace {

void request_break_again() { set_flag(flags::kBreak); }
void nothing_to_redo() {}

}  // namespace

bool tick_checks_with_tick_at_once(int n, int sure) {
  if (flag(flags::kBreak)) return false;
  const long k = tick_checks_left();  // the check that calls the tick check, 1 to n
  if (k > sure) return false;
  core_tick_checks_at_once(k - 1);
  core_tick_check();
  const bool broke = flag(flags::kBreak);
  if (!broke && core_tick_checks_at_once(n - k)) return true;
  if (broke) clear_flag(flags::kBreak);
  redo_tick_check_at(k, broke ? request_break_again : nothing_to_redo);
  return false;
}

}  // namespace vexa::eval
