/*
 * Gives each test a fresh directory as its working directory, so relative file names stay inside
 * it. start() builds a PC from the script and registers it globally before resetting and hooking
 * up the shell. deliver() then advances that PC's script.
 */
#include "shell_fixture.h"

#include <unistd.h>

#include "core/memory/reset.h"
#include "shell/key_service.h"
#include "shell/mouse_input.h"
#include "shell/shell_state.h"
#include "utilities/utility_screen.h"

namespace fs = std::filesystem;
using namespace vexa;

void ShellFixture::SetUp() {
  old_dir_ = fs::current_path();
  std::string templ = (fs::temp_directory_path() / "vexa-shell-XXXXXX").string();
  // mkdtemp fills in the X's in place, so dir_ is copied only afterwards.
  ASSERT_NE(mkdtemp(templ.data()), nullptr);
  dir_ = templ;
  fs::current_path(dir_);
}

void ShellFixture::TearDown() {
  pc::set_pc(nullptr);
  // Leave the directory before deleting it; with ec, a failed removal does not throw.
  fs::current_path(old_dir_);
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ShellFixture::start(const std::string& script, bool mouse, long compute_budget,
                         bool screen_seen) {
  headless::HeadlessOptions options;
  std::string error;
  ASSERT_TRUE(headless::parse_script(script, &options.script, &error)) << error;
  options.no_mouse = !mouse;
  options.compute_budget = compute_budget;
  options.screen_seen_while_computing = screen_seen;
  pc_ = std::make_unique<headless::HeadlessPc>(std::move(options));
  // A repeated start() has just destroyed the previous PC, so the global pointer is renewed before
  // anything uses it.
  pc::set_pc(pc_.get());
  reset_shell_state();
  install_utility_screen();
  reset_memory();
  pc_->set_video_mode(pc::VideoMode::kGraphics);
  g_shell.current_view = View::kCalculator;
  g_shell.has_mouse = mouse;
  if (mouse) {
    ASSERT_TRUE(reset_mouse_driver());
    set_pointer_for_view(View::kCalculator);
    install_mouse_handler();
  }
  install_core_hooks();
  install_tick_service();
  // While this is false a tick only counts.
  g_shell.refresh_enabled = true;
}

void ShellFixture::deliver(int n) {
  // Keys stay queued: after "a{Esc}" and n = 2, read_key() gives 'a', then ESC.
  for (int i = 0; i < n; ++i) pc_->wait_for_event();
}
