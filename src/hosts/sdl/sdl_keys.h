// PC key values for the keys SDL reports as key presses rather than as typed characters.
#pragma once
#include <SDL.h>

namespace vexa::sdl {

// The PC key value of a pressed key (an extended key, Enter, Esc, Backspace, Tab), or 0 when
// the key arrives as a character (or not at all).
int pc_key_for(SDL_Keycode key);

}  // namespace vexa::sdl
