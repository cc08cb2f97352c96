// The zoom-factor editor (context 5, Set Factors): XFact and YFact under a title, each edited
// in the value field and stored only when at least 1. RAM 0x0F1B holds the factor edited
// (0 XFact, 1 YFact).
#pragma once
#include <cstdint>

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kZoomFactorScreen;

void zoom_factor_suspend();
void zoom_factor_leave();
void zoom_factor_enter();
void zoom_factor_key(uint8_t key);

// Stores the value in W1 (stored form) as factor `index` (0 XFact, 1 YFact); error 0x96
// unless it is a number of at least 1.
void store_zoom_factor(int index);

}  // namespace vexa
