// Starts the real desktop window under a virtual X server, types keys and clicks a key with
// xdotool, and reads the window back to check what the user would see.
#include <gtest/gtest.h>

#include "window_fixture.h"

#if defined(VEXA_SMOKE_WINDOW)

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace vexa::test;

constexpr Box kCalcButton{320, 5, 399, 15};
constexpr Box kLargeLcdFrameLeft{82, 60, 85, 160};
constexpr Box kDisplayButton = kCalcButton;  // the same button in the calculator view
constexpr int kInsideLcdX = 420, kInsideLcdY = 90;

class SdlSmoke : public WindowFixture {
 protected:
  // Waits for the calculator face with the key highlight on ON, where a start leaves it.
  bool face_shown() {
    const Box on = grid_key(45), seven = grid_key(31);
    return wait_until([&] {
      return highlighted(on.x0, on.y0, on.x1, on.y1) && !highlighted(seven.x0, seven.y0, seven.x1, seven.y1);
    });
  }
  // Waits for the run to end; its exit status, -1 when it did not exit.
  int ended_status() {
    int status = -1;
    if (!wait_until([&] { return waitpid(vexa_, &status, WNOHANG) == vexa_; })) return -1;
    vexa_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// What a window manager sends when the user closes the window.
void close_window(Display* x, ::Window window) {
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, window, False, NoEventMask, &close);
  XFlush(x);
}

TEST_F(SdlSmoke, TypingClickingAndLeavingTheWindow) {
  start_vexa();
  ASSERT_TRUE(find_and_focus()) << "no window appeared";
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(x_, window_, &a));
  EXPECT_EQ(a.width * 3, a.height * 4) << "the window opens at a 4:3 picture";
  const std::string w = std::to_string(window_);

  // No VEXA.MEM yet: any key starts the emulation; the ON key carries the highlight. The text
  // screen before the face is dark all over, ON's place included, so the face is there only
  // once the 7 key and the LCD window beside the highlighted ON are light.
  xdotool({"key", "space"});
  const Box on = grid_key(45);
  const Box seven = grid_key(31);
  ASSERT_TRUE(wait_until([&] {
    return highlighted(on.x0, on.y0, on.x1, on.y1) && !highlighted(seven.x0, seven.y0, seven.x1, seven.y1) &&
           black_share(358, 52, 553, 117) < 0.5;
  })) << "the face with ON highlighted and the LCD window light";
  EXPECT_LT(black_share(358, 52, 553, 117), 0.5) << "the LCD window is light";

  // A typed digit moves the highlight to its key.
  xdotool({"type", "7"});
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

// The desktop's pointer goes wherever the user moves it, also where the emulated pointer may
// not follow: straight down from the DISPLAY button into the LCD area, and into the window from
// the right at the LCD's height.
TEST_F(SdlSmoke, TheDesktopPointerIsNeverMovedOrHeld) {
  start_vexa();
  ASSERT_TRUE(find_and_focus()) << "no window appeared";
  xdotool({"key", "space"});
  xdotool({"key", "Escape"});
  const Box on = grid_key(45);
  ASSERT_TRUE(wait_until([&] { return highlighted(on.x0, on.y0, on.x1, on.y1); }));
  const std::string w = std::to_string(window_);
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(x_, window_, &a));
  auto pointer = [&](int* px, int* py) {
    ::Window root, child;
    int rx, ry;
    unsigned mask;
    XQueryPointer(x_, window_, &root, &child, &rx, &ry, px, py, &mask);
  };
  // Each move in small steps, as a hand moves a mouse; the pointer must end where it went and
  // stay there while the program answers the moves.
  auto move_and_check = [&](int wx, int wy) {
    xdotool({"mousemove", "--window", w, std::to_string(wx), std::to_string(wy)});
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    int px = -1, py = -1;
    pointer(&px, &py);
    EXPECT_EQ(px, wx) << "moved to " << wx << "," << wy;
    EXPECT_EQ(py, wy) << "moved to " << wx << "," << wy;
  };
  int wx, wy;
  for (int sy = kDisplayButton.y0; sy <= kInsideLcdY; sy += 4) {
    to_window((kDisplayButton.x0 + kDisplayButton.x1) / 2, sy, &wx, &wy);
    move_and_check(wx, wy);
  }
  // From the right of the window where the desktop has room there, else from its right edge.
  to_window(kScreenW - 1, kInsideLcdY, &wx, &wy);
  int root_x = 0, root_y = 0;
  ::Window child;
  XTranslateCoordinates(x_, window_, DefaultRootWindow(x_), 0, 0, &root_x, &root_y, &child);
  for (int beyond : {120, 80, 40, 0})
    if (root_x + a.width + beyond < DisplayWidth(x_, DefaultScreen(x_))) move_and_check(a.width - 1 + beyond, wy);
  for (int sx = kScreenW - 1; sx >= kInsideLcdX; sx -= 8) {
    to_window(sx, kInsideLcdY, &wx, &wy);
    move_and_check(wx, wy);
  }
  xdotool({"key", "F10"});
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return waitpid(vexa_, &status, WNOHANG) == vexa_; }));
  vexa_ = -1;
}

// A DISPLAY where no X server answers is one line of the program's own, naming it, and
// status 1; the libraries SDL tries on the way (Wayland without a runtime folder) say nothing.
TEST_F(SdlSmoke, ADisplayWithoutAServerIsOneLine) {
  int n = 400;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
    ++n;
  const std::string display = ":" + std::to_string(n);
  int status = -1;
  const std::string err = run_command("cd " + vexa::test::quoted(fs::temp_directory_path().string()) +
                                          " && env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=" +
                                          display + " LSAN_OPTIONS=" + vexa::test::quoted(lsan_) + " " +
                                          vexa::test::quoted(VEXA_BINARY) + " 2>&1 >/dev/null",
                                      &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "vexa: cannot open a window (no display answers at DISPLAY=" + display +
                     "); without a display run the headless host: vexa --headless --script FILE\n");
}

// F11 with and without a window manager: the window covers the whole screen with the whole
// picture, and F11 again puts it back where and as large as it was.
class FullScreen : public WindowFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FullScreen, AndBack) {
  if (GetParam()) {
    VEXA_NEED_TOOL("openbox", "openbox");
    helpers_.push_back(spawn({"openbox"}));
    // Running once it names its check window on the root window.
    const Atom check = XInternAtom(x_, "_NET_SUPPORTING_WM_CHECK", False);
    ASSERT_TRUE(wait_until([&] {
      Atom type = None;
      int format = 0;
      unsigned long n = 0, after = 0;
      unsigned char* data = nullptr;
      XGetWindowProperty(x_, DefaultRootWindow(x_), check, 0, 1, False, AnyPropertyType, &type,
                         &format, &n, &after, &data);
      if (data) XFree(data);
      return n == 1;
    })) << "the window manager did not start";
  }
  start_vexa({"--no-mouse"});
  ASSERT_TRUE(find_and_focus()) << "no window appeared";
  // A size the user chose, well inside the screen.
  xdotool({"windowsize", "--sync", std::to_string(window_), "960", "720"});
  xdotool({"windowmove", "--sync", std::to_string(window_), "40", "60"});
  xdotool({"key", "space"});
  xdotool({"key", "Escape"});
  const Box on = grid_key(45);
  ASSERT_TRUE(wait_until([&] { return highlighted(on.x0, on.y0, on.x1, on.y1); }));
  auto geometry = [&](int* x, int* y, int* w, int* h) {
    XWindowAttributes a;
    XGetWindowAttributes(x_, window_, &a);
    ::Window child;
    XTranslateCoordinates(x_, window_, DefaultRootWindow(x_), 0, 0, x, y, &child);
    *w = a.width;
    *h = a.height;
  };
  int x0, y0, w0, h0;
  geometry(&x0, &y0, &w0, &h0);
  const int screen_w = DisplayWidth(x_, DefaultScreen(x_)), screen_h = DisplayHeight(x_, DefaultScreen(x_));
  ASSERT_TRUE(w0 < screen_w || h0 < screen_h) << "the window fills the screen already";
  // The face drawn whole: ON highlighted, the 7 not, the LCD window light.
  const Box seven = grid_key(31);
  auto whole_face = [&] {
    return highlighted(on.x0, on.y0, on.x1, on.y1) && !highlighted(seven.x0, seven.y0, seven.x1, seven.y1) &&
           black_share(358, 52, 553, 117) < 0.5;
  };
  for (int round = 0; round < 2; ++round) {
    xdotool({"key", "F11"});
    EXPECT_TRUE(wait_until([&] {
      int x, y, w, h;
      geometry(&x, &y, &w, &h);
      return x == 0 && y == 0 && w == screen_w && h == screen_h;
    })) << "round " << round << ": not full screen";
    EXPECT_TRUE(wait_until(whole_face)) << "round " << round << ": the full-screen picture is not whole";
    xdotool({"key", "F11"});
    EXPECT_TRUE(wait_until([&] {
      int x, y, w, h;
      geometry(&x, &y, &w, &h);
      return x == x0 && y == y0 && w == w0 && h == h0;
    })) << "round " << round << ": not back";
    EXPECT_TRUE(wait_until(whole_face)) << "round " << round << ": the picture is not whole again";
  }
  xdotool({"key", "F10"});
  int status = -1;
  ASSERT_TRUE(wait_until([&] { return waitpid(vexa_, &status, WNOHANG) == vexa_; }));
  vexa_ = -1;
}

INSTANTIATE_TEST_SUITE_P(WindowManager, FullScreen, ::testing::Values(false, true),
                         [](const auto& param_info) {
                           return param_info.param ? "WithOne" : "WithoutOne";
                         });

TEST_F(SdlSmoke, ClosingTheWindowSavesTheMemory) {
  start_vexa();
  ASSERT_TRUE(find_and_focus());
  xdotool({"key", "space"});
  ASSERT_TRUE(face_shown());
  close_window(x_, window_);
  EXPECT_EQ(ended_status(), 0);
  EXPECT_EQ(fs::file_size(work_ / "VEXA.MEM"), 8192u);
}

// A save that fails when the window is closed: the window stays open with the exit's messages
// until the user presses a key, and the run ends with status 1.
TEST_F(SdlSmoke, AFailedSaveKeepsTheWindowOpenUntilTheUserHasSeenIt) {
  start_vexa({"--memory", "nowhere/x/calc.mem"});
  ASSERT_TRUE(find_and_focus());
  xdotool({"key", "space"});
  ASSERT_TRUE(face_shown());
  close_window(x_, window_);
  const Box seven = grid_key(31);
  // The face gives way to the console text of the exit (light on dark where the face's keys
  // were light), and the window stays.
  ASSERT_TRUE(wait_until([&] { return highlighted(seven.x0, seven.y0, seven.x1, seven.y1); }));
  int status = -1;
  const auto shown_until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < shown_until) {
    ASSERT_EQ(waitpid(vexa_, &status, WNOHANG), 0) << "the window closed before the user saw why";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  xdotool({"key", "space"});
  EXPECT_EQ(ended_status(), 1);
}

// A memory that another running copy holds (here this test, by its lock on the folder of a
// memory not yet made): the window says so and offers a way on. Esc quits; any other key runs
// without saving, and the exit leaves the memory alone. Both end with status 1.
TEST_F(SdlSmoke, AMemoryInUseOffersToQuitOrToRunWithoutSaving) {
  const int fd = ::open(work_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  for (bool run_on : {false, true}) {
    SCOPED_TRACE(run_on ? "run without saving" : "quit");
    start_vexa();
    ASSERT_TRUE(find_and_focus());
    if (run_on) {
      xdotool({"key", "space"});  // run without saving
      xdotool({"key", "space"});  // the new-file prompt
      ASSERT_TRUE(face_shown());
      xdotool({"key", "F10"});
    } else {
      xdotool({"key", "Escape"});
    }
    EXPECT_EQ(ended_status(), 1);
    EXPECT_FALSE(fs::exists(work_ / "VEXA.MEM"));
  }
  ::close(fd);
}

}  // namespace

#else

// The build says which of the two is missing.
TEST(SdlSmoke, NeedsTheWindowHost) {
  const std::string missing = std::string("built without the window host: ") + VEXA_SMOKE_MISSING +
                              " is missing: install Debian's " + VEXA_SMOKE_PACKAGE + " (scripts/deps does)";
  if (vexa::test::under_ci()) FAIL() << missing;
  GTEST_SKIP() << missing;
}

#endif
