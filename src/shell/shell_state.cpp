/*
 * Resets the shell by assigning freshly built objects, so the start values of g_shell stand only
 * in its member initialisers.
 */
#include "shell/shell_state.h"

#include <cstring>

#include "shell/disk_error.h"
#include "shell/memory_file.h"
#include "shell/paste.h"

namespace vexa {

ShellState g_shell;

void reset_shell_state() {
  g_shell = ShellState{};
  std::memset(g_memory_file, 0, sizeof g_memory_file);
  g_disk = CriticalErrorState{};
  set_memory_file(kMemoryFileName);
  reset_paste();
}

}  // namespace vexa
