/*
 * Drives the terminal program inside a tmux server of its own, so that a test can press keys,
 * click, resize and read what is drawn. The constructor starts the pane and finds the program's
 * process; input and captures then go through tmux(), which runs one tmux command at a time.
 * Captured screens come back as lines of code points, which the free functions turn into plain
 * text, text positions or LCD bits. Waiting is polling against a deadline, for a screen, for the
 * process's end or for the status file that the pane's shell writes last.
 */
#include "tmux_session.h"

#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/host_tools.h"

namespace fs = std::filesystem;

namespace vexa::test {
namespace {

// One fixed name serves several sessions at once, because each talks to a server on its own
// socket.
constexpr const char* kSession = "vexa";
// A terminal type every Debian has (ncurses-base) that tells ncurses the shifted arrows.
constexpr const char* kTerm = "tmux-256color";
constexpr auto kPoll = std::chrono::milliseconds(50);
constexpr int kLcdWidth = 96, kLcdHeight = 64, kLcdRowBytes = kLcdWidth / 8;
constexpr int kX10Offset = 32;  // X10 mouse reports: each number plus 32, cells from 1
// A release has one code, whichever button was down.
constexpr int kX10Left = 0, kX10Right = 2, kX10Release = 3;

// Key script names and tmux's names for the same keys.
const std::map<std::string, std::string> kKeyNames = {
    {"Enter", "Enter"}, {"Esc", "Escape"},  {"Space", "Space"},   {"Ins", "IC"},
    {"Del", "DC"},      {"Up", "Up"},       {"Down", "Down"},     {"Left", "Left"},
    {"Right", "Right"}, {"S-Up", "S-Up"},   {"S-Down", "S-Down"}, {"S-Left", "S-Left"},
    {"S-Right", "S-Right"}, {"F1", "F1"},   {"F2", "F2"},         {"F3", "F3"},
    {"F4", "F4"},       {"F5", "F5"},       {"F6", "F6"},         {"F7", "F7"},
    {"F8", "F8"},       {"F9", "F9"},       {"F10", "F10"},
};

}  // namespace

std::u32string decode_utf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // The mask keeps the payload bits of the lead byte. E2 96 80 has two further bytes, so the
    // mask is 0x0F and leaves 2; adding 0x16 and 0x00, six bits each, gives U+2580.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    // The bound on i + k keeps a sequence cut off at the end from reading past the string.
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += extra + 1;
  }
  return out;
}

namespace {

// The two pixels of an LCD cell: upper, lower; false when the character is none of the four.
bool block_pixels(char32_t ch, bool utf8, bool* upper, bool* lower) {
  const char32_t none = U' ', up = utf8 ? U'\u2580' : U'"', low = utf8 ? U'\u2584' : U',',
                 full = utf8 ? U'\u2588' : U'#';
  // The outputs stay untouched on false. Blocks of the other character set fail here too, so utf8
  // must match how the program was started.
  if (ch != none && ch != up && ch != low && ch != full) return false;
  *upper = ch == up || ch == full;
  *lower = ch == low || ch == full;
  return true;
}

}  // namespace

std::string utf8_of(const std::u32string& s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

namespace {
// Each session a server and a status file of its own, also several in one folder.
int g_sessions = 0;
}  // namespace

// Only the socket's name advances the counter, and the status file reuses the number. Members are
// initialised in the order the class declares them, so socket_ has to stand before status_file_
// there.
TmuxSession::TmuxSession(const fs::path& dir, const TerminalOptions& o)
    : socket_(dir / ("tmux-" + std::to_string(++g_sessions) + ".sock")),
      status_file_(dir / ("status-" + std::to_string(g_sessions) + ".txt")) {
  std::error_code ec;
  // A status left by an earlier run in the same folder would otherwise be taken by exit_status()
  // for this one's.
  fs::remove(status_file_, ec);
  // The shell in the pane waits for vexa through Ctrl+C (vexa gets it too) and then writes
  // its exit status. A closed terminal ends the shell, and vexa then gets SIGHUP.
  std::string command = "trap : INT; env TERM=" + std::string(kTerm) + " LANG=C LC_ALL=" +
                        (o.utf8 ? "C.UTF-8" : "C") + " " + test::quoted(VEXA_BINARY) + " --terminal";
  for (const std::string& a : o.args) command += " " + test::quoted(a);
  command += " 2>>" + test::quoted((dir / "stderr.txt").string()) + "; echo $? >" +
             test::quoted(status_file_.string());
  int status = -1;
  // remain-on-exit is set in the same tmux call that creates the session, so the pane and its last
  // screen stay readable after the program and its shell have ended.
  tmux("new-session -d -s " + std::string(kSession) + " -x " + std::to_string(o.width) + " -y " +
           std::to_string(o.height) + " -c " + test::quoted(dir.string()) + " " + test::quoted(command) +
           " \\; set-option -w -t " + kSession + " remain-on-exit on",
       &status);
  if (status != 0) throw std::runtime_error("tmux could not start a session");
  const int shell = std::stoi(tmux("display-message -p -t " + std::string(kSession) + " '#{pane_pid}'"));
  // vexa is the shell's one child.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The list of children is empty until the shell has forked. env replaces itself with vexa, so
  // the number read here stays vexa's.
  while (pid_ <= 0 && std::chrono::steady_clock::now() < end) {
    std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children");
    if (!(children >> pid_)) std::this_thread::sleep_for(kPoll);
  }
  if (pid_ <= 0) throw std::runtime_error("vexa did not start in the tmux pane");
}

// Killing the server closes the terminal, which should end vexa; SIGKILL follows only if it is
// still there after ten seconds.
TmuxSession::~TmuxSession() {
  tmux("kill-server");
  if (pid_ > 0 && !wait_for_end(std::chrono::seconds(10))) kill(pid_, SIGKILL);
}

// The empty configuration keeps the user's own tmux settings out of the tests. Error text is mixed
// into the returned output, so a caller who must know about failure passes status.
std::string TmuxSession::tmux(const std::string& args, int* status) const {
  int s = -1;
  std::string out = run_command("tmux -S " + test::quoted(socket_.string()) + " -f /dev/null " + args + " 2>&1", &s);
  if (status) *status = s;
  return out;
}

void TmuxSession::send(const std::vector<std::string>& names) {
  for (const std::string& n : names) tmux("send-keys -t " + std::string(kSession) + " " + n);
}

void TmuxSession::send_bytes(const std::string& bytes) {
  // With -l tmux sends the text as it is instead of looking up key names, and -- lets it begin
  // with a dash.
  tmux("send-keys -t " + std::string(kSession) + " -l -- " + test::quoted(bytes));
}

void TmuxSession::type(const std::string& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '{') {
      const size_t end = keys.find('}', i);
      const std::string name = keys.substr(i + 1, end - i - 1);
      const auto it = kKeyNames.find(name);
      if (it == kKeyNames.end()) throw std::runtime_error("no tmux name for {" + name + "}");
      send({it->second});
      // Leaves i on the closing brace, which the loop then steps over: in "{Up}5" i becomes 3 and
      // the next character is the 5.
      i = end;
    } else {
      send_bytes(std::string(1, keys[i]));
    }
  }
}

// Takes cells counted from 0, as find_text() gives them. A left press at 30,9 sends the numbers
// 32, 63 and 42 after the prefix.
void TmuxSession::click(int x, int y, bool right) {
  const auto report = [&](int button) {
    return std::string("\x1b[M") + static_cast<char>(kX10Offset + button) +
           static_cast<char>(kX10Offset + 1 + x) + static_cast<char>(kX10Offset + 1 + y);
  };
  send_bytes(report(right ? kX10Right : kX10Left));
  send_bytes(report(kX10Release));
}

ScreenLines TmuxSession::screen() const {
  std::istringstream text(tmux("capture-pane -p -t " + std::string(kSession)));
  ScreenLines lines;
  for (std::string line; std::getline(text, line);) lines.push_back(decode_utf8(line));
  return lines;
}

bool TmuxSession::wait_for(const std::function<bool(const ScreenLines&)>& done, ScreenLines* last,
                           std::chrono::milliseconds limit) const {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    ScreenLines s = screen();
    const bool ok = done(s);
    // Stored on every round, so after a timeout the caller can still show the screen that failed.
    if (last) *last = s;
    if (ok) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kPoll);
  }
}

void TmuxSession::resize(int width, int height) {
  tmux("resize-window -t " + std::string(kSession) + " -x " + std::to_string(width) + " -y " + std::to_string(height));
}

// This ends the shell along with the terminal, so follow it with wait_for_end() rather than count
// on exit_status().
void TmuxSession::close_pane() { tmux("kill-session -t " + std::string(kSession)); }

bool TmuxSession::wait_for_end(std::chrono::milliseconds limit) const {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Gone, or a zombie that no one has reaped yet.
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string pid, name, state;
    // The second field is the program's name in parentheses, read as one word, so the state is
    // found only while that name holds no blank.
    if (!(stat >> pid >> name >> state) || state == "Z") return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kPoll);
  }
}

int TmuxSession::exit_status() const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    std::ifstream in(status_file_);
    int status = -1;
    // The shell creates the file before echo fills it; an empty file fails to parse and is read
    // again on the next round.
    if (in >> status) return status;
    if (std::chrono::steady_clock::now() > end) return -1;
    std::this_thread::sleep_for(kPoll);
  }
}

// Drops trailing blanks and the empty lines at the end, so expected text does not depend on the
// terminal's size. A screen with nothing on it still gives one newline.
std::string screen_text(const ScreenLines& lines) {
  std::string out;
  for (std::u32string line : lines) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
    out += utf8_of(line) + "\n";
  }
  while (out.size() >= 2 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n') out.pop_back();
  return out;
}

bool find_text(const ScreenLines& lines, const std::u32string& text, int* x, int* y, int from_col, int to_col) {
  for (size_t r = 0; r < lines.size(); ++r) {
    const std::u32string& line = lines[r];
    for (size_t at = line.find(text); at != std::u32string::npos; at = line.find(text, at + 1)) {
      // A match must lie wholly within from_col up to, but not including, to_col. One outside does
      // not end the search, which goes on in the same line.
      if (static_cast<int>(at) < from_col || static_cast<int>(at + text.size()) > to_col) continue;
      *x = static_cast<int>(at);
      *y = static_cast<int>(r);
      return true;
    }
  }
  return false;
}

bool read_lcd(const ScreenLines& lines, bool utf8, std::vector<uint8_t>* lcd) {
  std::u32string top(kLcdWidth + 2, utf8 ? U'\u2500' : U'-');
  top.front() = utf8 ? U'\u250C' : U'+';
  top.back() = utf8 ? U'\u2510' : U'+';
  int x, y;
  if (!find_text(lines, top, &x, &y)) return false;
  // The 32 rows of cells and the line below them must all have been captured, or the LCD counts as
  // not there.
  if (y + kLcdHeight / 2 + 1 >= static_cast<int>(lines.size())) return false;
  lcd->assign(kLcdRowBytes * kLcdHeight, 0);
  for (int row = 0; row < kLcdHeight / 2; ++row) {
    std::u32string line = lines[y + 1 + row];
    line.resize(std::max<size_t>(line.size(), x + kLcdWidth + 2), U' ');  // capture drops trailing blanks
    for (int col = 0; col < kLcdWidth; ++col) {
      bool upper, lower;
      if (!block_pixels(line[x + 1 + col], utf8, &upper, &lower)) return false;
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (col % 8));
      // Each cell holds two pixel rows, the leftmost pixel in the top bit. Row 5, column 10 has
      // its upper pixel in byte 10 * 12 + 1 = 121 and its lower one in byte 133, both at bit 0x20.
      if (upper) (*lcd)[2 * row * kLcdRowBytes + col / 8] |= bit;
      if (lower) (*lcd)[(2 * row + 1) * kLcdRowBytes + col / 8] |= bit;
    }
  }
  return true;
}

// Draws one line per pixel row for failure messages and comparisons; lcd must hold the 768 bytes
// that read_lcd() fills.
std::string lcd_art(const std::vector<uint8_t>& lcd) {
  std::string out;
  for (int y = 0; y < kLcdHeight; ++y) {
    for (int x = 0; x < kLcdWidth; ++x) out += (lcd[y * kLcdRowBytes + x / 8] & (0x80 >> (x % 8))) ? '#' : '.';
    out += '\n';
  }
  return out;
}

}  // namespace vexa::test
