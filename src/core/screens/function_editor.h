// The function editor (Y=, context 3): the four functions of function mode or the three parametric
// pairs, each a line "name=" followed by its text, edited in place in the function area. RAM 0x0F1B
// holds the open function (0-9); flags::kHeaderField is set while the cursor stands on the
// function's equals sign, where ENTER selects or deselects it.
#pragma once
#include <cstdint>

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kFunctionEditorScreen;

void function_editor_suspend();
void function_editor_leave();
void function_editor_enter();
void function_editor_key(uint8_t key);

// ---- The list on the screen (function_editor_view.cpp) ----
// Redraws the whole screen for the open function and the cursor. The list keeps the position
// it had, given by `top` (the list's display line on screen row 0), unless the cursor would
// leave the screen; then it scrolls just enough.
void function_list_draw(int top);
// The display line of the list on screen row 0, from the cursor's place on the screen.
int function_list_top();
// Characters of function n's line before its text: marker, name, equals sign.
int function_lead_width(int n);

// ---- Functions and selection ----
// First and last function number of the group the open function belongs to.
int function_group_first();
int function_group_last();
// The function's text is not empty (the open one counted through the gap).
bool function_has_text(int n);
// Selection flags of function n (its pair in parametric mode) := `selected`; marks the graph
// dirty when they change.
void set_function_selection(int n, bool selected);
// After an edit: selected when it has text (a pair when both halves have); marks the graph
// dirty when the selection changes.
void apply_selection_rule(int n);

}  // namespace vexa
