#include "shell/mouse_input.h"

namespace vexa {

bool reset_mouse_driver() { return false; }
void set_pointer_for_view(View) {}
void install_mouse_handler() {}
void place_pointer(int, int) {}
void show_pointer() {}
void hide_pointer() {}
void discard_presses() {}
int poll_mouse() { return kNoKey; }
void stop_auto_repeat() {}
void on_mouse_event(int, int, int) {}

}  // namespace vexa
