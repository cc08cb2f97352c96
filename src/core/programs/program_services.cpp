// The services program execution calls, doing nothing until the screens install theirs.
#include "core/programs/program_services.h"

namespace vexa::programs {
namespace {

void nothing() {}
// Throws because a normal return from answer_failed means a new answer has been entered, and
// without screens none can be.
[[noreturn]] void go_on(const CalcError& error) { throw error; }

constexpr ProgramServices kNone = {
    .enter_program_screen = nothing,
    .read_input_line = nothing,
    .answer_failed = go_on,
    .graph_input = nothing,
    .show_graph = nothing,
};

// Starts as a copy of kNone, so callers need no null test before installation.
ProgramServices g_services = kNone;

}  // namespace

void install_program_services(const ProgramServices& s) {
  // A service added to the struct needs its own line here, or installing it has no effect.
  install_entry(g_services.enter_program_screen, s.enter_program_screen,
                kNone.enter_program_screen);
  install_entry(g_services.read_input_line, s.read_input_line, kNone.read_input_line);
  install_entry(g_services.answer_failed, s.answer_failed, kNone.answer_failed);
  install_entry(g_services.graph_input, s.graph_input, kNone.graph_input);
  install_entry(g_services.show_graph, s.show_graph, kNone.show_graph);
}

// The reference is to the live table, so a later installation shows through it.
const ProgramServices& program_services() { return g_services; }

}  // namespace vexa::programs
