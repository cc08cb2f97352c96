// The statistics data editor (context 6).
#pragma once

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kStatEditorScreen;

}  // namespace vexa
