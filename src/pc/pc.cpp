/*
 * Holds the one installed PC, not owned, for the_pc() to hand out, and defines the interface's
 * out-of-line defaults.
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
int Pc::file_create_beside(const char* target, std::string* name) {
  const std::string t = target;
  const size_t folder = t.find_last_of('/') + 1;  // 0 without a folder
  // A dot counts only after the name's first character: "a.b/mem" (folder 4, dot 1) becomes
  // "a.b/mem.$$$", ".cfg" becomes ".cfg.$$$".
  const size_t dot = t.rfind('.');
  *name = (dot != std::string::npos && dot > folder ? t.substr(0, dot) : t) + ".$$$";
  return file_create(name->c_str(), false);
}

}  // namespace vexa::pc
