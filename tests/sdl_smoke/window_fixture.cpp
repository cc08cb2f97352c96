#include "window_fixture.h"

#if defined(VEXA_SMOKE_WINDOW)

#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 20s;  // how long to wait for the program to react
constexpr int kLcdX = 360, kLcdY = 53, kLcdScaleX = 2;  // the LCD in the calculator view
constexpr int kLcdW = 96, kLcdH = 64, kLcdRowBytes = 12;

::Window find_window(Display* x, ::Window w) {
  char* name = nullptr;
  if (XFetchName(x, w, &name) && name) {
    const bool match = std::string(name).rfind(kWindowTitle, 0) == 0;
    XFree(name);
    if (match) return w;
  }
  ::Window root, parent, *children = nullptr;
  unsigned n = 0;
  ::Window found = 0;
  if (XQueryTree(x, w, &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n && !found; ++i) found = find_window(x, children[i]);
    if (children) XFree(children);
  }
  return found;
}

}  // namespace

Box grid_key(int pos) {
  const int row = pos / 5, col = pos % 5;
  const int x0 = 8 + 56 * col, y0 = row == 0 ? 5 : 27 + 18 * (row - 1);
  return {x0, y0, x0 + 39, y0 + 6};
}

void WindowFixture::SetUp() {
  VEXA_NEED_TOOL("Xvfb", "xvfb");
  VEXA_NEED_TOOL("xdotool", "xdotool");
  // Xvfb picks a free display itself and reports it on a pipe, so parallel runs never race
  // for the same display number.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp"});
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
  dir_ = fs::temp_directory_path() / ("vexa_window_" + std::to_string(getpid()) + "_" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
  work_ = dir_ / "run";
  fs::create_directories(work_);
  // Under the leak checker, what the desktop libraries keep until exit is not ours.
  const fs::path supp = dir_ / "lsan.supp";
  FILE* f = std::fopen(supp.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2\n", f);
  std::fclose(f);
  // Quiet about the suppressions it used, so that standard error holds the program's own lines.
  lsan_ = "suppressions=" + supp.string() + ":print_suppressions=0";
}

void WindowFixture::TearDown() {
  for (pid_t p : {vexa_}) {
    if (p > 0) {
      kill(p, SIGKILL);
      waitpid(p, nullptr, 0);
    }
  }
  for (pid_t p : helpers_) {
    kill(p, SIGTERM);
    waitpid(p, nullptr, 0);
  }
  if (x_) XCloseDisplay(x_);
  if (xvfb_ > 0) {
    kill(xvfb_, SIGTERM);
    waitpid(xvfb_, nullptr, 0);
  }
  if (!dir_.empty()) fs::remove_all(dir_);
}

pid_t WindowFixture::spawn(const std::vector<std::string>& args, const std::string& dir) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    if (!display_.empty()) setenv("DISPLAY", display_.c_str(), 1);
    if (!lsan_.empty()) setenv("LSAN_OPTIONS", lsan_.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

pid_t WindowFixture::start_vexa(const std::vector<std::string>& args) {
  std::vector<std::string> all = {VEXA_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  return vexa_ = spawn(all, work_.string());
}

// A window is found by its title as soon as it is named, which is before it is mapped; the
// focus can only go to a mapped window, and keys sent meanwhile would go nowhere. So the
// window must be viewable before it is given the keyboard, and must then have it.
bool WindowFixture::find_and_focus() {
  if (!wait_until([&] {
        window_ = find_window(x_, DefaultRootWindow(x_));
        XWindowAttributes a;
        return window_ != 0 && XGetWindowAttributes(x_, window_, &a) && a.map_state == IsViewable;
      }))
    return false;
  xdotool({"windowfocus", "--sync", std::to_string(window_)});
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(x_, &focus, &revert);
  return focus == window_;
}

void WindowFixture::xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"xdotool"};
  all.insert(all.end(), args.begin(), args.end());
  const pid_t p = spawn(all);
  int status = 0;
  waitpid(p, &status, 0);
}

std::string WindowFixture::output_of(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    setenv("DISPLAY", display_.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return out;
}

bool WindowFixture::wait_until(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return done();
}

std::string WindowFixture::window_title() {
  char* name = nullptr;
  std::string title;
  if (XFetchName(x_, window_, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

namespace {

// Where the centre of screen pixel (sx, sy) is in a window of w x h (the 4:3 picture, centred).
void centre_in(int w, int h, int sx, int sy, int* wx, int* wy) {
  int pw = w, ph = w * 3 / 4;
  if (ph > h) ph = h, pw = h * 4 / 3;
  *wx = (w - pw) / 2 + (2 * sx + 1) * pw / (2 * kScreenW);
  *wy = (h - ph) / 2 + (2 * sy + 1) * ph / (2 * kScreenH);
}

}  // namespace

void WindowFixture::to_window(int sx, int sy, int* wx, int* wy) {
  XWindowAttributes a;
  XGetWindowAttributes(x_, window_, &a);
  centre_in(a.width, a.height, sx, sy, wx, wy);
}

std::vector<uint8_t> WindowFixture::screen_from_window() {
  XWindowAttributes a;
  if (!XGetWindowAttributes(x_, window_, &a)) return {};
  XImage* img = XGetImage(x_, window_, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!img) return {};
  std::vector<uint8_t> grey(static_cast<size_t>(kScreenW) * kScreenH);
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      int wx, wy;
      centre_in(a.width, a.height, x, y, &wx, &wy);
      const unsigned long p = XGetPixel(img, wx, wy);
      grey[static_cast<size_t>(y) * kScreenW + x] =
          static_cast<uint8_t>((((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3);
    }
  XDestroyImage(img);
  return grey;
}

std::vector<uint8_t> WindowFixture::lcd_from_window() {
  const std::vector<uint8_t> screen = screen_from_window();
  if (screen.empty()) return {};
  std::vector<uint8_t> lcd(static_cast<size_t>(kLcdRowBytes) * kLcdH, 0);
  for (int r = 0; r < kLcdH; ++r)
    for (int u = 0; u < kLcdW; ++u)
      if (screen[static_cast<size_t>(kLcdY + r) * kScreenW + kLcdX + kLcdScaleX * u] < 128)
        lcd[r * kLcdRowBytes + u / 8] |= static_cast<uint8_t>(0x80 >> (u % 8));
  return lcd;
}

double WindowFixture::black_share(int x0, int y0, int x1, int y1) {
  const std::vector<uint8_t> screen = screen_from_window();
  if (screen.empty()) return -1;
  int black = 0, all = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      black += screen[static_cast<size_t>(y) * kScreenW + x] < 128;
      ++all;
    }
  return static_cast<double>(black) / all;
}

}  // namespace vexa::test

#endif
