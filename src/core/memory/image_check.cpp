#include "core/memory/image_check.h"

#include "core/base/contexts.h"
#include "core/base/tokens.h"
#include "core/memory/ram_map.h"

namespace vexa {
namespace {

constexpr int kLastContext = ctx::kCount - 1;
constexpr uint8_t kMenuContext = ctx::kMenu;
constexpr int kCursorRowBelow = 8;   // cursor rows 0-7, 8 below the screen
constexpr uint8_t kCursorRowAbove = 0xFF;
constexpr uint8_t kLastGlyph = 0x85;
constexpr int kLastEntryMax = ram::kEntryLineSize - 1;
constexpr uint8_t kDecimalsFloat = 0xFF;
constexpr uint8_t kMaxFixDecimals = 9;
constexpr uint8_t kNotationNormal = 0, kNotationSci = 1, kNotationEng = 3;
constexpr uint8_t kLastStatModel = 3;
constexpr int kMaxStatPoints = ram::kProgramAreaSize / ram::kStatPointSize;
constexpr int kRealExponentBias = 0x80;
constexpr int kRealDigits = 13;
constexpr int kWorkValueDigits = 16;
constexpr int kMaxXres = 8;
constexpr int kMenuMaxSubmenus = (ram::kResultArea - ram::kMenuCopies) / ram::kMenuCopySize;
constexpr int kHomeSavedCursor = ram::kHomeSavedShadow + ram::kTextRows * ram::kTextCols;

class Image {
 public:
  explicit Image(const uint8_t* bytes) : b_(bytes) {}
  int byte(int off) const { return b_[off]; }
  int word(int off) const { return b_[off] | b_[off + 1] << 8; }

 private:
  const uint8_t* b_;
};

// Packed offset tables: the first entry at the area start, entries in order, the last one
// no further than `limit`.
bool offsets_in_order(const Image& m, int table, int entries, int start, int limit) {
  if (m.word(table) != start) return false;
  for (int i = 1; i < entries; ++i)
    if (m.word(table + 2 * i) < m.word(table + 2 * (i - 1))) return false;
  return m.word(table + 2 * (entries - 1)) <= limit;
}

// The line editor's gap while a program or function is open in it: bytes that hold no text.
struct Gap {
  int from = 0, to = 0;
};

// Token bytes, except inside `gap`.
bool tokens_valid(const Image& m, int from, int to, Gap gap = {}) {
  for (int off = from; off < to; ++off) {
    if (off >= gap.from && off < gap.to) continue;
    if (!tok::is_token(static_cast<uint8_t>(m.byte(off)))) return false;
  }
  return true;
}

bool cursor_valid(const Image& m, int row_off) {
  int row = m.byte(row_off), col = m.byte(row_off + 1);
  return (row <= kCursorRowBelow || row == kCursorRowAbove) && col < ram::kTextCols;
}

bool glyphs_valid(const Image& m, int from, int count) {
  for (int i = 0; i < count; ++i)
    if (m.byte(from + i) > kLastGlyph) return false;
  return true;
}

// A real that holds a non-negative integer no larger than `max`; -1 otherwise. Tag bits
// other than the sign (read by a graph, undefined) say nothing about the value.
int small_integer(const Image& m, int off, int max) {
  int exponent = m.byte(off) - kRealExponentBias;
  if ((m.byte(off + ram::kRealSize - 1) & ram::kTagSign) != 0) return -1;
  int digits[kRealDigits];
  for (int i = 0; i < kRealDigits; ++i) {
    int b = m.byte(off + 1 + i / 2);
    digits[i] = (i % 2 == 0) ? b >> 4 : b & 0x0F;
    if (digits[i] > 9) return -1;
  }
  if (digits[0] == 0) {
    for (int d : digits)
      if (d != 0) return -1;
    return exponent == 0 ? 0 : -1;
  }
  if (exponent < 0 || exponent >= kRealDigits) return -1;
  int value = 0;
  for (int i = 0; i < kRealDigits; ++i) {
    if (i > exponent) {
      if (digits[i] != 0) return -1;
    } else {
      value = value * 10 + digits[i];
      if (value > max) return -1;
    }
  }
  return value;
}

// Every digit nibble of a stored real (digits 1-13) or of a 10-byte work value (digits 1-16)
// is decimal: arithmetic and display index their tables with digits.
// Two digits a byte, the first in the high nibble; an odd count leaves the last low nibble out.
bool digits_decimal(const Image& m, int off, int digits) {
  for (int i = 0; i < digits; i += 2) {
    int b = m.byte(off + 1 + i / 2);
    if (b >> 4 > 9 || (i + 1 < digits && (b & 0x0F) > 9)) return false;
  }
  return true;
}

bool reals_decimal(const Image& m, int first, int count) {
  for (int k = 0; k < count; ++k)
    if (!digits_decimal(m, first + ram::kRealSize * k, kRealDigits)) return false;
  return true;
}

// The elements inside a record's dimensions; those outside are never read (a matrix that grows
// gets zeros) and may hold what a stored result brought from the work area.
bool matrix_elements_decimal(const Image& m, int record) {
  for (int r = 1; r <= m.byte(record + ram::kMatrixRows); ++r)
    for (int c = 1; c <= m.byte(record + ram::kMatrixCols); ++c)
      if (!digits_decimal(m, ram::matrix_element(record, r, c), kRealDigits)) return false;
  return true;
}

// One item table of the line editor: its first word, the index of its end entry, its area.
struct ItemArea {
  int table;
  int last;
  int area_start;
  int area_end;  // exclusive
};
constexpr ItemArea kFunctionItems{ram::kFunctionOffsets, ram::kFunctionCount, ram::kFunctionArea,
                                  ram::kFunctionAreaEnd};
constexpr ItemArea kProgramItems{ram::kProgramOffsets, ram::kProgramSlots, ram::kProgramArea,
                                 ram::kProgramAreaEnd};

// A descriptor that spans text inside a program or function area is an open item, and opening
// left a fixed shape: the item bytes name the item and its table entry, the descriptor spans
// exactly that item's text, and the texts after it were moved to the area's top. A descriptor
// reaching into such an area from outside is never left by the editor. An empty descriptor
// (what closing leaves) holds nothing. On success *gap is the open item's gap.
bool open_item_valid(const Image& m, const ItemArea& a, int top, Gap* gap) {
  int start = m.word(ram::kEditStart), end = m.word(ram::kEditEnd);
  if (start == end || end <= a.area_start || start >= a.area_end) return true;
  if (start < a.area_start || end > top) return false;
  int n = m.byte(ram::kEditItem);
  auto entry = [&](int i) { return m.word(a.table + 2 * i); };
  if (n >= a.last || m.word(ram::kEditItem + 1) != a.table + 2 * n) return false;
  if (entry(n) != start || entry(n + 1) != end || entry(a.last) != top) return false;
  *gap = {m.word(ram::kEditCursor), m.word(ram::kEditGapEnd)};
  return true;
}

bool matrix_dims_valid(const Image& m, int record, bool real_allowed) {
  int rows = m.byte(record + ram::kMatrixRows), cols = m.byte(record + ram::kMatrixCols);
  if (real_allowed && rows == 0) return true;
  return rows >= 1 && rows <= ram::kMatrixMaxDim && cols >= 1 && cols <= ram::kMatrixMaxDim;
}

// A set of pointers that are either all zero (never used) or ordered inside the image.
bool pointers_ordered(const Image& m, const int* words, int count) {
  bool all_zero = true;
  for (int i = 0; i < count; ++i) all_zero = all_zero && m.word(words[i]) == 0;
  if (all_zero) return true;
  for (int i = 0; i < count; ++i) {
    if (m.word(words[i]) > ram::kImageSize) return false;
    if (i > 0 && m.word(words[i]) < m.word(words[i - 1])) return false;
  }
  return true;
}

bool settings_valid(const Image& m) {
  int decimals = m.byte(ram::kDecimals), notation = m.byte(ram::kNotation);
  return (decimals <= kMaxFixDecimals || decimals == kDecimalsFloat) &&
         (notation == kNotationNormal || notation == kNotationSci || notation == kNotationEng) &&
         m.byte(ram::kStatModel) <= kLastStatModel;
}

// Dim{x}, or -1 when it is not a possible number of points.
int stat_points(const Image& m) { return small_integer(m, ram::kDimX, kMaxStatPoints); }

bool programs_valid(const Image& m) {
  int points = stat_points(m);
  if (points < 0) return false;
  int stats_bottom = ram::kProgramAreaEnd - ram::kStatPointSize * points;
  if (!offsets_in_order(m, ram::kProgramOffsets, ram::kProgramSlots + 1, ram::kProgramArea,
                        stats_bottom))
    return false;
  // While a program is open the area's top word limits it; otherwise the word is work space.
  int top = m.word(ram::kProgramAreaTop);
  if (top < ram::kProgramArea || top > stats_bottom) top = ram::kProgramArea;
  Gap gap;
  if (!open_item_valid(m, kProgramItems, top, &gap)) return false;
  return tokens_valid(m, ram::kProgramArea, m.word(ram::kProgramEndWord), gap) &&
         tokens_valid(m, ram::kProgramNames, ram::kProgramNames + ram::kProgramSlots * ram::kProgramNameSize);
}

bool functions_valid(const Image& m) {
  if (!offsets_in_order(m, ram::kFunctionOffsets, ram::kFunctionCount + 1, ram::kFunctionArea,
                        ram::kFunctionAreaEnd))
    return false;
  Gap gap;
  if (!open_item_valid(m, kFunctionItems, ram::kFunctionAreaEnd, &gap)) return false;
  return tokens_valid(m, ram::kFunctionArea, m.word(ram::kFunctionEndWord), gap);
}

bool reals_valid(const Image& m) {
  constexpr int kGraphScales = (ram::kLastGraphXScale - ram::kPixelScaleX) / ram::kRealSize + 1;
  if (!reals_decimal(m, ram::kPixelScaleX4, 2) || !reals_decimal(m, ram::kRangeVars, ram::kRangeVarCount) ||
      !reals_decimal(m, ram::kPixelScaleX, kGraphScales) ||
      !digits_decimal(m, ram::kLastGraphXSpan, kWorkValueDigits) ||
      !reals_decimal(m, ram::kLetterVars, ram::kLetterVarCount) ||
      !reals_decimal(m, ram::kStatResults, ram::kStatResultCount) || !reals_decimal(m, ram::kRandSeed1, 2))
    return false;
  // Xres is the plotting step in pixels.
  if (small_integer(m, ram::kXres, kMaxXres) < 1) return false;
  for (int k = 0; k < ram::kMatrixCount; ++k)
    if (!matrix_elements_decimal(m, ram::matrix_record(k))) return false;
  if (m.byte(ram::kAns + ram::kMatrixRows) == 0 ? !reals_decimal(m, ram::kAnsReal, 1)
                                                : !matrix_elements_decimal(m, ram::kAns))
    return false;
  for (int i = 1; i <= stat_points(m); ++i)
    if (!reals_decimal(m, ram::stat_point_x(i), 2)) return false;
  return true;
}

bool screens_valid(const Image& m) {
  if (m.byte(ram::kContext) > kLastContext || m.byte(ram::kPrevContext) > kLastContext) return false;
  if (!cursor_valid(m, ram::kCursorRow) || !cursor_valid(m, ram::kOverlaySavedCursor) ||
      !cursor_valid(m, kHomeSavedCursor))
    return false;
  if (!glyphs_valid(m, ram::kTextShadow, ram::kTextRows * ram::kTextCols) ||
      !glyphs_valid(m, ram::kHomeSavedShadow, ram::kTextRows * ram::kTextCols) ||
      !glyphs_valid(m, ram::kCharUnderCursor, 1))
    return false;
  if (m.byte(ram::kInputEntryLength) > kLastEntryMax) return false;
  if (m.byte(ram::kProgramNesting) > ram::kMaxProgramNesting) return false;
  // The menu state means something only while a menu is open: a closed menu leaves its bytes
  // to the histogram's work values that share them. The open menu's submenu copy is addressed
  // through a pointer word.
  if (m.byte(ram::kContext) != kMenuContext) return true;
  int copy = m.word(ram::kMenuSubmenuCopy);
  if (copy != 0 && (copy < ram::kMenuCopies || copy + ram::kMenuCopySize > ram::kResultArea))
    return false;
  if (m.byte(ram::kMenuSubmenuCount) > kMenuMaxSubmenus || m.byte(ram::kMenuSubmenu) >= kMenuMaxSubmenus)
    return false;
  return true;
}

// ENTRY (2nd ENTER) puts the last entry into the entry line, a Y= function or a program, so
// it must be tokens too.
bool last_entry_valid(const Image& m) {
  int length = m.byte(ram::kLastEntry);
  return length <= kLastEntryMax && tokens_valid(m, ram::kLastEntry + 1, ram::kLastEntry + 1 + length);
}

bool edit_pointers_valid(const Image& m) {
  const int edit[] = {ram::kEditStart, ram::kEditCursor, ram::kEditGapEnd, ram::kEditEnd};
  const int home[] = {ram::kHomeSavedEdit, ram::kHomeSavedEdit + 2, ram::kHomeSavedEdit + 4,
                      ram::kHomeSavedEdit + 6};
  return pointers_ordered(m, edit, 4) && pointers_ordered(m, home, 4);
}

// The parse state as every end of an evaluation leaves it (see forget_parse_position): three
// offsets inside the image. A zero parse pointer means no evaluation and no error position,
// and the bounds beside it mean nothing; with a non-zero one the start is not after the end.
// Outside an evaluation the pointer is only compared with areas and bounds (go-to), never read
// through, so its place inside the bounds is not required.
bool parse_state_valid(const Image& m) {
  int start = m.word(ram::kParseStart), ptr = m.word(ram::kParsePtr), end = m.word(ram::kParseEnd);
  if (start > ram::kImageSize || ptr > ram::kImageSize || end > ram::kImageSize) return false;
  return ptr == 0 || start <= end;
}

}  // namespace

const char* image_fault(const uint8_t* image) {
  Image m(image);
  for (int k = 0; k < ram::kMatrixCount; ++k)
    if (!matrix_dims_valid(m, ram::matrix_record(k), false)) return "matrix dimensions";
  if (!matrix_dims_valid(m, ram::kAns, true)) return "Ans dimensions";
  if (!settings_valid(m)) return "settings";
  if (!edit_pointers_valid(m)) return "edit pointers";
  if (!programs_valid(m)) return "programs";
  if (!functions_valid(m)) return "functions";
  if (!screens_valid(m)) return "screens";
  if (!last_entry_valid(m)) return "last entry";
  if (!parse_state_valid(m)) return "parse pointers";
  if (!reals_valid(m)) return "stored reals";
  return nullptr;
}

bool image_is_sound(const uint8_t* image) { return image_fault(image) == nullptr; }

}  // namespace vexa
