// Not built yet: the graph screen shows what the graph module's show_graph draws and ignores
// its keys.
#include "core/screens/graph_screen.h"

#include "core/graph/graph_commands.h"
#include "core/screens/unbuilt_screen.h"

namespace vexa {

const Screen kGraphScreen = {unbuilt_screen_suspend, unbuilt_screen_leave, graph::show_graph,
                             unbuilt_screen_key};

}  // namespace vexa
