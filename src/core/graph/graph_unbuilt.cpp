// The graph module's entries that are not built yet: the drawing commands raise error 0x86 and
// there is no graph cursor.
#include "core/base/error.h"
#include "core/graph/graph_commands.h"

namespace vexa::graph {

bool drawing_command(uint8_t) { raise_error(err::kSyntax); }

void cursor_blink() {}
void cursor_steady() {}

}  // namespace vexa::graph
