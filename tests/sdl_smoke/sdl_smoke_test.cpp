// Starts the real desktop window under a virtual X server, types keys and clicks a key with
// xdotool, and reads the window back to check what the user would see.
#include <gtest/gtest.h>

#include "../support/missing_tool.h"

#if defined(VEXA_SMOKE_WINDOW)

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kWindowTitle = "VEXA PC Emulation";
constexpr auto kPatience = 20s;  // how long to wait for the program to react
constexpr int kScreenW = 640, kScreenH = 200;

bool on_path(const char* tool) {
  const std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

pid_t spawn(const std::vector<std::string>& args, const std::string& dir,
            const std::string& display, const std::string& lsan_options = "") {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!lsan_options.empty()) setenv("LSAN_OPTIONS", lsan_options.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

bool wait_until(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return done();
}

class SdlSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!on_path("Xvfb")) VEXA_MISSING("Xvfb", "xvfb");
    if (!on_path("xdotool")) VEXA_MISSING("xdotool", "xdotool");
    // Xvfb picks a free display itself and reports it on a pipe, so parallel runs never race
    // for the same display number.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp"},
                  "", "");
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb reported no display";
    display_ = ":" + number;
    // A window that goes away between two requests is not a failure of the program under test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    ASSERT_TRUE(wait_until([&] { return (x_ = XOpenDisplay(display_.c_str())) != nullptr; }));
    dir_ = fs::temp_directory_path() / ("vexa_smoke_" + std::to_string(getpid()));
    work_ = dir_ / "run";
    fs::create_directories(work_);
    // Under the leak checker, what the desktop libraries keep until exit is not ours.
    const fs::path supp = dir_ / "lsan.supp";
    FILE* f = std::fopen(supp.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2\n", f);
    std::fclose(f);
    lsan_ = "suppressions=" + supp.string();
  }

  pid_t start_vexa() { return spawn({VEXA_BINARY}, work_.string(), display_, lsan_); }

  void TearDown() override {
    if (vexa_ > 0) {
      kill(vexa_, SIGKILL);
      waitpid(vexa_, nullptr, 0);
    }
    if (x_) XCloseDisplay(x_);
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      waitpid(xvfb_, nullptr, 0);
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Waits for the program's window to be shown and gives it the keyboard. A window is found
  // by its title as soon as it is named, which is before it is mapped; the focus can only go
  // to a mapped window, and keys sent meanwhile would go nowhere.
  void open_window() {
    ASSERT_TRUE(wait_until([&] {
      window_ = find_window(DefaultRootWindow(x_));
      XWindowAttributes a;
      return window_ != 0 && XGetWindowAttributes(x_, window_, &a) && a.map_state == IsViewable;
    })) << "no window appeared";
    xdotool({"windowfocus", "--sync", std::to_string(window_)});
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_, &focus, &revert);
    ASSERT_EQ(focus, window_) << "the window did not get the keyboard focus";
  }

  ::Window find_window(::Window w) {
    char* name = nullptr;
    if (XFetchName(x_, w, &name) && name) {
      const bool match = std::string(name) == kWindowTitle;
      XFree(name);
      if (match) return w;
    }
    ::Window root, parent, *children = nullptr;
    unsigned n = 0;
    ::Window found = 0;
    if (XQueryTree(x_, w, &root, &parent, &children, &n)) {
      for (unsigned i = 0; i < n && !found; ++i) found = find_window(children[i]);
      if (children) XFree(children);
    }
    return found;
  }

  void xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t p = spawn(all, "", display_);
    int status = 0;
    waitpid(p, &status, 0);
  }

  // Where the centre of screen pixel (sx, sy) is in the window (the 4:3 picture, centred).
  void to_window(int sx, int sy, int* wx, int* wy) {
    XWindowAttributes a;
    XGetWindowAttributes(x_, window_, &a);
    int pw = a.width, ph = a.width * 3 / 4;
    if (ph > a.height) ph = a.height, pw = a.height * 4 / 3;
    *wx = (a.width - pw) / 2 + (2 * sx + 1) * pw / (2 * kScreenW);
    *wy = (a.height - ph) / 2 + (2 * sy + 1) * ph / (2 * kScreenH);
  }

  // The share of black pixels in an inclusive rectangle of the emulated screen.
  double black_share(int x0, int y0, int x1, int y1) {
    XWindowAttributes a;
    XGetWindowAttributes(x_, window_, &a);
    XImage* img = XGetImage(x_, window_, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return -1;
    int black = 0, all = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        int wx, wy;
        to_window(x, y, &wx, &wy);
        const unsigned long p = XGetPixel(img, wx, wy);
        const int grey = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
        black += grey < 128;
        ++all;
      }
    XDestroyImage(img);
    return static_cast<double>(black) / all;
  }

  // A key's inside shows as highlighted (inverted: mostly black) or not (mostly white).
  bool highlighted(int x0, int y0, int x1, int y1) { return black_share(x0, y0, x1, y1) > 0.5; }

  std::string display_;
  pid_t xvfb_ = -1, vexa_ = -1;
  Display* x_ = nullptr;
  ::Window window_ = 0;
  fs::path dir_, work_;
  std::string lsan_;
};

// Key insides on the calculator face (grid column k, row r) and on the display face.
struct Box {
  int x0, y0, x1, y1;
};
Box grid_key(int pos) {
  const int row = pos / 5, col = pos % 5;
  const int x0 = 8 + 56 * col, y0 = row == 0 ? 5 : 27 + 18 * (row - 1);
  return {x0, y0, x0 + 39, y0 + 6};
}
constexpr Box kCalcButton{320, 5, 399, 15};
constexpr Box kLargeLcdFrameLeft{82, 60, 85, 160};

TEST_F(SdlSmoke, TypingClickingAndLeavingTheWindow) {
  vexa_ = start_vexa();
  ASSERT_NO_FATAL_FAILURE(open_window());
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(x_, window_, &a));
  EXPECT_EQ(a.width * 3, a.height * 4) << "the window opens at a 4:3 picture";
  const std::string w = std::to_string(window_);

  // No VEXA.MEM yet: any key starts the emulation; the ON key carries the highlight.
  xdotool({"key", "space"});
  const Box on = grid_key(45);
  ASSERT_TRUE(wait_until([&] { return highlighted(on.x0, on.y0, on.x1, on.y1); }));
  EXPECT_LT(black_share(358, 52, 553, 117), 0.5) << "the LCD window is light";

  // A typed digit moves the highlight to its key.
  xdotool({"type", "7"});
  const Box seven = grid_key(31);
  ASSERT_TRUE(wait_until([&] { return highlighted(seven.x0, seven.y0, seven.x1, seven.y1); }));
  EXPECT_FALSE(highlighted(on.x0, on.y0, on.x1, on.y1));

  // A click on the pictured 8 key presses it.
  const Box eight = grid_key(32);
  int wx, wy;
  to_window((eight.x0 + eight.x1) / 2, (eight.y0 + eight.y1) / 2, &wx, &wy);
  xdotool({"mousemove", "--window", w, std::to_string(wx), std::to_string(wy), "click", "1"});
  ASSERT_TRUE(wait_until([&] { return highlighted(eight.x0, eight.y0, eight.x1, eight.y1); }));
  EXPECT_FALSE(highlighted(seven.x0, seven.y0, seven.x1, seven.y1));

  // F8 shows the display view with the CALC button highlighted.
  xdotool({"key", "F8"});
  ASSERT_TRUE(wait_until([&] {
    return highlighted(kCalcButton.x0, kCalcButton.y0, kCalcButton.x1, kCalcButton.y1) &&
           black_share(kLargeLcdFrameLeft.x0, kLargeLcdFrameLeft.y0, kLargeLcdFrameLeft.x1,
                       kLargeLcdFrameLeft.y1) > 0.9;
  }));

  // F10 is EXIT: the normal shutdown saves the memory and ends with status 0.
  xdotool({"key", "F10"});
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return waitpid(vexa_, &status, WNOHANG) == vexa_; }));
  vexa_ = -1;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fs::file_size(work_ / "VEXA.MEM"), 8192u);
}

TEST_F(SdlSmoke, ClosingTheWindowSavesTheMemory) {
  vexa_ = start_vexa();
  ASSERT_NO_FATAL_FAILURE(open_window());
  xdotool({"key", "space"});
  const Box on = grid_key(45);
  ASSERT_TRUE(wait_until([&] { return highlighted(on.x0, on.y0, on.x1, on.y1); }));
  // What a window manager sends when the user closes the window.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window_;
  close.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(x_, window_, False, NoEventMask, &close);
  XFlush(x_);
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return waitpid(vexa_, &status, WNOHANG) == vexa_; }));
  vexa_ = -1;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fs::file_size(work_ / "VEXA.MEM"), 8192u);
}

}  // namespace

#else

// The build says which of the two is missing.
TEST(SdlSmoke, NeedsTheWindowHost) { VEXA_MISSING(VEXA_SMOKE_MISSING, VEXA_SMOKE_PACKAGE); }

#endif
