// The graph cursor's marks, drawn around the cursor pixel on the LCD only (temporary drawing,
// flag 2.6) and erased by copying the picture back (cursor_disable). graph_commands.h has the
// blinking and the steady drawing built on them.
#pragma once

namespace vexa {

// Marks by number: 1 the four orthogonal neighbours, 2 the pixel itself, 3 the eight
// neighbours, 4 the pixel and the four pixels at diagonal distance 2, 5 the 3x3 block, 6 the
// eight neighbours and the four at diagonal distance 2, 7 the pixels at distance 1 and 2
// along both axes (not the centre). Numbers 8 and above draw mark 1; 0 draws nothing.
// Applies pixel operation `op` to the LCD pixels of mark `mark` around (x, y).
void draw_mark(int mark, int x, int y, int op);

}  // namespace vexa
