// The RANGE editor (context 4): one row per range variable under a title, each value edited
// in the value field. Function mode lists Xmin .. Xres, parametric mode Tmin .. Yscl; seven
// rows are visible and the list scrolls. RAM 0x0F1B holds the token of the variable edited.
#pragma once
#include <cstdint>

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kRangeEditorScreen;

void range_editor_suspend();
void range_editor_leave();
void range_editor_enter();
void range_editor_key(uint8_t key);

}  // namespace vexa
