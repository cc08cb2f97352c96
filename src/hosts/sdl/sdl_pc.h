// The desktop PC: a window for the screen, the host keyboard and mouse for the BIOS keyboard
// and the mouse driver, and the host clock for the 18.2 Hz timer tick.
#pragma once
#include <SDL.h>

#include <array>
#include <chrono>

#include "hosts/posix/console_screen.h"
#include "hosts/posix/key_buffer.h"
#include "hosts/posix/screen_memory_pc.h"
#include "hosts/posix/tick_clock.h"
#include "hosts/sdl/sdl_frame.h"
#include "hosts/sdl/sdl_window.h"

namespace vexa::sdl {

class SdlPc : public posix::ScreenMemoryPc {
 public:
  SdlPc(Window* window, bool no_mouse);

  void screen_changed() override { dirty_ = true; }

  int read_key() override;
  bool shift_held() override { return keys_.shift_held(); }
  bool quit_requested() override { return quit_; }
  // A closed window stays open through the exit: its messages and prompts are shown, and
  // keys answer them (closing it again cancels them).
  void exit_started() override;
  bool interactive() override { return true; }
  std::string clipboard_text() override;
  void set_clipboard_text(const std::string& text) override;
  void show_note(const std::string& note) override { window_->show_title_note(note); }

  void mouse_show() override;
  void mouse_hide() override;
  void mouse_set_position(int x, int y) override;

  void set_tick_handler(pc::TickHandler handler) override { clock_.set_handler(handler); }
  void poll_ticks() override;
  long poll_ticks_batch(long checks) override;
  void wait_for_event() override;

  void console_write(const char* text) override;
  void beep() override;

 private:
  void screen_memory_changed() override { dirty_ = true; }

  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& e);
  void pump_events();
  void read_mouse_input() override { pump_events(); }
  void sleep_until_input(int ms);
  void present_if_changed();
  void push_key(int key, bool shift);
  void pointer_to(int wx, int wy);
  void pointer_by(int dx, int dy);
  void move_emulated_pointer(int x, int y);
  void show_host_pointer_if_apart();
  void save_screenshot(bool lcd_only);

  Window* window_;
  int x11_fd_ = -1;  // the X server connection to wait on, or -1: SDL's own wait
  bool quit_ = false;

  // Console lines shown while the program is in the start-up video mode.
  posix::ConsoleScreen console_;

  posix::KeyBuffer keys_;

  // Mickeys per 8 pixels. At the driver's default the emulated pointer follows the host
  // pointer exactly; a slower ratio moves it by the host's motion, scaled down.
  int host_cursor_ = SDL_ENABLE;  // the desktop pointer shown over the window

  posix::TickClock clock_;
  Clock::time_point last_clock_read_{};  // by poll_ticks_batch

  // What the window shows, to present again only when something changed.
  bool dirty_ = true;
  std::array<uint32_t, kFramePixels> frame_{}, shown_frame_{};
  std::array<uint8_t, pc::kScreenBytes> shown_graphics_{};
  std::array<uint16_t, pc::kTextCols * pc::kTextRows> shown_text_{};
  PointerImage shown_pointer_{};
  int shown_cursor_row_ = -1, shown_cursor_col_ = -1;
};

}  // namespace vexa::sdl
