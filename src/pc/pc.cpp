/*
 * Keeps the installed PC, which set_pc must supply before the_pc() dereferences it, and passes
 * critical errors to a set handler.
 */
#include "pc/pc.h"

namespace vexa::pc {
namespace {
Pc* g_pc = nullptr;
}
void set_pc(Pc* pc) { g_pc = pc; }

void Pc::set_critical_error_handler(CriticalErrorHandler handler) {
  critical_error_handler_ = handler;
}

void Pc::report_critical_error(CriticalError error) {
  if (critical_error_handler_) critical_error_handler_(error);
}
Pc& the_pc() { return *g_pc; }
}  // namespace vexa::pc
