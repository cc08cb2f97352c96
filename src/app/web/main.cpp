// The page's program: the utilities hooked into the shell, then start-up, the calculator and
// shutdown on the web host's PC, run after run. The page passes no command line; the memory
// is VEXA.MEM in the page's folder.
#include "hosts/web/run_web.h"
#include "shell/memory_file.h"
#include "shell/startup.h"
#include "utilities/clipboard_text.h"
#include "utilities/utility_screen.h"

int main() {
  static const char* const kArgs[] = {"vexa", nullptr};
  constexpr bool kNoMouse = false;
  vexa::install_utility_screen();
  vexa::install_clipboard_text();
  vexa::web::run_web(kNoMouse, vexa::kMemoryFileName, [] { return vexa::run_program(1, kArgs, vexa::kMemoryFileName); });
  return 0;
}
