// The program editor (context 2).
#pragma once

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kProgramEditorScreen;

}  // namespace vexa
