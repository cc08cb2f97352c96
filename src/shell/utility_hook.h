// The utility screen belongs to the utilities, a layer above the shell. The shell reaches it
// through this hook, which the program installs before it starts (utilities/utility_screen.h).
#pragma once

namespace vexa {

using UtilityScreen = void (*)();

void set_utility_screen(UtilityScreen screen);
// Runs the installed utility screen until the user leaves it; nothing when none is installed.
void open_utility_screen();

}  // namespace vexa
