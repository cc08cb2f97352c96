/*
 * Handles single keys for text editing and for moving between fields, returning true once a key is
 * used and false, with nothing changed, for other keys.
 */
#include "core/screens/editor_keys.h"

#include "core/base/key_codes.h"
#include "core/display/line_editor.h"
#include "core/memory/ram.h"

namespace vexa {

bool text_edit_key(uint8_t key) {
  switch (key) {
    case key::kRight:
      clear_flag(flags::kInsertMode);
      edit_right();
      return true;
    case key::kIns:
      put_flag(flags::kInsertMode, !flag(flags::kInsertMode));
      return true;
    default:
      return false;
  }
}

// No bounds are checked here; move has to cope with a step past either end.
bool field_move_key(uint8_t key, void (*move)(int step)) {
  switch (key) {
    case key::kEnter:
    case key::kDown:
      move(1);
      return true;
    case key::kUp:
      move(-1);
      return true;
    default:
      return false;
  }
}

}  // namespace vexa
