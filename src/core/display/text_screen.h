// Saving and resuming the text screens under an overlay: the display flags (flag byte 4) and
// the cursor go to RAM 0x1144-0x1146 and the shadow is switched off; resuming puts them back
// and redraws every cell from the text shadow.
#pragma once

namespace vexa {

void text_screen_suspend();
void text_screen_resume();
// An editor entered again after its suspension (flags::kSuspended): the text screen resumed
// and the cursor enabled. False, and nothing done, when it was not suspended.
bool resume_suspended_editor();

// The text screen in place of the graph (flag 3.3): the text shadow, kept while the graph was
// shown, is drawn again with shadow and scrolling on, and the busy mark if the core is busy.
// Nothing happens when the LCD shows text.
void text_screen_return();

}  // namespace vexa
