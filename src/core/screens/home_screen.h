// The home screen (context 0): the entry line, ENTER with its result right-aligned, ENTRY,
// Ans before an operator typed first, the statistics and matrix results and the completion
// message.
#pragma once
#include <cstdint>

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kHomeScreen;

void home_suspend();
void home_leave();
void home_enter();
void home_key(uint8_t key);

// Saves the screen (text shadow and the cursor its suspend kept), the edit descriptor and
// flags::kHomeStateFlag while another screen is current; home_restore puts them back.
void home_save();
void home_restore();

}  // namespace vexa
