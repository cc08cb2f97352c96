// The terminal PC: the screen drawn into the terminal, the terminal's keys and mouse for the
// BIOS keyboard and the mouse driver, the host clock for the 18.2 Hz timer tick. It sleeps in
// poll() on the terminal until a key or the next tick, so an idle run costs no processor time.
#pragma once
#include <array>
#include <chrono>
#include <string>

#include "hosts/posix/console_screen.h"
#include "hosts/posix/key_buffer.h"
#include "hosts/posix/screen_memory_pc.h"
#include "hosts/posix/tick_clock.h"
#include "hosts/terminal/terminal_picture.h"

namespace vexa::terminal {

class TerminalPc : public posix::ScreenMemoryPc {
 public:
  explicit TerminalPc(bool no_mouse);

  void screen_changed() override {}

  int read_key() override;
  bool shift_held() override { return keys_.shift_held(); }
  bool quit_requested() override { return quit_; }
  // A user sits at the terminal and answers the program's rare questions.
  bool interactive() override { return true; }

  void set_tick_handler(pc::TickHandler handler) override { clock_.set_handler(handler); }
  void poll_ticks() override;
  void wait_for_event() override;

  // The console goes into the console lines shown in the start-up video mode and into the
  // transcript written out once the terminal is left.
  void console_write(const char* text) override;
  const std::string& transcript() const { return transcript_; }

 private:
  void read_terminal();
  void read_mouse_input() override { read_terminal(); }
  void take_key(int curses_key);
  void take_mouse();
  void push_key(int key, bool shift);
  void move_pointer(int x, int y);
  void present();

  bool quit_ = false;

  posix::ConsoleScreen console_;
  std::string transcript_;

  posix::KeyBuffer keys_;
  bool arrows_to_calculator_ = false;

  posix::TickClock clock_;

  Frame shown_;  // what the terminal shows
  bool redraw_ = true;
};

}  // namespace vexa::terminal
