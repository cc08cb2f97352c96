// Program input (context 10): the home screen while a running program waits for Input.
#pragma once

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kProgramInputScreen;

}  // namespace vexa
