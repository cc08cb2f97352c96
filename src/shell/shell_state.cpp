#include "shell/shell_state.h"

namespace vexa {
ShellState g_shell;
}
