// What the terminal shows, composed as a grid of character cells: the calculator view (the
// face's keys as text, the LCD in half blocks, the indicators and a key help), the display
// view (the LCD, the arrows, ENTER and the buttons), the 80x25 text screen in its colours,
// or the console lines; a terminal too small for the view gets one line with the size it needs.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/pc.h"
#include "shell/host_view.h"

namespace vexa::terminal {

enum class Style : uint8_t {
  kPlain,
  kFrame,         // the LCD's frame
  kLcd,           // LCD pixels
  kLcdReverse,    // LCD pixels in reverse video: the dark ones light
  kKey,           // a key cap
  kKeyHighlight,  // the cap the key highlight is on
  kSecondLegend,
  kAlphaLegend,
  kIndicator,     // 2nd, ALPHA, A-LOCK, INS, BUSY when on
  kText,          // a cell of the text screen, in its attribute's colours
};

struct Cell {
  char32_t ch = U' ';
  Style style = Style::kPlain;
  uint8_t attribute = 0;  // Style::kText: the text screen's attribute byte
  bool operator==(const Cell&) const = default;
};

inline constexpr int kLcdPixels = host_view::kLcdWidth * host_view::kLcdHeight;
inline constexpr int kNoPosition = -1;

// Everything the picture is made of, read from the PC and the program at one moment.
struct Scene {
  int width = 0, height = 0;  // the terminal's size in cells
  bool utf8 = true;
  pc::VideoMode mode = pc::VideoMode::kStartup;
  host_view::ShownView view = host_view::ShownView::kNone;
  std::array<bool, kLcdPixels> lcd{};  // row by row, true for a dark pixel
  std::vector<host_view::FaceKey> keys;
  int highlight = kNoPosition;
  host_view::Indicators indicators;
  bool reverse_video = false;
  bool arrows_to_calculator = false;  // the plain arrow keys give the calculator's arrows
  const uint16_t* text = nullptr;     // 80x25 cells: the text screen, or the console lines
  int cursor_row = -1, cursor_col = -1;  // the text cursor, off the screen when hidden
};

struct Frame {
  int width = 0, height = 0;
  std::vector<Cell> cells;
  std::vector<int> positions;  // the key position a click on each cell presses, or kNoPosition
  // A text screen's cell (col, row) lies at frame cell (col, row).
  bool text_screen = false;
  int cursor_x = -1, cursor_y = -1;  // the text cursor, -1 when not shown
  bool operator==(const Frame&) const = default;

  Cell& at(int x, int y) { return cells[y * width + x]; }
  const Cell& at(int x, int y) const { return cells[y * width + x]; }
};

// The size the view of a scene needs (width, height in cells); 0 when any size will do.
void needed_size(const Scene& scene, int* width, int* height);

Frame compose(const Scene& scene);

// Where the LCD's top-left pixel cell lies in the frame of a view.
void lcd_origin(host_view::ShownView view, int* x, int* y);

}  // namespace vexa::terminal
