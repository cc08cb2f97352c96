// The services program execution calls, doing nothing until the screens install theirs.
#include "core/programs/program_services.h"

namespace vexa::programs {
namespace {

void nothing() {}
[[noreturn]] void go_on(const CalcError& error) { throw error; }

constexpr ProgramServices kNone = {nothing, nothing, go_on, nothing, nothing};

ProgramServices g_services = kNone;

template <class F>
void take(F& slot, F installed, F fallback) {
  slot = installed != nullptr ? installed : fallback;
}

}  // namespace

void install_program_services(const ProgramServices& s) {
  take(g_services.enter_program_screen, s.enter_program_screen, kNone.enter_program_screen);
  take(g_services.read_input_line, s.read_input_line, kNone.read_input_line);
  take(g_services.answer_failed, s.answer_failed, kNone.answer_failed);
  take(g_services.graph_input, s.graph_input, kNone.graph_input);
  take(g_services.show_graph, s.show_graph, kNone.show_graph);
}

const ProgramServices& program_services() { return g_services; }

}  // namespace vexa::programs
