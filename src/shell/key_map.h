// PC keys and face positions to calculator keys: the key table, the 2nd and ALPHA shift
// rules, the PC key assignments of both views, the highlight movement and the face hit test.
#pragma once
#include "shell/shell_state.h"

namespace vexa {

inline constexpr int kKeyPositions = 53;        // 50 keys and the three buttons
inline constexpr int kShiftedPositions = 159;   // three blocks of 53
inline constexpr int kSecondOffset = 53;
inline constexpr int kAlphaOffset = 106;

// Key position (0-52) for a PC key value, or kNoKey. May move g_shell.key_highlight and
// change g_shell.shift_flags_copy; follows the rules of g_shell.current_view.
int map_pc_key(int pc_key, bool shift_held);

// Applies and updates the pending 2nd/ALPHA state in g_shell.shift_flags_copy; returns the
// shifted position (0-158). Button positions (50-52) are returned unchanged.
int apply_shift(int pos);

// Key code for a shifted position (0 = none); X-or-T resolved with g_shell.mode_flags_copy.
int lookup_key_code(int shifted_pos);

// Key position under screen point (x, y) in the current view, or kNoKey.
int hit_test_face(int x, int y);

// Key position for a key name of the headless key script, or kNoKey when `view` does not
// show that key.
int key_position_by_name(const char* name, View view);

}  // namespace vexa
