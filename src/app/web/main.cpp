// The page's program: the utilities hooked into the shell, then start-up, the calculator and
// shutdown on the web host's PC, run after run. The page passes the DOS switches of its
// address (index.html?R is /R); the memory is VEXA.MEM in the page's folder.
#include "hosts/web/run_web.h"
#include "shell/memory_file.h"
#include "shell/startup.h"
#include "utilities/clipboard_text.h"
#include "utilities/utility_screen.h"

int main(int argc, char** argv) {
  constexpr bool kNoMouse = false;
  vexa::install_utility_screen();
  vexa::install_clipboard_text();
  vexa::web::run_web(kNoMouse, vexa::kMemoryFileName,
                     [argc, argv] { return vexa::run_program(argc, argv, vexa::kMemoryFileName); });
  return 0;
}
