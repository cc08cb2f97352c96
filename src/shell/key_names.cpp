// Key names of the headless key script.
#include <cstring>

#include "shell/key_map.h"
#include "shell/key_table.h"

namespace vexa {

namespace {
// In the display view the DISPLAY button goes by this name only; "DISPLAY" itself finds nothing
// there.
constexpr const char* kDisplayViewButtonName = "CALC";

bool shown_in_display_view(int pos) {
  return is_arrow_position(pos) || pos == kKeyPosEnter || pos >= kKeyPosDisplay;
}
}  // namespace

// Matches the whole name, case included, against the table in position order. A key that the
// display view hides gives kNoKey, just as an unknown name does.
int key_position_by_name(const char* name, View view) {
  if (name == nullptr) return kNoKey;
  const bool display = view == View::kDisplay;
  if (display && std::strcmp(name, kDisplayViewButtonName) == 0) return kKeyPosDisplay;
  for (int pos = 0; pos < kKeyPositions; ++pos) {
    if (std::strcmp(name, kKeyTable[pos].script_name) != 0) continue;
    if (!display) return pos;
    if (pos == kKeyPosDisplay || !shown_in_display_view(pos)) return kNoKey;
    return pos;
  }
  return kNoKey;
}

}  // namespace vexa
