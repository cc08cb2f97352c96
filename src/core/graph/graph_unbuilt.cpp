// The graph module's entry that is not built yet: the statistics plots raise error 0x86.
#include "core/base/error.h"
#include "core/graph/graph_commands.h"

namespace vexa::graph {

void statistics_plot(uint8_t) { raise_error(err::kSyntax); }

}  // namespace vexa::graph
