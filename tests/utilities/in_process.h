// The utility screen run in process on a headless PC fed from a key script, for memory states
// that no memory file can hold (the start-up check refuses them) and for watching the screen
// at the moment a byte reaches the printer. Runs in a temporary working directory.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/memory/reset.h"
#include "hosts/headless/headless_pc.h"
#include "hosts/headless/text_output.h"
#include "shell/mouse_input.h"
#include "shell/shell_state.h"
#include "utilities/utility_screen.h"

namespace vexa::test {

// A headless PC that shows each byte to the test before printing it.
class WatchedPc : public headless::HeadlessPc {
 public:
  using HeadlessPc::HeadlessPc;
  std::function<void(uint8_t)> on_print;
  uint8_t printer_print(uint8_t byte) override {
    if (on_print) on_print(byte);
    return HeadlessPc::printer_print(byte);
  }
  // Runs just before a file takes its name, as another program could do in between.
  std::function<void(const char* to)> before_rename;
  int file_rename(const char* from, const char* to) override {
    if (before_rename) before_rename(to);
    return HeadlessPc::file_rename(from, to);
  }
};

class InProcessMenu {
 public:
  InProcessMenu() {
    old_dir_ = std::filesystem::current_path();
    std::string templ = (std::filesystem::temp_directory_path() / "vexa-menu-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = templ;
    std::filesystem::current_path(dir_);
    reset_memory();
  }
  ~InProcessMenu() {
    pc::set_pc(nullptr);
    std::filesystem::current_path(old_dir_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  InProcessMenu(const InProcessMenu&) = delete;
  InProcessMenu& operator=(const InProcessMenu&) = delete;

  // Opens the utility screen from the calculator view over the memory as it is now and plays
  // the script; the end of the script leaves the screen.
  void run(const std::string& script, std::vector<std::string> args = {}) {
    headless::HeadlessOptions options;
    std::string error;
    ASSERT_TRUE(headless::parse_script(script, &options.script, &error)) << error;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
      if (args[i] == "--printer-fault") options.printer.faults.push_back(std::stol(args[i + 1]));
      if (args[i] == "--printer-status") options.printer.status = static_cast<uint8_t>(std::stoi(args[i + 1], nullptr, 16));
    }
    pc_ = std::make_unique<WatchedPc>(std::move(options));
    pc_->on_print = on_print;
    pc_->before_rename = before_rename;
    pc::set_pc(pc_.get());
    reset_shell_state();
    install_utility_screen();
    pc_->set_video_mode(pc::VideoMode::kGraphics);
    g_shell.current_view = View::kCalculator;
    g_shell.has_mouse = true;
    ASSERT_TRUE(reset_mouse_driver());
    set_pointer_for_view(View::kCalculator);
    install_mouse_handler();
    testing::internal::CaptureStdout();
    run_utility_menu();
    out_ = testing::internal::GetCapturedStdout();
  }

  // The {textscreen} screens of the last run, 25 lines each.
  std::vector<std::vector<std::string>> screens() const {
    std::vector<std::vector<std::string>> all;
    std::vector<std::string> lines;
    for (size_t at = 0; at < out_.size();) {
      size_t nl = out_.find('\n', at);
      lines.push_back(out_.substr(at, nl - at));
      at = nl + 1;
    }
    for (size_t i = 0; i + 25 <= lines.size(); i += 25)
      all.emplace_back(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i) + 25);
    return all;
  }
  // The text screen now, 25 lines.
  std::vector<std::string> screen_now() const {
    std::string text = headless::text_screen_lines(pc_->text_cells());
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
      size_t nl = text.find('\n', at);
      lines.push_back(text.substr(at, nl - at));
      at = nl + 1;
    }
    return lines;
  }
  const std::filesystem::path& dir() const { return dir_; }
  std::vector<uint8_t> file(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  std::function<void(uint8_t)> on_print;
  std::function<void(const char* to)> before_rename;

 private:
  std::filesystem::path dir_, old_dir_;
  std::unique_ptr<WatchedPc> pc_;
  std::string out_;
};

}  // namespace vexa::test
