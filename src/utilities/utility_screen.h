// The text-mode utility screen, entered with F9 or the UTILS button during a key wait.
#pragma once

namespace vexa {

// Shows the utility screen until the user leaves it, then puts the graphics view back.
void run_utility_menu();

// Makes run_utility_menu the shell's utility screen (shell/utility_hook.h). The program does
// it before it starts.
void install_utility_screen();

}  // namespace vexa
