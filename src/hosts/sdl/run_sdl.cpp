#include "hosts/sdl/run_sdl.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hosts/sdl/sdl_beep.h"
#include "hosts/sdl/sdl_pc.h"
#include "hosts/sdl/sdl_window.h"
#include "hosts/sdl/quiet_stderr.h"

namespace vexa::sdl {

namespace {
constexpr const char* kWindowTitle = "VEXA PC Emulation";
constexpr const char* kTitleSeparator = " - ";
constexpr int kNoDisplayStatus = 1;
constexpr const char* kX11Driver = "x11";
constexpr const char* kInvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

int no_display(const char* why) {
  std::fprintf(stderr,
               "vexa: cannot open a window (%s); without a display run the headless host: "
               "vexa --headless --script FILE\n",
               why);
  return kNoDisplayStatus;
}
// The displays the environment names, none of which answered.
std::string silent_display() {
  std::string why = "no display answers at";
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name)) why += std::string(" ") + name + "=" + value;
  return why;
}

}  // namespace

int run_sdl(bool no_mouse, const posix::PrinterOptions& printer, const std::string& memory_file,
            const std::function<int()>& program) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#if defined(__linux__)
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    return no_display("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
  int init;
  {
    QuietStderr quiet;
    init = SDL_Init(SDL_INIT_VIDEO);
  }
  if (init != 0) return no_display(SDL_GetError());
  // SDL falls back to drivers that show nothing when there is no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  for (const char* invisible : kInvisibleDrivers) {
    if (driver && std::strcmp(driver, invisible) == 0) {
      SDL_Quit();
      return no_display(silent_display().c_str());
    }
  }
  // The window surface is drawn by the program itself. On X11 the window system's own
  // shared-memory framebuffer costs next to nothing while idle, where a texture through a
  // software GL (as on a virtual display) costs a lot; other drivers keep their default.
  if (driver && std::strcmp(driver, kX11Driver) == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  int status;
  {
    Window window;
    const char* error = "";
    const std::string title = std::string(kWindowTitle) + kTitleSeparator + memory_file;
    if (!window.open(title.c_str(), &error)) {
      const int s = no_display(error);
      SDL_Quit();
      return s;
    }
    SdlPc pc(&window, no_mouse);
    pc.set_printer(printer);
    pc::set_pc(&pc);
    status = program();
    pc::set_pc(nullptr);
  }
  close_bell();
  SDL_Quit();
  return status;
}

}  // namespace vexa::sdl
