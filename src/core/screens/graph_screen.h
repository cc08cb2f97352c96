// The graph screen (context 1): the graph of the selected functions, drawn by GRAPH.
#pragma once

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kGraphScreen;

}  // namespace vexa
