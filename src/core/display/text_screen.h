// Saving and resuming the text screens under an overlay: the display flags (flag byte 4) and
// the cursor go to RAM 0x1144-0x1146 and the shadow is switched off; resuming puts them back
// and redraws every cell from the text shadow.
#pragma once

namespace vexa {

void text_screen_suspend();
void text_screen_resume();

}  // namespace vexa
