// The PC in a web page: the canvas for the screen, the browser's keyboard and pointer for the
// BIOS keyboard and the mouse driver, the browser's clock for the 18.2 Hz tick, and the files
// in the page's own file system (kept in IndexedDB by the page). Every wait returns to the
// browser (Asyncify), so the page stays alive and an idle calculator costs nothing between
// ticks.
#pragma once
#include <array>
#include <string>

#include "hosts/posix/console_screen.h"
#include "hosts/posix/key_buffer.h"
#include "hosts/posix/screen_memory_pc.h"
#include "hosts/web/web_frame.h"

namespace vexa::web {

class WebPc : public posix::ScreenMemoryPc {
 public:
  explicit WebPc(bool no_mouse);

  // The picture is compared with what the canvas shows at each wait instead.
  void screen_changed() override {}

  int read_key() override;
  bool shift_held() override { return keys_.shift_held(); }
  bool quit_requested() override { return quit_; }
  std::string clipboard_text() override { return clipboard_; }
  void set_clipboard_text(const std::string& text) override;

  void mouse_set_pointer(int hot_x, int hot_y, const uint16_t screen_mask[16],
                         const uint16_t cursor_mask[16]) override;

  void set_tick_handler(pc::TickHandler handler) override { tick_handler_ = handler; }
  void poll_ticks() override;
  long poll_ticks_batch(long checks) override;
  void wait_for_event() override;

  int file_close(int handle) override;
  int file_rename(const char* from, const char* to) override;
  int file_remove(const char* name) override;
  uint8_t printer_print(uint8_t byte) override;
  void console_write(const char* text) override;
  void beep() override;

  // ---- what the page delivers (between the program's waits) ----
  // A key press by the browser's name of the key; true when the page takes it.
  bool key_down(const std::string& key, bool shift, bool ctrl, bool alt);
  // A PC key value as typed (Ctrl+C from the page's copy).
  void type_key(int key, bool shift);
  // Text the browser pasted: it becomes the clipboard, and Ctrl+V goes to the program.
  void paste(const std::string& text);
  // The pointer at screen pixel (x, y), moved by (dx, dy) screen pixels since the last event.
  void pointer_moved(int x, int y, int dx, int dy);
  void pointer_button(int button, bool down, int x, int y);
  // The run is to end (another memory file was loaded): as a closed window.
  void request_quit() { quit_ = true; }
  // A new run starts on this PC.
  void start_run();
  // Saves the memory when the page is hidden or closed: at once when the calculator waits for
  // a key; otherwise at its next wait. 1 saved, 0 unchanged or nothing to save, -1 deferred.
  int save_for_page();

  // ---- what the page reads ----
  // In the key wait of a started program, with no key left to read.
  bool idle() const { return waiting_ && keys_.empty(); }
  // Between start-up and shutdown: the calculator runs (the tick service is installed).
  bool calculator_running() const { return tick_handler_ != nullptr; }
  long waits() const { return waits_; }
  const std::string& console_text() const { return console_log_; }

 private:
  void screen_memory_changed() override { dirty_ = true; }

  void push_key(int key, bool shift);
  void run_due_ticks();
  void present_if_changed();
  void move_pointer(int x, int y);
  void save_screenshot(bool lcd_only);
  void offer_download(const std::string& name);

  bool quit_ = false;

  // Console lines shown while the program is in the start-up video mode.
  posix::ConsoleScreen console_;
  std::string console_log_;  // everything written to the console in this run

  posix::KeyBuffer keys_;
  std::string clipboard_;

  pc::TickHandler tick_handler_ = nullptr;
  double next_tick_ms_;
  bool waiting_ = false;
  unsigned polls_ = 0;
  long waits_ = 0;
  int screenshots_ = 0;
  bool save_deferred_ = false;
  bool saving_for_page_ = false;  // a save the page asked for runs

  // The picture must be composed again (a new video mode, pointer shape or run).
  bool dirty_ = true;
  std::array<uint32_t, kFramePixels> frame_{};
  // What the canvas shows.
  struct Shown {
    pc::VideoMode mode = pc::VideoMode::kStartup;
    std::array<uint8_t, pc::kScreenBytes> graphics{};
    std::array<uint16_t, pc::kTextCols * pc::kTextRows> cells{};
    int cursor_row = -1, cursor_col = -1;
    bool pointer_visible = false;
    int pointer_x = -1, pointer_y = -1;
  } shown_;
};

}  // namespace vexa::web
