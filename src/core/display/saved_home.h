// The home screen kept while another screen (the graph, an editor) has the LCD: its text
// shadow and cursor (RAM 0x1021, 130 bytes), the edit descriptor of its entry line (0x10A3) and
// flags::kHomeStateFlag (0x10AB).
#pragma once
#include <cstdint>

namespace vexa {

// Keeps the text shadow, `cursor` (the cursor word, row in the low byte), the edit descriptor
// and flags::kHomeStateFlag.
void save_home_screen(uint16_t cursor);
// Puts the kept shadow, cursor, edit descriptor and flag back; draws nothing.
void restore_home_screen();

}  // namespace vexa
