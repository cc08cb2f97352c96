// The program editor (context 2): a header row "Prgm", the identifier, the line marker and the
// 8-token name field, then the program text, each line starting with the marker, edited in
// place in the program area. RAM 0x0F1B holds the open slot; flag 0.4 is set while the cursor
// is in the name field, where the text cursor's column (6-13) is the name position + 6.
#pragma once
#include <cstdint>

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kProgramEditorScreen;

// ---- The program on the screen (program_editor_view.cpp) ----
// The screen shows 8 rows of a document whose row 0 is the header and whose text starts on
// row 1, each program line on a new row after the marker, wrapped at 16 columns, with room for
// the cursor after a line's last character.
//
// Redraws the screen for the open program and the cursor (in the name field at `name_column`).
// The document row `top` stays on screen row 0 unless the cursor would leave the screen; then
// it scrolls just enough.
void program_view_draw(int top, int name_column);
// The document row on screen row 0, from the cursor's place on the screen.
int program_view_top();
// The edit cursor up or down one display row (16 columns of the document), ending insert
// mode; a long token that took it two rows is stepped back over.
void program_cursor_up();
void program_cursor_down();

}  // namespace vexa
