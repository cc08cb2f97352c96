#include "shell/shell_state.h"

#include <cstring>

#include "shell/disk_error.h"
#include "shell/memory_file.h"

namespace vexa {

ShellState g_shell;

void reset_shell_state() {
  g_shell = ShellState{};
  std::memset(g_memory_file, 0, sizeof g_memory_file);
  g_disk = CriticalErrorState{};
}

}  // namespace vexa
