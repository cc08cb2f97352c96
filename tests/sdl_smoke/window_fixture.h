// The real desktop window under a virtual X server: starting it, finding it, typing and
// clicking with xdotool, and reading the emulated screen back from the window's pixels.
#pragma once
#include <gtest/gtest.h>

#include "support/host_tools.h"

#if defined(VEXA_SMOKE_WINDOW)

#include <X11/Xlib.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vexa::test {

inline constexpr const char* kWindowTitle = "VEXA PC Emulation";
inline constexpr int kScreenW = 640, kScreenH = 200;

// Key insides on the faces.
struct Box {
  int x0, y0, x1, y1;
};
Box grid_key(int pos);

class WindowFixture : public ::testing::Test {
 protected:
  // Starts the virtual X server (Xvfb and xdotool needed).
  void SetUp() override;
  void TearDown() override;

  pid_t spawn(const std::vector<std::string>& args, const std::string& dir = "");
  pid_t start_vexa(const std::vector<std::string>& args = {});
  // Waits until the window is shown, then gives it the keyboard; false when it never appears
  // or does not get the focus.
  bool find_and_focus();
  void xdotool(const std::vector<std::string>& args);
  // Standard output of a command run on the virtual display.
  std::string output_of(const std::vector<std::string>& args);
  bool wait_until(const std::function<bool()>& done);
  std::string window_title();

  // The emulated screen as the window shows it: the grey of each screen pixel's centre.
  std::vector<uint8_t> screen_from_window();
  // The LCD memory (768 bytes) drawn into the calculator view, read from the window.
  std::vector<uint8_t> lcd_from_window();
  double black_share(int x0, int y0, int x1, int y1);
  bool highlighted(int x0, int y0, int x1, int y1) { return black_share(x0, y0, x1, y1) > 0.5; }
  void to_window(int sx, int sy, int* wx, int* wy);

  std::string display_;
  pid_t xvfb_ = -1, vexa_ = -1;
  std::vector<pid_t> helpers_;  // other programs started, ended at the end
  Display* x_ = nullptr;
  ::Window window_ = 0;
  std::filesystem::path dir_, work_;
  std::string lsan_;
};

}  // namespace vexa::test

#endif
