// The matrix editor (context 7).
#pragma once

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kMatrixEditorScreen;

}  // namespace vexa
