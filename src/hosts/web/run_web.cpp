#include "hosts/web/run_web.h"

#include "hosts/web/web_exports.h"
#include "hosts/web/web_page.h"
#include "hosts/web/web_pc.h"
#include "shell/host_view.h"

namespace vexa::web {
namespace {

constexpr int kStateRunning = 1, kStateEnded = 2;
constexpr const char* kAgain = "\nPress a key or click to start VEXA again.\n";

// After EXIT: the exit messages stay on the page until the user starts the next run.
void wait_for_start(WebPc& pc) {
  pc.console_write(kAgain);
  for (;;) {
    pc.wait_for_event();
    if (pc.quit_requested()) return;
    int x, y;
    if (pc.read_key() != 0 || pc.mouse_presses(pc::kMouseLeft, &x, &y) > 0) return;
  }
}

}  // namespace

void run_web(bool no_mouse, const std::string& memory_file, const std::function<int()>& program) {
  static WebPc pc(no_mouse);
  set_page_pc(&pc);
  pc::set_pc(&pc);
  for (;;) {
    pc.start_run();
    page_state(kStateRunning);
    program();
    page_store_files();
    page_state(kStateEnded);
    if (!pc.quit_requested()) wait_for_start(pc);
    // A memory file the user loaded takes the place of the saved one, which is kept as a
    // backup; the next start-up checks it like any memory file.
    if (page_has_loaded_memory() && host_view::keep_memory_as_backup())
      page_take_loaded_memory(memory_file);
  }
}

}  // namespace vexa::web
