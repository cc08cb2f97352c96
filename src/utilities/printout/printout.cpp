// The ESC/P interpreter of the printout viewer: a print head position, the line spacing and
// the tab stops, and the dots each byte adds to the page.
#include "utilities/printout/printout.h"

#include <algorithm>
#include <cstdio>

#include "utilities/printout/printer_font.h"

namespace vexa {
namespace {

constexpr uint8_t kNul = 0x00, kBel = 0x07, kBs = 0x08, kHt = 0x09, kLf = 0x0A, kVt = 0x0B,
                  kFf = 0x0C, kCr = 0x0D, kSo = 0x0E, kSi = 0x0F, kDc1 = 0x11, kDc2 = 0x12,
                  kDc3 = 0x13, kDc4 = 0x14, kCan = 0x18, kEsc = 0x1B, kDel = 0x7F;

constexpr int kDefaultSpacing = kUnitsY / 6;  // ESC "2"
constexpr int kHeadPins = 9;
constexpr int kGlyphPitch = kUnitsX / 60;     // draft dot columns 1/60 inch apart
// The pitch is 720 / 60 = 12 units, so five columns span 48 of the 72-unit cell and leave 12 on
// each side.
constexpr int kGlyphLeft = (kCharWidth - (kGlyphColumns - 1) * kGlyphPitch) / 2;
constexpr int kDefaultTabEvery = 8;           // characters
// 2376 - 54 = 2322: the bottom margin equals the top one.
constexpr int kBottomLimit = kPaperHeight - kTopOfForm;
constexpr size_t kMaxWarnings = 1000;
constexpr int kMaxTabs = 32;

// Units per bit-image column for the densities of ESC "*" m (9-pin printers); 0 = none.
constexpr int kStarDensity[] = {kUnitsX / 60, kUnitsX / 120, kUnitsX / 120, kUnitsX / 240,
                                kUnitsX / 80, kUnitsX / 72,  kUnitsX / 90,  kUnitsX / 144};

// Commands that set print styles the draft rendering does not show: how many parameter
// bytes follow the command byte.
struct Ignored {
  uint8_t command;
  int params;
};
// The parameter counts must be right, or parameter bytes would be read as text or as new commands.
// These commands are skipped without a warning.
constexpr Ignored kIgnored[] = {
    {'E', 0}, {'F', 0}, {'G', 0}, {'H', 0}, {'4', 0}, {'5', 0}, {'M', 0}, {'P', 0},
    {'g', 0}, {'O', 0}, {'T', 0}, {'8', 0}, {'9', 0}, {'<', 0}, {'6', 0}, {'7', 0},
    {kSi, 0}, {kSo, 0}, {'-', 1}, {'W', 1}, {'x', 1}, {'!', 1}, {'p', 1}, {'S', 1},
    {'N', 1}, {'l', 1}, {'Q', 1}, {'U', 1}, {'R', 1}, {'t', 1}, {'k', 1}, {'r', 1},
    {'s', 1}, {'a', 1}, {'q', 1}, {'w', 1}, {'i', 1}, {'I', 1}, {'m', 1}, {'/', 1},
    {'e', 2}, {'f', 2}, {'?', 2},
};

// Makes one pass over borrowed bytes, which must outlive the object. step() reads a byte and
// escape() the command after an ESC; both advance pos_, which stays at or below n_, and the
// unsigned subtractions n_ - pos_ rely on that. run() moves the result out, so it is good for one
// call.
class Printer {
 public:
  Printer(const uint8_t* bytes, size_t n) : b_(bytes), n_(n) { reset_tabs(); }

  Printout run() {
    while (pos_ < n_) step();
    // A trailing form feed leaves an empty page here, which is not added, while empty input still
    // yields one blank page.
    if (!page_.dots.empty() || out_.pages.empty()) out_.pages.push_back(std::move(page_));
    if (dropped_warnings_ > 0)
      out_.warnings.push_back(std::to_string(dropped_warnings_) + " more warnings not shown");
    return std::move(out_);
  }

 private:
  void warn(size_t at, const std::string& what) {
    if (out_.warnings.size() >= kMaxWarnings) {
      ++dropped_warnings_;
      return;
    }
    out_.warnings.push_back("byte " + std::to_string(at) + ": " + what);
  }

  static std::string hex(uint8_t b) {
    char s[8];
    std::snprintf(s, sizeof s, "0x%02X", b);
    return s;
  }

  static std::string command_name(uint8_t c) {
    if (c >= 0x21 && c < 0x7F) return std::string("ESC \"") + static_cast<char>(c) + "\"";
    return "ESC " + hex(c);
  }

  // The `count` parameter bytes after the command at `start`, or false with a warning.
  bool take(size_t start, int count, const char* what) {
    // Success leaves pos_ on the first parameter for the caller to advance; failure moves it to
    // the end, which stops run().
    if (n_ - pos_ < static_cast<size_t>(count)) {
      warn(start, std::string("truncated ") + what + ", skipped");
      pos_ = n_;
      return false;
    }
    return true;
  }

  void new_page() {
    out_.pages.push_back(std::move(page_));
    // The moved-from page is replaced so that the next one starts without dots.
    page_ = PrintedPage{};
    y_ = kTopOfForm;
    x_ = 0;
  }

  void feed(int units) {
    y_ += units;
    if (y_ < 0) y_ = 0;
    // The lowest pin is 24 units below y_, so a page takes y_ up to 2298. At the default 36 units
    // from 54 that is 63 lines: the last is at 2286, and the next feed, to 2322, starts a new
    // page.
    if (y_ + (kHeadPins - 1) * kPinPitch > kBottomLimit) new_page();
  }

  void put_char(uint8_t ch, size_t at) {
    if (!printer_font_has(ch)) warn(at, "character " + hex(ch) + " is not in the font");
    // The wrap waits for the next character: after 80 characters x_ is 5760 and a carriage return
    // still finds the same line; only an 81st forces the feed.
    if (x_ + kCharWidth > kLineWidth) {  // a full line prints and the carriage returns
      x_ = 0;
      feed(spacing_);
    }
    const uint8_t* glyph = printer_glyph(ch);
    for (int r = 0; r < kGlyphRows; ++r)
      for (int c = 0; c < kGlyphColumns; ++c)
        if (glyph[r] & (1 << (kGlyphColumns - 1 - c)))
          page_.dots.push_back(
              {kLeftEdge + x_ + kGlyphLeft + c * kGlyphPitch, y_ + r * kPinPitch});
    x_ += kCharWidth;
  }

  void reset_tabs() {
    tabs_.clear();
    for (int i = 0; i < kMaxTabs; ++i) tabs_.push_back(kDefaultTabEvery * (i + 1));
  }

  void tab() {
    int column = x_ / kCharWidth;
    // The first stop past the current column decides. From column 0 the default is 8, so x_
    // becomes 576. A stop at 80 or beyond leaves the head where it is, and so does having no stop
    // left.
    for (int t : tabs_)
      if (t > column) {
        if (t * kCharWidth < kLineWidth) x_ = t * kCharWidth;
        return;
      }
  }

  // Columns of a bit image: `count` columns of `bytes_per_column` bytes, `step` units apart.
  void bit_image(size_t start, int step, size_t count, int bytes_per_column) {
    size_t need = count * bytes_per_column;
    // Only bytes that are present get drawn; with two bytes a column, an odd last byte is consumed
    // but gives no dots.
    size_t have = std::min(need, n_ - pos_);
    if (have < need) warn(start, "bit image cut short: " + std::to_string(have / bytes_per_column) +
                                     " of " + std::to_string(count) + " columns");
    bool clipped = false;
    for (size_t i = 0; i + bytes_per_column <= have; i += bytes_per_column) {
      int x = x_ + static_cast<int>(i / bytes_per_column) * step;
      if (x >= kLineWidth) {
        clipped = true;
        continue;
      }
      // Bit 7 is the top pin; in two-byte columns bit 7 of the second byte is the ninth pin.
      for (int pin = 0; pin < 8; ++pin)
        if (b_[pos_ + i] & (0x80 >> pin)) page_.dots.push_back({kLeftEdge + x, y_ + pin * kPinPitch});
      if (bytes_per_column == 2 && (b_[pos_ + i + 1] & 0x80))
        page_.dots.push_back({kLeftEdge + x, y_ + 8 * kPinPitch});
    }
    if (clipped) warn(start, "bit image runs past the right margin; the rest is not printed");
    x_ = std::min(kLineWidth, x_ + static_cast<int>(have / bytes_per_column) * step);
    // Clipped columns are consumed too, so that none of their bytes are taken for text.
    pos_ += have;
  }

  // Reads the two bytes just before pos_, low byte first, so a caller must step past them
  // beforehand: 0x40 0x01 gives 320. ESC "$" and ESC "\" use it for distances.
  size_t column_count() const { return b_[pos_ - 2] | b_[pos_ - 1] << 8; }

  void escape(size_t start) {
    if (pos_ >= n_) {
      warn(start, "ESC at the end of the input, skipped");
      return;
    }
    uint8_t c = b_[pos_++];
    switch (c) {
      case '@':
        // The head position and the dots of the page are kept.
        spacing_ = kDefaultSpacing;
        reset_tabs();
        return;
      case '0':
        spacing_ = kUnitsY / 8;
        return;
      case '1':
        spacing_ = 7 * kPinPitch;
        return;
      case '2':
        spacing_ = kDefaultSpacing;
        return;
      case '3':
        // The byte counts 1/216 inch, already the y unit; ESC "A" counts 1/72 inch, three units
        // each.
        if (take(start, 1, "ESC \"3\"")) spacing_ = b_[pos_++];
        return;
      case 'A':
        if (take(start, 1, "ESC \"A\"")) spacing_ = b_[pos_++] * kPinPitch;
        return;
      case 'J':
        // A single feed that leaves spacing_ unchanged. ESC "j" goes back up, where feed() stops
        // at the top edge of the paper.
        if (take(start, 1, "ESC \"J\"")) feed(b_[pos_++]);
        return;
      case 'j':
        if (take(start, 1, "ESC \"j\"")) feed(-b_[pos_++]);
        return;
      case 'C':  // page length in lines, or 0 and inches: the viewer keeps 11-inch pages
        if (take(start, 1, "ESC \"C\"") && b_[pos_++] == 0 && take(start, 1, "ESC \"C\""))
          ++pos_;
        return;
      case '$':
        if (take(start, 2, "ESC \"$\"")) {
          pos_ += 2;
          // Counted in 1/60 inch from column 1: 60 gives 720 units, one inch.
          x_ = std::min(kLineWidth, static_cast<int>(column_count()) * (kUnitsX / 60));
        }
        return;
      case '\\':
        if (take(start, 2, "ESC \"\\\"")) {
          pos_ += 2;
          // A signed count of 1/120 inch: 0xC4 0xFF is -60, which moves the head 360 units left,
          // though not past column 1.
          int move = static_cast<int16_t>(column_count()) * (kUnitsX / 120);
          x_ = std::clamp(x_ + move, 0, kLineWidth);
        }
        return;
      case 'D':
      case 'B':
        set_tabs(start, c);
        return;
      case 'K':
      case 'L':
      case 'Y':
      case 'Z': {
        static constexpr int kDensity[] = {kUnitsX / 60, kUnitsX / 120, kUnitsX / 120,
                                           kUnitsX / 240};
        int step = kDensity[c == 'K' ? 0 : c == 'L' ? 1 : c == 'Y' ? 2 : 3];
        if (take(start, 2, command_name(c).c_str())) {
          pos_ += 2;
          bit_image(start, step, column_count(), 1);
        }
        return;
      }
      case '*':
      case '^': {
        if (!take(start, 3, command_name(c).c_str())) return;
        uint8_t m = b_[pos_];
        // Steps past m and the count, so that column_count() sees the two bytes after m.
        pos_ += 3;
        size_t count = column_count();
        int step = 0;
        if (c == '*' && m < std::size(kStarDensity)) step = kStarDensity[m];
        if (c == '^' && m < 2) step = kStarDensity[m];
        if (step == 0) {
          warn(start, command_name(c) + " with unknown density " + std::to_string(m) +
                          ", its data skipped");
          // The count is known even when the density is not, so the data can be stepped over
          // instead of printing as text.
          pos_ += std::min(count * (c == '^' ? 2 : 1), n_ - pos_);
          return;
        }
        bit_image(start, step, count, c == '^' ? 2 : 1);
        return;
      }
      default:
        break;
    }
    for (const Ignored& i : kIgnored)
      if (i.command == c) {
        if (take(start, i.params, command_name(c).c_str())) pos_ += i.params;
        return;
      }
    warn(start, "unknown control sequence " + command_name(c) + ", skipped");
  }

  // ESC "D" sets the tab stops (a list ending with 0); ESC "B" the vertical ones, which the
  // viewer does not use.
  void set_tabs(size_t start, uint8_t c) {
    std::vector<int> stops;
    int last = 0;
    while (pos_ < n_ && b_[pos_] != 0) {
      int t = b_[pos_++];
      // Keeps the list ascending, as tab() takes the first larger stop: 10, 5, 20 becomes 10, 20.
      if (t > last) stops.push_back(t);
      last = std::max(last, t);
    }
    if (pos_ >= n_) {
      warn(start, std::string("truncated ") + command_name(c) + ", skipped");
      return;
    }
    ++pos_;  // the 0 that ends the list
    // The stops change only once the closing 0 was seen, so a truncated list keeps the old ones.
    // An empty list removes them all.
    if (c == 'D') tabs_ = stops;
  }

  void step() {
    size_t at = pos_;
    uint8_t c = b_[pos_++];
    switch (c) {
      case kCr:
        x_ = 0;
        return;
      case kLf:
      case kVt:
        feed(spacing_);
        return;
      case kFf:
        new_page();
        return;
      case kBs:
        x_ = std::max(0, x_ - kCharWidth);
        return;
      case kHt:
        tab();
        return;
      case kEsc:
        escape(at);
        return;
      case kNul:
      case kBel:
      case kSo:
      case kSi:
      case kDc1:
      case kDc2:
      case kDc3:
      case kDc4:
      case kCan:
      case kDel:
        return;  // no mark on the paper
      default:
        break;
    }
    if (c < 0x20) {
      warn(at, "unknown control code " + hex(c) + ", skipped");
      return;
    }
    // Bytes from 0x20 up except DEL arrive here, 0x80 to 0xFF included, and each takes one
    // character cell.
    put_char(c, at);
  }

  const uint8_t* b_;
  size_t n_;
  size_t pos_ = 0;
  Printout out_;
  PrintedPage page_;
  int x_ = 0;            // from column 1, in x units
  int y_ = kTopOfForm;   // the top pin, in y units
  int spacing_ = kDefaultSpacing;
  std::vector<int> tabs_;  // in characters, ascending
  size_t dropped_warnings_ = 0;
};

}  // namespace

Printout interpret_printout(const uint8_t* bytes, size_t n) { return Printer(bytes, n).run(); }

}  // namespace vexa
