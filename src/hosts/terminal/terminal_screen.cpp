#include "hosts/terminal/terminal_screen.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <map>

namespace vexa::terminal {
namespace {

// Esc alone is ON once this long has passed without the rest of an escape sequence; the
// user's own ESCDELAY, when set, is kept.
constexpr int kEscDelayMs = 100;
constexpr const char* kEscDelayVariable = "ESCDELAY";
constexpr const char* kUtf8 = "UTF-8";
constexpr int kCursorHidden = 0, kCursorVisible = 1;
constexpr int kDefaultColour = -1;
constexpr int kCgaColours = 8;
constexpr int kBrightColours = 16;
constexpr uint8_t kBrightBit = 0x08;
constexpr uint8_t kBlinkBit = 0x80;
constexpr int kForegroundMask = 0x07, kBackgroundShift = 4;

// The CGA colour numbers (blue first) in curses' order (red first).
constexpr short kCgaToCurses[kCgaColours] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

SCREEN* g_screen = nullptr;
bool g_utf8 = false;
bool g_colours = false;
bool g_default_colours = false;
std::map<int, short> g_pairs;  // foreground * 256 + background -> pair number
short g_next_pair = 1;

// The colour pair of foreground and background, made when first asked for; pair 0 (the
// terminal's own colours) once the terminal has no more pairs.
short pair_of(short fg, short bg) {
  if (!g_default_colours && bg == kDefaultColour) bg = COLOR_BLACK;
  const int key = (fg + 1) * 256 + (bg + 1);
  auto it = g_pairs.find(key);
  if (it != g_pairs.end()) return it->second;
  if (g_next_pair >= COLOR_PAIRS) return 0;
  const short pair = g_next_pair++;
  init_pair(pair, fg, bg);
  g_pairs[key] = pair;
  return pair;
}

void text_attributes(uint8_t attribute, attr_t* attrs, short* pair) {
  const int fg = attribute & kForegroundMask, bg = (attribute >> kBackgroundShift) & kForegroundMask;
  const bool bright = attribute & kBrightBit;
  *attrs = (attribute & kBlinkBit) ? A_BLINK : A_NORMAL;
  if (!g_colours) {
    *pair = 0;
    if (bg != 0) *attrs |= A_REVERSE;
    if (bright) *attrs |= A_BOLD;
    return;
  }
  short curses_fg = kCgaToCurses[fg];
  if (bright && COLORS >= kBrightColours)
    curses_fg = static_cast<short>(curses_fg + kCgaColours);
  else if (bright)
    *attrs |= A_BOLD;
  *pair = pair_of(curses_fg, kCgaToCurses[bg]);
}

void style_attributes(const Cell& c, attr_t* attrs, short* pair) {
  *attrs = A_NORMAL;
  *pair = 0;
  switch (c.style) {
    case Style::kPlain:
    case Style::kFrame: break;
    case Style::kLcd:
      if (g_colours) *pair = pair_of(COLOR_BLACK, COLOR_WHITE);
      break;
    case Style::kLcdReverse:
      if (g_colours)
        *pair = pair_of(COLOR_WHITE, COLOR_BLACK);
      else
        *attrs = A_REVERSE;
      break;
    case Style::kKey: *attrs = A_REVERSE; break;
    case Style::kKeyHighlight:
      *attrs = A_BOLD;
      if (g_colours)
        *pair = pair_of(COLOR_BLACK, COLOR_YELLOW);
      else
        *attrs |= A_UNDERLINE;
      break;
    case Style::kSecondLegend:
      if (g_colours) *pair = pair_of(COLOR_CYAN, kDefaultColour);
      break;
    case Style::kAlphaLegend:
      if (g_colours) *pair = pair_of(COLOR_GREEN, kDefaultColour);
      break;
    case Style::kIndicator: *attrs = A_REVERSE | A_BOLD; break;
    case Style::kText: text_attributes(c.attribute, attrs, pair); break;
  }
}

// Where the character set is not UTF-8: the text screen's lines, corners, shades and blocks
// as the terminal's own line-drawing characters (ncurses falls back to ASCII where the
// terminal has none), any other character beyond ASCII as '?'.
struct LineChar {
  char32_t first, last;  // a range of code points
  int acs;               // index into the line-drawing kinds below
};
enum Acs { kHLine, kVLine, kUpperLeft, kUpperRight, kLowerLeft, kLowerRight, kLeftTee, kRightTee,
           kTopTee, kBottomTee, kPlus, kShade, kBlock };
constexpr LineChar kLineChars[] = {
    {U'\u2500', U'\u2501', kHLine},      {U'\u2550', U'\u2550', kHLine},
    {U'\u2502', U'\u2503', kVLine},      {U'\u2551', U'\u2551', kVLine},
    {U'\u250C', U'\u250F', kUpperLeft},  {U'\u2552', U'\u2554', kUpperLeft},
    {U'\u2510', U'\u2513', kUpperRight}, {U'\u2555', U'\u2557', kUpperRight},
    {U'\u2514', U'\u2517', kLowerLeft},  {U'\u2558', U'\u255A', kLowerLeft},
    {U'\u2518', U'\u251B', kLowerRight}, {U'\u255B', U'\u255D', kLowerRight},
    {U'\u251C', U'\u2523', kLeftTee},    {U'\u255E', U'\u2560', kLeftTee},
    {U'\u2524', U'\u252B', kRightTee},   {U'\u2561', U'\u2563', kRightTee},
    {U'\u252C', U'\u2533', kTopTee},     {U'\u2564', U'\u2566', kTopTee},
    {U'\u2534', U'\u253B', kBottomTee},  {U'\u2567', U'\u2569', kBottomTee},
    {U'\u253C', U'\u254B', kPlus},       {U'\u256A', U'\u256C', kPlus},
    {U'\u2591', U'\u2593', kShade},      {U'\u2588', U'\u2588', kBlock},
};
constexpr char kUnknown = '?';
constexpr char32_t kLastAscii = 0x7E, kFirstPrintable = 0x20;

chtype narrow_char(char32_t ch) {
  if (ch >= kFirstPrintable && ch <= kLastAscii) return static_cast<chtype>(ch);
  for (const LineChar& l : kLineChars) {
    if (ch < l.first || ch > l.last) continue;
    // The line-drawing characters are known only once ncurses has started.
    const chtype acs[] = {ACS_HLINE, ACS_VLINE, ACS_ULCORNER, ACS_URCORNER, ACS_LLCORNER,
                          ACS_LRCORNER, ACS_LTEE, ACS_RTEE, ACS_TTEE, ACS_BTEE, ACS_PLUS,
                          ACS_CKBOARD, ACS_BLOCK};
    return acs[l.acs];
  }
  return ch == 0 ? ' ' : kUnknown;
}

void put_cell(int x, int y, const Cell& c) {
  attr_t attrs;
  short pair;
  style_attributes(c, &attrs, &pair);
  if (g_utf8) {
    wchar_t text[] = {static_cast<wchar_t>(c.ch), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvadd_wch(y, x, &cc);
  } else {
    mvaddch(y, x, narrow_char(c.ch) | attrs | COLOR_PAIR(pair));
  }
}

}  // namespace

bool terminal_available(std::string* why) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    *why = "standard input and output are not a terminal";
    return false;
  }
  const char* term = std::getenv("TERM");
  if (!term || !*term) {
    *why = "TERM is not set";
    return false;
  }
  return true;
}

bool start_screen(bool no_mouse) {
  // The character set only: numbers and messages keep the C locale.
  std::setlocale(LC_CTYPE, "");
  g_utf8 = std::strcmp(nl_langinfo(CODESET), kUtf8) == 0;
  g_screen = newterm(nullptr, stdout, stdin);
  if (!g_screen) return false;
  set_term(g_screen);
  // ncurses has read ESCDELAY from the environment when it is set.
  if (!std::getenv(kEscDelayVariable)) set_escdelay(kEscDelayMs);
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  curs_set(kCursorHidden);
  // Presses and releases as they come, not gathered into clicks.
  mouseinterval(0);
  if (!no_mouse) mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED, nullptr);
  g_colours = has_colors();
  if (g_colours) {
    start_color();
    g_default_colours = use_default_colors() == OK;
  }
  g_pairs.clear();
  g_next_pair = 1;
  return true;
}

void end_screen() {
  if (!g_screen) return;
  endwin();
  delscreen(g_screen);
  g_screen = nullptr;
}

bool screen_is_utf8() { return g_utf8; }

void screen_size(int* width, int* height) {
  *width = g_screen ? COLS : 0;
  *height = g_screen ? LINES : 0;
}

void show_frame(const Frame& frame, bool force) {
  if (!g_screen) return;
  if (force) clearok(curscr, TRUE);
  for (int y = 0; y < frame.height && y < LINES; ++y)
    for (int x = 0; x < frame.width && x < COLS; ++x) put_cell(x, y, frame.at(x, y));
  if (frame.cursor_x >= 0) {
    move(frame.cursor_y, frame.cursor_x);
    curs_set(kCursorVisible);
  } else {
    curs_set(kCursorHidden);
  }
  refresh();
}

int next_key() {
  if (!g_screen) return -1;
  const int k = getch();
  return k == ERR ? -1 : k;
}

bool take_mouse_event(MouseEvent* event) {
  MEVENT ev;
  if (getmouse(&ev) != OK) return false;
  event->x = ev.x;
  event->y = ev.y;
  event->left_pressed = ev.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED);
  event->left_released = ev.bstate & (BUTTON1_RELEASED | BUTTON1_CLICKED);
  event->right_pressed = ev.bstate & (BUTTON3_PRESSED | BUTTON3_CLICKED);
  event->right_released = ev.bstate & (BUTTON3_RELEASED | BUTTON3_CLICKED);
  return true;
}

}  // namespace vexa::terminal
