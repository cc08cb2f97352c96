/*
 * Turns a Scene, the state of the PC as the host gathered it, into a Frame of styled cells,
 * without touching the terminal itself. compose() sizes the frame, compares the terminal with
 * needed_size() and then calls the drawing function for the calculator view, the display view or
 * the text lines. The two views draw through a Painter, which clips to the frame and records
 * beside each cell the key position it belongs to; TerminalPc later looks a mouse click up in that
 * record. The layout constants are shared between drawing, needed_size() and lcd_origin(), so a
 * change to one moves all of them together.
 */
#include "hosts/terminal/terminal_picture.h"

#include <algorithm>
#include <cstdio>

#include "hosts/posix/cp437.h"
#include "hosts/terminal/lcd_blocks.h"

namespace vexa::terminal {
namespace {

using host_view::FaceKey;
using host_view::ShownView;

// The face: five columns of key caps, each cap kCapWidth cells and a blank column; every key
// row takes a line of legends and a line of caps.
constexpr int kCapWidth = 7;
// With caps of 7 cells this is 8, so the key columns start at x = 0, 8, 16, 24 and 32.
constexpr int kKeyColumnWidth = kCapWidth + 1;
constexpr int kFaceWidth = host_view::kFaceColumns * kKeyColumnWidth;
constexpr int kLinesPerKeyRow = 2;
constexpr int kGridTop = 1;  // the legend line of the top key row
// The LCD in half blocks inside a frame of one cell.
constexpr int kLcdCellsWide = host_view::kLcdWidth;
// Rounds down, so kLcdHeight has to be even for the last LCD line to be shown.
constexpr int kLcdCellsHigh = host_view::kLcdHeight / kPixelsPerCellRow;
constexpr int kLcdFrameWidth = kLcdCellsWide + 2;
constexpr int kLcdFrameHeight = kLcdCellsHigh + 2;
constexpr int kButtonWidth = 11;
constexpr int kButtonGap = 2;
constexpr int kButtons = 3;
// The buttons have the positions 50, 51 and 52, beside the grid keys' positions, which count from
// 0 along each row.
constexpr int kFirstButton = 50;

// The calculator view: the face at the left, the buttons over the LCD at the right, the
// indicators and the key help under the keys.
constexpr int kCalcLcdX = kFaceWidth + 1;
constexpr int kCalcLcdY = 1;
constexpr int kCalcWidth = kCalcLcdX + kLcdFrameWidth;
// Counted from the LCD frame alone; the keys and help at the left have to end above it, or
// Painter::put would clip them in a terminal of just this height.
constexpr int kCalcHeight = kCalcLcdY + kLcdFrameHeight;
// The last + 1 leaves a blank line between the bottom row of caps and the indicators.
constexpr int kCalcStatusY = kGridTop + kLinesPerKeyRow * (host_view::kFaceGridKeys / host_view::kFaceColumns) + 1;
// Three lines on: the indicators, the line telling what the arrows do, and a blank one.
constexpr int kCalcHelpY = kCalcStatusY + 3;
// The display view: arrows, ENTER and the buttons in the top line, the LCD under them, the
// indicators under the LCD.
constexpr int kDisplayLcdX = 0;
constexpr int kDisplayLcdY = 1;
constexpr int kDisplayWidth = kLcdFrameWidth;
constexpr int kDisplayStatusY = kDisplayLcdY + kLcdFrameHeight;
constexpr int kDisplayHeight = kDisplayStatusY + 1;
constexpr int kArrowCapWidth = 5;

// The arrow keys' grid places hold one cluster: up over left and right, down under them.
constexpr int kPosLeft = 8, kPosUp = 9, kPosDown = 13, kPosRight = 14;
// The cluster covers the last two key columns, x = 24 to 39. Up and down are centred at 24 + (16 -
// 7) / 2 = 28, left stands at 24 and right at 24 + 16 - 1 - 7 = 32, which leaves a blank column
// between left and right.
constexpr int kClusterX = 3 * kKeyColumnWidth;
constexpr int kClusterWidth = 2 * kKeyColumnWidth;
constexpr int kClusterY = kGridTop + kLinesPerKeyRow;  // the legend line of key row 1

// A line must stay within kFaceWidth: the help is painted after the LCD and a longer one would run
// over its frame.
constexpr const char* kCalcHelp[] = {
    "F1-F5  Y= RANGE ZOOM TRACE GRAPH",
    "F6 2nd  F7 ALPHA  Esc ON  = ENTER",
    "F8 display  F9 utils  F10 exit",
    "Ins Del  digits  + - * / ^ ( ) .",
    "letters @ \" space , ? with ALPHA",
    "Shift+arrows: calculator arrows",
    "arrows, Enter: the highlighted key",
    "Tab: plain arrows to the calculator",
    "mouse: click a key; right button ON",
    "Ctrl+C or closing: save and quit",
};
constexpr const char* kDisplayHelp = "F8 calc  F9 utils  F10 exit  Tab arrows";
constexpr const char* kArrowsToCalculator = "arrows: calculator's";
constexpr const char* kArrowsToHighlight = "arrows: highlight  ";

// How the ASCII face spells the legends' characters beyond ASCII.
struct Spelling {
  const char* utf8;
  const char* ascii;
};
// The first match wins, so the two-character superscript minus one has to stand before the
// superscript minus alone; otherwise it would come out as "-" followed by a separate spelling of
// the one.
constexpr Spelling kAsciiSpellings[] = {
    {"\u207B\u00B9", "-1"}, {"\u00B2", "2"},  {"\u03C0", "pi"}, {"\u221A", "sqrt"},
    {"\u03B8", "@"},        {"\u00F7", "/"},  {"\u00D7", "*"},  {"\u2212", "-"},
    {"\u207B", "-"},        {"\u25B8", ">"},  {"\u02E3", "^x"}, {"\u25C4", "<"},
    {"\u25B2", "^"},        {"\u25BC", "v"},  {"\u25BA", ">"},
};
// An ALPHA legend too long to share its line with the 2nd legend.
struct ShortLegend {
  const char* legend;
  char32_t utf8, ascii;
};
constexpr ShortLegend kShortAlphaLegends[] = {{"SPACE", U'\u2423', U'_'}};
constexpr char32_t kUnknown = U'?';

constexpr char32_t kFrameHorizontal = U'\u2500', kFrameVertical = U'\u2502';
constexpr char32_t kFrameTopLeft = U'\u250C', kFrameTopRight = U'\u2510';
constexpr char32_t kFrameBottomLeft = U'\u2514', kFrameBottomRight = U'\u2518';
constexpr char32_t kHighlightLeft = U'\u25B8', kHighlightRight = U'\u25C2';
constexpr char32_t kAsciiHighlightLeft = U'>', kAsciiHighlightRight = U'<';

// Expects well-formed UTF-8: the lead byte alone decides the length and continuation bytes are not
// checked.
std::u32string decode_utf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 further bytes. For
    // E2 88 9A, E2 & 0x0F gives 2, then 2 << 6 | 0x08 = 0x88, then 0x88 << 6 | 0x1A = 0x221A, the
    // root sign.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    // The size check keeps a sequence cut off at the end of the string from being read past it.
    for (int k = 1; k <= extra && i + k < s.size(); ++k)
      cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += extra + 1;
  }
  return out;
}

// A legend as the terminal's character set can show it.
std::u32string legend_text(const std::string& utf8_legend, bool utf8) {
  if (utf8) return decode_utf8(utf8_legend);
  std::string ascii;
  // Works on the UTF-8 bytes and advances by whole characters, so that a spelling is never matched
  // from the middle of one. A spelling may be longer than its character ("sqrt" for one sign),
  // which is why the callers measure the result and not the legend.
  for (size_t i = 0; i < utf8_legend.size();) {
    bool spelled = false;
    for (const Spelling& s : kAsciiSpellings) {
      const std::string u = s.utf8;
      if (utf8_legend.compare(i, u.size(), u) == 0) {
        ascii += s.ascii;
        i += u.size();
        spelled = true;
        break;
      }
    }
    if (spelled) continue;
    const unsigned char c = static_cast<unsigned char>(utf8_legend[i]);
    // A character without a spelling becomes a single question mark; its continuation bytes are
    // skipped below, or each of them would add another.
    ascii += c < 0x80 ? static_cast<char>(c) : static_cast<char>(kUnknown);
    ++i;
    while (i < utf8_legend.size() && (static_cast<unsigned char>(utf8_legend[i]) & 0xC0) == 0x80) ++i;
  }
  return decode_utf8(ascii);
}

// The one-character form leaves six of the seven cells above a cap to the 2nd legend, where the
// whole word SPACE would leave two.
std::u32string alpha_legend_text(const std::string& legend, bool utf8) {
  for (const ShortLegend& s : kShortAlphaLegends)
    if (legend == s.legend) return std::u32string(1, utf8 ? s.utf8 : s.ascii);
  return legend_text(legend, utf8);
}

// Writes into a Frame it does not own; the frame's cells and positions must have their final size
// before the first put.
class Painter {
 public:
  Painter(Frame* f) : f_(f) {}

  void put(int x, int y, char32_t ch, Style style, int position = kNoPosition) {
    // Clipping here lets the callers paint past an edge, such as a message wider than the
    // terminal, without checks of their own.
    if (x < 0 || y < 0 || x >= f_->width || y >= f_->height) return;
    f_->at(x, y) = {ch, style, 0};
    // Written on each put, also with kNoPosition: whatever is painted last over a cell decides
    // both its look and the key a click there finds.
    f_->positions[y * f_->width + x] = position;
  }
  void text(int x, int y, const std::u32string& s, Style style) {
    for (size_t i = 0; i < s.size(); ++i) put(x + static_cast<int>(i), y, s[i], style);
  }
  void text(int x, int y, const char* s, Style style) { text(x, y, decode_utf8(s), style); }

  // A cap `width` cells wide with its legend centred; the highlighted one between marks.
  void cap(int x, int y, int width, const std::u32string& label, bool highlighted, bool utf8,
           int position) {
    const Style style = highlighted ? Style::kKeyHighlight : Style::kKey;
    // The blanks carry the position too, so a click anywhere on the cap counts, not just one on
    // the legend.
    for (int i = 0; i < width; ++i) put(x + i, y, U' ', style, position);
    // A label wider than the cap loses its end. ENTER on a cap of 7 starts at x + (7 - 5) / 2 = x
    // + 1.
    const int n = std::min(static_cast<int>(label.size()), width);
    const int at = x + (width - n) / 2;
    for (int i = 0; i < n; ++i) put(at + i, y, label[i], style, position);
    // The marks go over the first and last cell after the label, so a highlighted cap of 7 shows
    // labels of up to 5 characters whole.
    if (highlighted) {
      put(x, y, utf8 ? kHighlightLeft : kAsciiHighlightLeft, style, position);
      put(x + width - 1, y, utf8 ? kHighlightRight : kAsciiHighlightRight, style, position);
    }
  }

 private:
  Frame* f_;
};

// The result points into the scene's own keys and is valid only as long as they are; null when the
// scene has no key at that position.
const FaceKey* key_at(const Scene& s, int position) {
  for (const FaceKey& k : s.keys)
    if (k.position == position) return &k;
  return nullptr;
}

void draw_cap(Painter& p, const Scene& s, int position, int x, int y, int width) {
  const FaceKey* k = key_at(s, position);
  // A position without a key in the scene leaves its place blank.
  if (!k) return;
  p.cap(x, y, width, legend_text(k->legend, s.utf8), s.highlight == position, s.utf8, position);
}

void draw_lcd(Painter& p, const Scene& s, int x0, int y0) {
  const bool u = s.utf8;
  p.put(x0, y0, u ? kFrameTopLeft : U'+', Style::kFrame);
  p.put(x0 + kLcdFrameWidth - 1, y0, u ? kFrameTopRight : U'+', Style::kFrame);
  p.put(x0, y0 + kLcdFrameHeight - 1, u ? kFrameBottomLeft : U'+', Style::kFrame);
  p.put(x0 + kLcdFrameWidth - 1, y0 + kLcdFrameHeight - 1, u ? kFrameBottomRight : U'+', Style::kFrame);
  for (int i = 1; i < kLcdFrameWidth - 1; ++i) {
    p.put(x0 + i, y0, u ? kFrameHorizontal : U'-', Style::kFrame);
    p.put(x0 + i, y0 + kLcdFrameHeight - 1, u ? kFrameHorizontal : U'-', Style::kFrame);
  }
  for (int j = 1; j < kLcdFrameHeight - 1; ++j) {
    p.put(x0, y0 + j, u ? kFrameVertical : U'|', Style::kFrame);
    p.put(x0 + kLcdFrameWidth - 1, y0 + j, u ? kFrameVertical : U'|', Style::kFrame);
  }
  for (int row = 0; row < kLcdCellsHigh; ++row) {
    for (int col = 0; col < kLcdCellsWide; ++col) {
      // Index of the upper pixel, with the LCD stored line by line: cell row 1 starts at 2 *
      // kLcdWidth, the third LCD line. The lower pixel lies one kLcdWidth further on.
      const int top = kPixelsPerCellRow * row * host_view::kLcdWidth + col;
      const bool upper = s.lcd[top], lower = s.lcd[top + host_view::kLcdWidth];
      // The + 1 steps inside the frame. Reverse video changes only the style; the block characters
      // still stand for the dark pixels.
      p.put(x0 + 1 + col, y0 + 1 + row, lcd_block(upper, lower, u), s.reverse_video ? Style::kLcdReverse : Style::kLcd);
    }
  }
}

void draw_buttons(Painter& p, const Scene& s, int right) {
  // `right` is the column just past the last button: three caps of 11 and two gaps of 2 make 37
  // columns, ending at right - 1.
  int x = right - (kButtons * kButtonWidth + (kButtons - 1) * kButtonGap);
  for (int b = 0; b < kButtons; ++b, x += kButtonWidth + kButtonGap)
    draw_cap(p, s, kFirstButton + b, x, 0, kButtonWidth);
}

// The indicators in fixed places: each word while its state is on.
void draw_indicators(Painter& p, const Scene& s, int x, int y) {
  const struct {
    bool on;
    const char* word;
  } words[] = {{s.indicators.second, "2nd"},
               {s.indicators.alpha && !s.indicators.alpha_lock, "ALPHA"},
               {s.indicators.alpha_lock, "A-LOCK"},
               {s.indicators.insert, "INS"},
               {s.indicators.busy, "BUSY"}};
  for (const auto& w : words) {
    const std::u32string word = decode_utf8(w.word);
    if (w.on) p.text(x, y, word, Style::kIndicator);
    // Advances whether or not the word is shown, which keeps the places fixed: from x = 0 the
    // words start at 0, 4, 10, 17 and 21.
    x += static_cast<int>(word.size()) + 1;
  }
}

void draw_calculator_view(Painter& p, const Scene& s) {
  draw_buttons(p, s, kCalcWidth);
  for (const FaceKey& k : s.keys) {
    // The buttons are in s.keys as well, but draw_buttons has already placed them; the grid
    // formula below would put them under the last key row.
    if (k.position >= host_view::kFaceGridKeys) continue;
    const int row = k.position / host_view::kFaceColumns, col = k.position % host_view::kFaceColumns;
    const int x = col * kKeyColumnWidth, legend_y = kGridTop + kLinesPerKeyRow * row;
    // The `continue` in these cases goes on with the next key of the loop, so the arrows get a cap
    // in the cluster but no legends above it.
    switch (k.position) {
      case kPosUp: draw_cap(p, s, k.position, kClusterX + (kClusterWidth - kCapWidth) / 2, kClusterY, kCapWidth); continue;
      case kPosLeft: draw_cap(p, s, k.position, kClusterX, kClusterY + 1, kCapWidth); continue;
      case kPosRight: draw_cap(p, s, k.position, kClusterX + kClusterWidth - 1 - kCapWidth, kClusterY + 1, kCapWidth); continue;
      case kPosDown: draw_cap(p, s, k.position, kClusterX + (kClusterWidth - kCapWidth) / 2, kClusterY + 2, kCapWidth); continue;
      default: break;
    }
    const std::u32string second = legend_text(k.second_legend, s.utf8);
    const std::u32string alpha = alpha_legend_text(k.alpha_legend, s.utf8);
    // The 2nd legend is cut to what the ALPHA legend leaves free. The subtraction is unsigned, so
    // an ALPHA legend must not be longer than a cap.
    p.text(x, legend_y, second.substr(0, kCapWidth - alpha.size()), Style::kSecondLegend);
    p.text(x + kCapWidth - static_cast<int>(alpha.size()), legend_y, alpha, Style::kAlphaLegend);
    draw_cap(p, s, k.position, x, legend_y + 1, kCapWidth);
  }
  draw_lcd(p, s, kCalcLcdX, kCalcLcdY);
  draw_indicators(p, s, 0, kCalcStatusY);
  p.text(0, kCalcStatusY + 1, s.arrows_to_calculator ? kArrowsToCalculator : kArrowsToHighlight, Style::kPlain);
  int y = kCalcHelpY;
  for (const char* line : kCalcHelp) p.text(0, y++, line, Style::kPlain);
}

void draw_display_view(Painter& p, const Scene& s) {
  // The arrows stand in one line here, at x = 0, 6, 12 and 18, with ENTER at 24; they keep their
  // grid positions, so highlight and clicks work as in the calculator view.
  const int order[] = {kPosLeft, kPosUp, kPosDown, kPosRight};
  int x = 0;
  for (int pos : order) {
    draw_cap(p, s, pos, x, 0, kArrowCapWidth);
    x += kArrowCapWidth + 1;
  }
  draw_cap(p, s, host_view::kFaceGridKeys - 1, x, 0, kCapWidth);  // ENTER
  draw_buttons(p, s, kDisplayWidth);
  draw_lcd(p, s, kDisplayLcdX, kDisplayLcdY);
  draw_indicators(p, s, 0, kDisplayStatusY);
  const std::u32string help = decode_utf8(std::string(s.arrows_to_calculator ? kArrowsToCalculator : kArrowsToHighlight) + "  " + kDisplayHelp);
  // Aligned to the right edge; the indicators take up to 25 columns at the left of the same line,
  // which the help has to leave free.
  p.text(kDisplayWidth - static_cast<int>(help.size()), kDisplayStatusY, help, Style::kPlain);
}

// The text screen cell by cell in its attributes; the console lines plainly, the last ones
// that fit.
void draw_text(Frame* f, const Scene& s) {
  Painter p(f);
  const bool console = s.mode == pc::VideoMode::kStartup;
  int first = 0;
  if (console) {
    int used = 0;
    for (int r = 0; r < pc::kTextRows; ++r)
      for (int c = 0; c < pc::kTextCols; ++c)
        if ((s.text[r * pc::kTextCols + c] & 0xFF) != ' ') used = r + 1;
    // The cursor's row counts as used even when blank, so the line being written stays in sight.
    used = std::max(used, s.cursor_row + 1);
    first = std::max(0, used - f->height);
  }
  for (int r = first; r < pc::kTextRows && r - first < f->height; ++r) {
    for (int c = 0; c < pc::kTextCols && c < f->width; ++c) {
      const uint16_t cell = s.text[r * pc::kTextCols + c];
      const char32_t ch = posix::cp437_unicode(static_cast<uint8_t>(cell & 0xFF));
      if (console) {
        p.put(c, r - first, ch, Style::kPlain);
      } else {
        // Written directly because Painter::put stores attribute 0, while here the cell's high
        // byte has to be kept. The loop bounds do the clipping, and the positions stay at
        // kNoPosition.
        f->at(c, r) = {ch, Style::kText, static_cast<uint8_t>(cell >> 8)};
      }
    }
  }
  if (!console) {
    // Tells TerminalPc to turn a click into a pointer position by its text cell instead of looking
    // for a key.
    f->text_screen = true;
    if (s.cursor_row >= 0 && s.cursor_row < pc::kTextRows && s.cursor_col >= 0 && s.cursor_col < pc::kTextCols) {
      // A cursor outside the 80x25 screen leaves the frame's default cursor untouched.
      f->cursor_x = s.cursor_col;
      f->cursor_y = s.cursor_row;
    }
  }
}

// Needs no name for the start-up console: its needed size is 0x0, so compose never reports it as
// too large.
const char* view_name(const Scene& s) {
  if (s.mode == pc::VideoMode::kText) return "the utility screen";
  return s.view == ShownView::kDisplay ? "the display view" : "the calculator view";
}

}  // namespace

void needed_size(const Scene& s, int* width, int* height) {
  *width = *height = 0;
  if (s.mode == pc::VideoMode::kText) {
    *width = pc::kTextCols;
    *height = pc::kTextRows;
  } else if (s.mode == pc::VideoMode::kGraphics) {
    // Any view other than the display view is measured as the calculator view.
    const bool display = s.view == ShownView::kDisplay;
    *width = display ? kDisplayWidth : kCalcWidth;
    *height = display ? kDisplayHeight : kCalcHeight;
  }
}

void lcd_origin(ShownView view, int* x, int* y) {
  const bool display = view == ShownView::kDisplay;
  *x = (display ? kDisplayLcdX : kCalcLcdX) + 1;
  *y = (display ? kDisplayLcdY : kCalcLcdY) + 1;
}

Frame compose(const Scene& s) {
  Frame f;
  // A negative size is treated as 0, which gives an empty frame. The size check further down still
  // uses the scene's own numbers.
  f.width = std::max(s.width, 0);
  f.height = std::max(s.height, 0);
  // Each frame starts blank and without key positions, so nothing of the previous one has to be
  // erased; TerminalPc compares whole frames to see whether anything changed.
  f.cells.assign(static_cast<size_t>(f.width) * f.height, Cell{});
  f.positions.assign(f.cells.size(), kNoPosition);
  if (f.width == 0 || f.height == 0) return f;
  int need_w, need_h;
  needed_size(s, &need_w, &need_h);
  Painter p(&f);
  // Too small a terminal gets only this message, with no key positions, so no key can be clicked
  // by its cell until the size is sufficient.
  if (s.width < need_w || s.height < need_h) {
    char line[160];
    std::snprintf(line, sizeof line, "vexa: %s needs a terminal of %dx%d (this one is %dx%d)",
                  view_name(s), need_w, need_h, s.width, s.height);
    p.text(0, 0, line, Style::kPlain);
    return f;
  }
  if (s.mode == pc::VideoMode::kGraphics) {
    if (s.view == ShownView::kDisplay)
      draw_display_view(p, s);
    else if (s.view == ShownView::kCalculator)
      draw_calculator_view(p, s);
  } else if (s.text) {
    draw_text(&f, s);
  }
  return f;
}

}  // namespace vexa::terminal
