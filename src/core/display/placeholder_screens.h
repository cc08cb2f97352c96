// Stand-ins for the screens that are not built yet: a titled empty screen that ignores its
// keys, and an overlay that closes at once and hands the key back.
#pragma once
#include <cstdint>

namespace vexa {

void placeholder_suspend();
void placeholder_leave();
void placeholder_enter();
void placeholder_key(uint8_t key);

void placeholder_overlay_key(uint8_t key);

// Screen cursor drawing of the graph and MODE screens while they are stand-ins.
void placeholder_graph_cursor();
void placeholder_mode_choice(bool on);

}  // namespace vexa
