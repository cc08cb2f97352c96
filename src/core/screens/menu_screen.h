// The menu screen (context 11): the keys of an open menu (the engine is display/menu.h).
#pragma once
#include <cstdint>

#include "core/display/menu.h"
#include "core/screens/screen.h"

namespace vexa {

extern const Screen kMenuScreen;

// Key handler of context 11.
void menu_key(uint8_t key);

}  // namespace vexa
