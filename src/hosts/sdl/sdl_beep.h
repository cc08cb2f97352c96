// The console bell as a short tone; silent when there is no audio device.
#pragma once

namespace vexa::sdl {

void sound_bell();
void close_bell();

}  // namespace vexa::sdl
