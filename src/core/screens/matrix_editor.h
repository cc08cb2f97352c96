// The matrix editor (context 7).
#pragma once

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kMatrixEditorScreen;

// The editor's cursor is on the row count of the dimensions, where it opens: a digit there
// sets the rows, ENTER moves on to the columns.
bool matrix_editor_on_row_count();

}  // namespace vexa
