// The terminal host in a detached tmux session of a fixed size: vexa --terminal started in a
// folder, keys typed with send-keys, the screen read back with capture-pane, the window
// resized, the pane closed as a closed terminal is.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vexa::test {

using ScreenLines = std::vector<std::u32string>;

struct TerminalOptions {
  int width = 150, height = 40;
  bool utf8 = true;  // the pane's locale: C.UTF-8, or C
  std::vector<std::string> args;  // after --terminal
};

class TmuxSession {
 public:
  // Starts vexa --terminal in `dir`; its standard error is added to stderr.txt there.
  TmuxSession(const std::filesystem::path& dir, const TerminalOptions& options);
  // Ends the session and the server.
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys in the key script's syntax ({F1}, {Enter}, {S-Left}, plain characters); each is sent
  // as tmux names it.
  void type(const std::string& script_keys);
  // tmux key names (C-c, Tab, ...), one send-keys each.
  void send(const std::vector<std::string>& names);
  // Bytes the terminal sends, as they are (a mouse report, say).
  void send_bytes(const std::string& bytes);
  // A left or right click at the cell (x, y), reported as an xterm terminal does (X10 form).
  void click(int x, int y, bool right = false);

  ScreenLines screen() const;
  // Reads the screen until `done` holds for it; false when it does not in time. *last gets
  // the last screen read.
  bool wait_for(const std::function<bool(const ScreenLines&)>& done, ScreenLines* last = nullptr,
                std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
  void resize(int width, int height);
  // Closes the pane as a closed terminal window does (the program gets SIGHUP).
  void close_pane();
  // Waits until the program has ended; false when it does not in time.
  bool wait_for_end(std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
  // The exit status of the ended program, or -1 when it has not ended in time.
  int exit_status() const;
  pid_t pid() const { return pid_; }

 private:
  std::string tmux(const std::string& args, int* status = nullptr) const;

  std::filesystem::path socket_;
  std::filesystem::path status_file_;
  pid_t pid_ = -1;
};

// The text of the screen, trailing blanks of each line removed, lines joined by '\n'.
std::string screen_text(const ScreenLines& lines);
std::string utf8_of(const std::u32string& s);
std::u32string decode_utf8(const std::string& s);

// The LCD read back from the half blocks (or their ASCII forms) inside its frame on the
// screen: 768 bytes in the LCD memory's layout; false when no whole LCD is shown.
bool read_lcd(const ScreenLines& lines, bool utf8, std::vector<uint8_t>* lcd);
// The LCD as text art, '#' a dark pixel, for failure messages.
std::string lcd_art(const std::vector<uint8_t>& lcd);

// Where a text first appears inside the given columns of the screen; false when it does not.
bool find_text(const ScreenLines& lines, const std::u32string& text, int* x, int* y, int from_col = 0,
               int to_col = 1 << 30);

}  // namespace vexa::test
