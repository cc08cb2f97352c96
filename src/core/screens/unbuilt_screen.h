// The behaviour of the screens that are not built yet: a cleared display that ignores its keys.
#pragma once
#include <cstdint>

namespace vexa {

void unbuilt_screen_suspend();
void unbuilt_screen_leave();
void unbuilt_screen_enter();
void unbuilt_screen_key(uint8_t key);

}  // namespace vexa
