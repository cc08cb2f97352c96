#include "shell/host_view.h"

#include <cstring>

#include "core/base/hook.h"
#include "core/display/charset.h"
#include "core/memory/ram.h"
#include "pc/pc.h"
#include "shell/key_map.h"
#include "shell/memory_file.h"
#include "shell/screen.h"
#include "shell/shell_state.h"

namespace vexa::host_view {
namespace {
constexpr const char* kUnknownChar = "\u00B7";
static_assert(kLcdWidth == ram::kLcdRowBytes * 8 && kLcdHeight == ram::kLcdRows);
}  // namespace

bool face_key_centre(const std::string& name, int* x, int* y) {
  View view = g_shell.current_view;
  int pos = key_position_by_name(name.c_str(), view);
  int x0, y0, x1, y1;
  if (pos == kNoKey || !key_rectangle(view, pos, &x0, &y0, &x1, &y1)) return false;
  *x = (x0 + x1) / 2;
  *y = (y0 + y1) / 2;
  return true;
}

std::vector<uint8_t> ram_image() { return std::vector<uint8_t>(g_ram, g_ram + ram::kImageSize); }

bool lcd_pixel(int x, int y) {
  return ram_byte(ram::kLcd + y * ram::kLcdRowBytes + x / 8) & (0x80 >> (x % 8));
}

// The codes whose printed form is fixed for scripts come first; the character set's own
// Unicode table gives the rest.
std::string calculator_char_utf8(uint8_t code) {
  if (code == ch::kBlank) return " ";
  if (code == ch::kNegative) return "-";
  if (code == ch::kPoint) return ".";
  if (code >= ch::kDigit0 && code <= ch::kDigit0 + 9) return std::string(1, static_cast<char>('0' + code - ch::kDigit0));
  if (code == ch::kExponentMark) return "E";
  const char* text = char_utf8(code);
  return *text ? text : kUnknownChar;
}

std::string text_shadow_lines(const uint8_t* shadow) {
  std::string out;
  for (int r = 0; r < ram::kTextRows; ++r) {
    for (int c = 0; c < ram::kTextCols; ++c) out += calculator_char_utf8(shadow[r * ram::kTextCols + c]);
    out += '\n';
  }
  return out;
}

std::string calculator_text() { return text_shadow_lines(ram_ptr(ram::kTextShadow)); }

namespace {
// The memory file on disk holds exactly the buffer the save wrote.
bool memory_file_is_saved() {
  pc::Pc& pc = pc::the_pc();
  const int handle = pc.file_open_read(memory_file_name().c_str());
  if (handle < 0) return false;
  static uint8_t on_disk[kMemoryFileSize + 1];
  const int n = pc.file_read(handle, on_disk, sizeof on_disk);
  pc.file_close(handle);
  return n == kMemoryFileSize && std::memcmp(on_disk, g_memory_file, kMemoryFileSize) == 0;
}
}  // namespace

SaveResult save_memory() {
  copy_core_to_image();
  if (!g_shell.memory_file_not_loaded && memory_file_is_saved()) return SaveResult::kUnchanged;
  save_memory_file(g_shell.memory_file_not_loaded);
  if (!memory_file_is_saved()) return SaveResult::kFailed;
  // The file found at start-up is a backup now; the next save simply replaces this one.
  g_shell.memory_file_not_loaded = false;
  return SaveResult::kSaved;
}

bool keep_memory_as_backup() {
  return !pc::the_pc().file_exists(memory_file_name().c_str()) || keep_memory_file_as_backup();
}

void end_run(int status) { throw ShutdownRequest{status}; }

}  // namespace vexa::host_view
