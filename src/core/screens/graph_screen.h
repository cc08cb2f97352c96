// The graph screen (context 1): the graph picture, the free cursor and its read-out, trace
// with panning, the zooms and the interactive drawing items.
#pragma once

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kGraphScreen;

}  // namespace vexa
