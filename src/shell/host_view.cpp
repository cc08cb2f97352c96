#include "shell/host_view.h"

#include "core/access/image.h"
#include "core/base/chars.h"
#include "core/base/hook.h"
#include "shell/key_map.h"
#include "shell/screen.h"
#include "shell/shell_state.h"

namespace vexa::host_view {
namespace {
constexpr const char* kUnknownChar = "\u00B7";
static_assert(kLcdWidth == kLcdRowBytes * 8 && kLcdHeight == kLcdRows);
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

std::vector<uint8_t> ram_image() {
  const ImageBytes bytes = image();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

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

void end_run(int status) { throw ShutdownRequest{status}; }

}  // namespace vexa::host_view
