// The MODE screen (context 8): the settings as 26 choices on eight rows, a blinking block over the
// current choice moved by the arrow keys, ENTER selecting it. The current choice is RAM 0x0F1B
// (index) and 0x0F1C (its record's offset in the choice table); flags::kModeOwnsCursor is set while
// the screen owns the cursor, so that the blink draws the choice block.
#pragma once
#include <cstdint>

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kModeScreen;

// Draws the 26 choices; unless resumed (flags::kSuspended) choice 0 becomes current; cursor on.
void mode_screen_enter();
// Right, left, up, down or ENTER (the only keys the key loop passes here).
void mode_screen_key(uint8_t key);
// Cursor off, flags::kModeOwnsCursor cleared.
void mode_screen_leave();
// Loses the keyboard to an overlay: the cursor stops.
void mode_screen_suspend();

// Draws choice `index`: with `cursor_phase` a solid block of the label's width, otherwise
// the label, in inverse video when it is the selected value of its setting. The text cursor
// is kept.
void mode_draw_choice(int index, bool cursor_phase);
// The current choice in the given phase (the cursor blink).
void mode_draw_current_choice(bool cursor_phase);

}  // namespace vexa
