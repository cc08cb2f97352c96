#include "hosts/terminal/terminal_pc.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "hosts/terminal/terminal_keys.h"
#include "hosts/terminal/terminal_screen.h"
#include "shell/host_view.h"

namespace vexa::terminal {
namespace {

constexpr uint16_t kBlankCell = posix::ConsoleScreen::kBlankCell;
// A text screen cell is this many pixels of the 640x200 screen each way; a click in a cell
// points at its middle.
constexpr int kCellPixelsX = pc::kScreenWidth / pc::kTextCols;
constexpr int kCellPixelsY = pc::kScreenHeight / pc::kTextRows;
constexpr short kInputEvents = POLLIN;
constexpr short kGoneEvents = POLLHUP | POLLERR | POLLNVAL;

bool is_plain_arrow(int key) {
  return key == pc::kKeyUp || key == pc::kKeyDown || key == pc::kKeyLeft || key == pc::kKeyRight;
}

}  // namespace

TerminalPc::TerminalPc(bool no_mouse) : ScreenMemoryPc(no_mouse) { text_.fill(kBlankCell); }

// ---- keyboard ----

void TerminalPc::push_key(int key, bool shift) { keys_.push(key, shift); }

int TerminalPc::read_key() {
  if (quit_) return pc::kKeyEsc;
  if (keys_.empty()) read_terminal();
  return keys_.take();
}

void TerminalPc::take_key(int curses_key) {
  const TerminalKey k = terminal_key(curses_key);
  switch (k.action) {
    case KeyAction::kNone: break;
    case KeyAction::kPcKey:
      // Switched to the calculator, the plain arrows come as with Shift held (on the
      // calculator's screens; the utility screen takes them as they are).
      push_key(k.pc_key, k.shift || (arrows_to_calculator_ && mode_ == pc::VideoMode::kGraphics &&
                                      is_plain_arrow(k.pc_key)));
      break;
    case KeyAction::kToggleArrows: arrows_to_calculator_ = !arrows_to_calculator_; break;
    case KeyAction::kRedraw: redraw_ = true; break;
    case KeyAction::kMouse: take_mouse(); break;
    case KeyAction::kResize: break;  // the next frame is composed at the new size
  }
}

// What the terminal has sent so far, without waiting, while the keyboard buffer has room: the
// rest waits in the terminal's own buffer, so that a paste of a long text is typed whole.
void TerminalPc::read_terminal() {
  for (int k; !keys_.full() && (k = next_key()) >= 0;) take_key(k);
}

// ---- mouse driver ----

void TerminalPc::move_pointer(int x, int y) {
  if (mouse_.move_to(x, y)) mouse_.notify(pc::kMouseMoved);
}

// A click in the terminal: on the text screen the pointer goes to the cell's middle, on a
// view to the middle of the key under it (elsewhere it stays where it is), then the buttons.
void TerminalPc::take_mouse() {
  MouseEvent ev;
  if (!take_mouse_event(&ev) || no_mouse_) return;
  if (ev.x < 0 || ev.y < 0 || ev.x >= shown_.width || ev.y >= shown_.height) return;
  if (shown_.text_screen && ev.x < pc::kTextCols && ev.y < pc::kTextRows) {
    move_pointer(ev.x * kCellPixelsX + kCellPixelsX / 2, ev.y * kCellPixelsY + kCellPixelsY / 2);
  } else if (!shown_.text_screen) {
    const int position = shown_.positions[ev.y * shown_.width + ev.x];
    if (position == kNoPosition && !ev.right_pressed) return;
    for (const host_view::FaceKey& k : host_view::face_keys())
      if (k.position == position) move_pointer(k.x, k.y);
  }
  const struct {
    bool pressed, released;
    int button;
  } changes[] = {{ev.left_pressed, ev.left_released, pc::kMouseLeft},
                 {ev.right_pressed, ev.right_released, pc::kMouseRight}};
  for (const auto& c : changes) {
    if (c.pressed) mouse_.press(c.button);
    if (c.released) mouse_.release(c.button);
  }
}

// ---- time and the screen ----

void TerminalPc::poll_ticks() {
  if (!clock_.due()) return;
  read_terminal();
  clock_.run_due_ticks();
  present();
}

void TerminalPc::wait_for_event() {
  present();
  const auto left = clock_.left();
  // Sleeps until the terminal sends something, a signal arrives (a resize, an end) or the
  // next tick is due.
  if (left.count() >= 0 && keys_.empty()) {
    pollfd terminal{STDIN_FILENO, kInputEvents, 0};
    // A terminal that has gone (hung up, closed) ends the run as a closed window does, also
    // where no SIGHUP comes.
    if (poll(&terminal, 1, static_cast<int>(left.count() + 1)) > 0 && (terminal.revents & kGoneEvents))
      quit_ = true;
  }
  read_terminal();
  clock_.run_due_ticks();
  present();
}

void TerminalPc::present() {
  Scene s;
  screen_size(&s.width, &s.height);
  s.utf8 = screen_is_utf8();
  s.mode = mode_;
  s.arrows_to_calculator = arrows_to_calculator_;
  if (mode_ == pc::VideoMode::kGraphics) {
    s.view = host_view::shown_view();
    for (int y = 0; y < host_view::kLcdHeight; ++y)
      for (int x = 0; x < host_view::kLcdWidth; ++x) s.lcd[y * host_view::kLcdWidth + x] = host_view::lcd_pixel(x, y);
    s.keys = host_view::face_keys();
    s.highlight = host_view::key_highlight();
    s.indicators = host_view::indicators();
    s.reverse_video = host_view::reverse_video();
  } else if (mode_ == pc::VideoMode::kText) {
    s.text = text_.data();
    s.cursor_row = cursor_row_;
    s.cursor_col = cursor_col_;
  } else {
    s.text = console_.cells();
    s.cursor_row = console_.row();
    s.cursor_col = console_.col();
  }
  Frame f = compose(s);
  if (!redraw_ && f == shown_) return;
  show_frame(f, redraw_);
  shown_ = std::move(f);
  redraw_ = false;
}

// ---- console ----

void TerminalPc::console_write(const char* text) {
  transcript_ += text;
  console_.write(text);
}

}  // namespace vexa::terminal
