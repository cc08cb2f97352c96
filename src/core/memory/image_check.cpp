#include "core/memory/image_check.h"

#include "core/memory/ram_map.h"

namespace vexa {
namespace {

constexpr int kLastContext = 11;
constexpr int kCursorRowBelow = 8;   // cursor rows 0-7, 8 below the screen
constexpr uint8_t kCursorRowAbove = 0xFF;
constexpr uint8_t kLastGlyph = 0x85;
constexpr uint8_t kFirstToken = 0x07;
constexpr uint8_t kLastToken = 0xEC;
constexpr int kLastEntryMax = ram::kEntryLineSize - 1;
constexpr uint8_t kDecimalsFloat = 0xFF;
constexpr uint8_t kMaxFixDecimals = 9;
constexpr uint8_t kNotationNormal = 0, kNotationSci = 1, kNotationEng = 3;
constexpr uint8_t kLastStatModel = 3;
constexpr int kMaxStatPoints = ram::kProgramAreaSize / ram::kStatPointSize;
constexpr int kRealExponentBias = 0x80;
constexpr int kRealDigits = 13;
constexpr uint8_t kSignAndTagMask = 0x0F;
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

// Token bytes, except inside the line editor's gap (the edit cursor up to the gap end),
// which holds no text while a program or function is being edited.
bool tokens_valid(const Image& m, int from, int to) {
  int gap_start = m.word(ram::kEditCursor), gap_end = m.word(ram::kEditGapEnd);
  for (int off = from; off < to; ++off) {
    if (off >= gap_start && off < gap_end) continue;
    if (m.byte(off) < kFirstToken || m.byte(off) > kLastToken) return false;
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

// A real that holds a non-negative integer no larger than `max`; -1 otherwise.
int small_integer(const Image& m, int off, int max) {
  int exponent = m.byte(off) - kRealExponentBias;
  if ((m.byte(off + 7) & kSignAndTagMask) != 0) return -1;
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

bool programs_valid(const Image& m) {
  int points = small_integer(m, ram::kDimX, kMaxStatPoints);
  if (points < 0) return false;
  int stats_bottom = ram::kProgramAreaEnd - ram::kStatPointSize * points;
  if (!offsets_in_order(m, ram::kProgramOffsets, ram::kProgramSlots + 1, ram::kProgramArea,
                        stats_bottom))
    return false;
  return tokens_valid(m, ram::kProgramArea, m.word(ram::kProgramEndWord)) &&
         tokens_valid(m, ram::kProgramNames, ram::kProgramNames + ram::kProgramSlots * ram::kProgramNameSize);
}

bool functions_valid(const Image& m) {
  if (!offsets_in_order(m, ram::kFunctionOffsets, ram::kFunctionCount + 1, ram::kFunctionArea,
                        ram::kFunctionAreaEnd))
    return false;
  return tokens_valid(m, ram::kFunctionArea, m.word(ram::kFunctionEndWord));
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
  if (m.byte(ram::kLastEntry) > kLastEntryMax || m.byte(ram::kInputEntryLength) > kLastEntryMax)
    return false;
  if (m.byte(ram::kProgramNesting) > ram::kMaxProgramNesting) return false;
  // The open menu's submenu copy is addressed through a pointer word.
  int copy = m.word(ram::kMenuSubmenuCopy);
  if (copy != 0 && (copy < ram::kMenuCopies || copy + ram::kMenuCopySize > ram::kResultArea))
    return false;
  if (m.byte(ram::kMenuSubmenuCount) > kMenuMaxSubmenus || m.byte(ram::kMenuSubmenu) >= kMenuMaxSubmenus)
    return false;
  return true;
}

bool edit_pointers_valid(const Image& m) {
  const int edit[] = {ram::kEditStart, ram::kEditCursor, ram::kEditGapEnd, ram::kEditEnd};
  const int home[] = {ram::kHomeSavedEdit, ram::kHomeSavedEdit + 2, ram::kHomeSavedEdit + 4,
                      ram::kHomeSavedEdit + 6};
  const int parse_ptrs[] = {ram::kParseStart, ram::kParsePtr, ram::kParseEnd};
  return pointers_ordered(m, edit, 4) && pointers_ordered(m, home, 4) &&
         pointers_ordered(m, parse_ptrs, 3);
}

}  // namespace

bool image_is_sound(const uint8_t* image) {
  Image m(image);
  for (int k = 0; k < ram::kMatrixCount; ++k)
    if (!matrix_dims_valid(m, ram::matrix_record(k), false)) return false;
  return matrix_dims_valid(m, ram::kAns, true) && settings_valid(m) && programs_valid(m) &&
         functions_valid(m) && screens_valid(m) && edit_pointers_valid(m);
}

}  // namespace vexa
