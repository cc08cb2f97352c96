#include "shell/startup.h"

#include <cctype>
#include <string>

#include "core/access/core_entry.h"
#include "core/base/hook.h"
#include "pc/pc.h"
#include "shell/console.h"
#include "shell/disk_error.h"
#include "shell/exit_request.h"
#include "shell/key_service.h"
#include "shell/memory_file.h"
#include "shell/mouse_input.h"
#include "shell/pc_screen.h"
#include "shell/shell_state.h"

namespace vexa {
namespace {

constexpr const char* kTitle = "VEXA PC EMULATION         V1.1";
constexpr int kStartPointerX = 40, kStartPointerY = 175;  // over the ON key
// Every processor of today is of the third generation or later: 5 - 2 ticks.
constexpr int kRefreshTicksBase = 5;
constexpr int kProcessorClass = 2;
constexpr const char* kQuitOrRun = "  Press Esc to quit, or any other key to run without saving...";
constexpr const char* kLeftAlone = "  VEXA.MEM is in use by another copy: it was left as it was.";
constexpr const char* kEndKey = "  Press any key to end.";

}  // namespace

void read_switches(int argc, const char* const* argv) {
  // Switches only turn flags on, so their order and repeats do not matter; argument 0, the program
  // name, is left out.
  for (int i = argc - 1; i >= 1; --i) {
    std::string arg = argv[i];
    for (char& c : arg) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (arg == "/R" || arg == "\\R") g_shell.reverse_video = true;
    if (arg == "/S" || arg == "\\S") g_shell.slow_mouse = true;
  }
}

namespace {

int start_and_run(int argc, const char* const* argv, const std::string& memory_file) {
  pc::Pc& pc = pc::the_pc();
  reset_shell_state();
  // Ctrl-C typed as a key is an ordinary key; the signals end the run through shutdown.
  install_exit_signals();
  console_line("");
  console_line(kTitle);
  g_shell.saved_colour = pc.drawing_colour();
  g_shell.saved_background = pc.background_colour();
  read_switches(argc, argv);
  if (!pc.can_show_graphics()) {
    console_line("Program Aborted.  Your Hardware does not support CGA video modes.");
    return 1;
  }
  g_shell.has_mouse = pc.mouse_installed();
  if (g_shell.has_mouse) {
    pc.mouse_save_state();
    g_shell.driver_state_saved = true;
  }
  install_critical_error_handler();
  // Another running copy holds the memory: a scripted run stops there, having changed
  // nothing; a user may quit or run on without saving.
  if (claim_memory_file(memory_file) == MemoryClaim::kInUse) {
    if (!pc.interactive()) return kMemoryNotSavedStatus;
    console_line(kQuitOrRun);
    if (wait_any_key() == kPcKeyEsc) return kMemoryNotSavedStatus;
    g_shell.run_without_saving = true;
  }
  LoadResult loaded = load_memory_file();
  g_shell.memory_file_not_loaded = loaded != LoadResult::kValid;

  pc.set_video_mode(pc::VideoMode::kGraphics);
  g_shell.current_view = View::kCalculator;
  if (g_shell.has_mouse) {
    if (!reset_mouse_driver()) {
      g_shell.has_mouse = false;
    } else {
      set_pointer_for_view(View::kCalculator);
      install_mouse_handler();
      place_pointer(kStartPointerX, kStartPointerY);
    }
  }
  g_shell.key_highlight = kKeyPosOn;
  g_shell.drawn_key_highlight = kKeyPosOn;
  draw_view(View::kCalculator, ViewParts::kFace);
  toggle_key_rectangle(kKeyPosOn);
  g_shell.refresh_interval = kRefreshTicksBase - kProcessorClass;
  install_tick_service();
  install_core_hooks();

  if (loaded != LoadResult::kValid) {
    write_new_header();
    core_cold_start();
  } else {
    copy_image_to_core();
    core_warm_start();
  }
  return 0;
}

}  // namespace

int run_program(int argc, const char* const* argv, const std::string& memory_file) {
  // The run ends by unwinding from wherever the shutdown (or a host that must stop) is.
  int status;
  try {
    status = start_and_run(argc, argv, memory_file);
  } catch (const ShutdownRequest& request) {
    status = request.exit_status;
  }
  release_memory_file();
  return status;
}

void shutdown() {
  pc::Pc& pc = pc::the_pc();
  pc.exit_started();
  if (g_shell.has_mouse) {
    reset_mouse_driver();
    hide_pointer();
    g_shell.has_mouse = false;
  }
  remove_tick_service();
  pc.set_video_mode(pc::VideoMode::kStartup);
  pc.set_background_colour(g_shell.saved_background);
  pc.set_drawing_colour(g_shell.saved_colour);
  console_line(kTitle);
  bool saved = false;
  if (g_shell.run_without_saving) {
    console_line(kLeftAlone);
  } else {
    saved = save_memory_file(g_shell.memory_file_not_loaded);
    // A user who would not see the console (a window about to close) reads why first.
    if (!saved && pc.interactive()) {
      console_line(kEndKey);
      wait_any_key();
    }
  }
  if (g_shell.driver_state_saved) pc.mouse_restore_state();
  throw ShutdownRequest{saved ? 0 : kMemoryNotSavedStatus};
}

}  // namespace vexa
