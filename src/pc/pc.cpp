#include "pc/pc.h"

namespace vexa::pc {
namespace {
Pc* g_pc = nullptr;
}
void set_pc(Pc* pc) { g_pc = pc; }
Pc& the_pc() { return *g_pc; }
}  // namespace vexa::pc
