/*
 * Turns shell and calculator state into plain values a host can use: legends and characters as
 * UTF-8, key centres as screen coordinates, flags as booleans, memory as a copy. The queries read
 * the state of the moment, so answers taken before and after a key can differ. A save brings the
 * image up to date, compares it with the file, writes if needed and reads the file back to judge
 * the result. A run ends by an exception that carries the status.
 */
#include "shell/host_view.h"

#include <cstring>

#include "core/access/image.h"
#include "core/access/key_wait.h"
#include "core/base/chars.h"
#include "core/base/flags.h"
#include "core/base/hook.h"
#include "pc/pc.h"
#include "shell/exit_request.h"
#include "shell/face_font.h"
#include "shell/key_map.h"
#include "shell/key_table.h"
#include "shell/memory_file.h"
#include "shell/paste.h"
#include "shell/pc_screen.h"
#include "shell/shell_state.h"

namespace vexa::host_view {
namespace {
constexpr const char* kUnknownChar = "\u00B7";
// The header repeats these sizes as plain numbers; the asserts stop the build when they drift from
// the core's and the key table's. lcd_pixel also relies on eight pixels to a byte.
static_assert(kLcdWidth == kLcdRowBytes * 8 && kLcdHeight == kLcdRows);
static_assert(kFaceColumns == kGridCols && kFaceGridKeys == kGridKeys);

// The display face draws this label on the first button in place of the table's legend, so the
// reported legend must match it.
constexpr const char* kDisplayViewButton = "CALC";
constexpr uint8_t kSecondBit = bit_of(flags::kSecond);
constexpr uint8_t kAlphaBit = bit_of(flags::kAlpha);
constexpr uint8_t kAlphaLockBit = bit_of(flags::kAlphaLock);

// The face font's characters beyond ASCII as UTF-8.
struct FaceChar {
  char face;
  const char* utf8;
};
constexpr FaceChar kFaceChars[] = {
    {kFaceInverse, "\u207B\u00B9"}, {kFaceSquare, "\u00B2"}, {kFacePi, "\u03C0"},
    {kFaceRoot, "\u221A"},          {kFaceTheta, "\u03B8"},  {kFaceDivide, "\u00F7"},
    {kFaceTimes, "\u00D7"},         {kFaceMinus, "\u2212"},  {kFaceNegative, "\u207B"},
    {kFaceStore, "\u25B8"},         {kFaceSuperX, "\u02E3"},
};

// The arrow keys carry pictures, not legends, on the face.
struct ArrowLegend {
  int position;
  const char* utf8;
};
constexpr ArrowLegend kArrowLegends[] = {
    {kKeyPosLeft, "\u25C4"}, {kKeyPosUp, "\u25B2"}, {kKeyPosDown, "\u25BC"}, {kKeyPosRight, "\u25BA"}};

// The face codes from 0x80 up are not valid UTF-8 on their own, so they have to be replaced; other
// characters pass through unchanged.
std::string face_text_utf8(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    const char* special = nullptr;
    for (const FaceChar& f : kFaceChars)
      if (f.face == *p) special = f.utf8;
    if (special)
      out += special;
    else
      out += *p;
  }
  return out;
}

// The button's override is tested first, because the table lookup at the end would give the legend
// drawn in the calculator view.
std::string legend_of(View view, int pos) {
  if (view == View::kDisplay && pos == kKeyPosDisplay) return kDisplayViewButton;
  for (const ArrowLegend& a : kArrowLegends)
    if (a.position == pos) return a.utf8;
  return face_text_utf8(kKeyTable[pos].legend);
}

}  // namespace

// The switch has no default, so a compiler can warn when a View is added without a case here.
ShownView shown_view() {
  switch (g_shell.current_view) {
    case View::kCalculator: return ShownView::kCalculator;
    case View::kDisplay: return ShownView::kDisplay;
    case View::kNone: break;
  }
  return ShownView::kNone;
}

std::vector<FaceKey> face_keys() {
  std::vector<FaceKey> keys;
  const View view = g_shell.current_view;
  for (int pos = 0; pos < kKeyPositions; ++pos) {
    int x0, y0, x1, y1;
    if (!key_rectangle(view, pos, &x0, &y0, &x1, &y1)) continue;
    // The centre rounds down: the display view's ENTER, 224..263 by 13..19, gives (243, 16), well
    // within its click region.
    keys.push_back({pos, legend_of(view, pos), face_text_utf8(kKeyTable[pos].second_legend),
                    face_text_utf8(kKeyTable[pos].alpha_legend), (x0 + x1) / 2, (y0 + y1) / 2});
  }
  return keys;
}

int key_highlight() { return g_shell.key_highlight; }

Indicators indicators() {
  // During a key wait the key service works on its copy of the shift flags.
  const uint8_t shift = g_shell.core_running ? key_flag_bytes().shift : g_shell.shift_flags_copy;
  Indicators i;
  i.second = shift & kSecondBit;
  i.alpha = shift & kAlphaBit;
  i.alpha_lock = shift & kAlphaLockBit;
  i.insert = insert_mode();
  i.busy = calculator_busy();
  return i;
}

bool reverse_video() { return g_shell.reverse_video; }

// On false, x and y keep their old values. The kNoKey test comes first so that key_rectangle is
// not asked about a missing key.
bool face_key_centre(const std::string& name, int* x, int* y) {
  View view = g_shell.current_view;
  int pos = key_position_by_name(name.c_str(), view);
  int x0, y0, x1, y1;
  if (pos == kNoKey || !key_rectangle(view, pos, &x0, &y0, &x1, &y1)) return false;
  *x = (x0 + x1) / 2;
  *y = (y0 + y1) / 2;
  return true;
}

bool typing_paste() { return paste_running(); }

std::vector<uint8_t> ram_image() {
  const ImageBytes bytes = image();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The highest bit of a byte is its leftmost pixel: x = 10, y = 2 reads byte 2 * 12 + 1 = 25 with
// mask 0x20. The caller keeps x in 0..95 and y in 0..63.
bool lcd_pixel(int x, int y) { return lcd_bytes()[y * kLcdRowBytes + x / 8] & (0x80 >> (x % 8)); }

// The codes whose printed form is fixed for scripts come first; the character set's own
// Unicode table gives the rest.
std::string calculator_char_utf8(uint8_t code) {
  if (code == ch::kBlank) return " ";
  if (code == ch::kNegative) return "-";
  if (code == ch::kPoint) return ".";
  if (code >= ch::kDigit0 && code <= ch::kDigit0 + 9) return std::string(1, static_cast<char>('0' + code - ch::kDigit0));
  if (code == ch::kExponentMark) return "E";
  const char* text = char_text(code);
  // An empty text would drop a cell and shift the rest of its row in text_shadow_lines, so a dot
  // takes its place.
  return *text ? text : kUnknownChar;
}

std::string text_shadow_lines(const uint8_t* shadow) {
  std::string out;
  for (int r = 0; r < kTextRows; ++r) {
    for (int c = 0; c < kTextCols; ++c) out += calculator_char_utf8(shadow[r * kTextCols + c]);
    out += '\n';
  }
  return out;
}

std::string calculator_text() { return text_shadow_lines(text_shadow().data()); }

// The qualification is needed: a bare exit_requested() would find this function and call itself
// without end.
bool exit_requested() { return vexa::exit_requested(); }

namespace {
// The memory file on disk holds exactly the buffer the save wrote.
bool memory_file_is_saved() {
  pc::Pc& pc = pc::the_pc();
  const int handle = pc.file_open_read(memory_file_name().c_str());
  if (handle < 0) return false;
  // One byte more than a memory file, so a longer file reads as kMemoryFileSize + 1 bytes and
  // fails the size test instead of matching on its first part.
  static uint8_t on_disk[kMemoryFileSize + 1];
  const int n = pc.file_read(handle, on_disk, sizeof on_disk);
  pc.file_close(handle);
  return n == kMemoryFileSize && std::memcmp(on_disk, g_memory_file, kMemoryFileSize) == 0;
}
}  // namespace

SaveResult save_memory() {
  copy_core_to_image();
  // A file that was found but not loaded is not accepted as unchanged, even with equal contents;
  // it goes through save_memory_file, which is told of it by the flag.
  if (!g_shell.memory_file_not_loaded && memory_file_is_saved()) return SaveResult::kUnchanged;
  save_memory_file(g_shell.memory_file_not_loaded);
  // The read-back decides the result. On failure memory_file_not_loaded stays as it was, so a
  // later attempt treats the old file in the same way.
  if (!memory_file_is_saved()) return SaveResult::kFailed;
  // The file found at start-up is a backup now; the next save simply replaces this one.
  g_shell.memory_file_not_loaded = false;
  return SaveResult::kSaved;
}

bool keep_memory_as_backup() {
  // With no file there is nothing to keep, and the short circuit reports success without trying a
  // backup.
  return !pc::the_pc().file_exists(memory_file_name().c_str()) || keep_memory_file_as_backup();
}

// Throwing lets destructors run on the way up; a catch-all in between that does not rethrow would
// keep the run going.
void end_run(int status) { throw ShutdownRequest{status}; }

}  // namespace vexa::host_view
