// The shell's side of the two meeting points with the core: the key wait and the timer tick.
#pragma once

namespace vexa {

// Installs core_wait_key and the core's tick check into the core hooks.
void install_core_hooks();
void install_tick_service();
void remove_tick_service();
// Stops and restarts the tick service's drawing of the LCD (the utility screen owns the
// display meanwhile).
void set_lcd_refresh(bool on);

// One pass of the key wait: a key code 1-255, 0 for ON, or kWaitAgain after 2nd or ALPHA.
int key_service();
// The work of one timer tick.
void tick_service();
// The same for a tick the PC has left to the shell (pc::Pc::take_quiet_ticks): the PC has no
// key to give and no end to ask for, so only a signal can bring the ESC; `screen_seen` is the
// PC's screen_seen_while_computing() of when the ticks were granted.
void quiet_tick_service(bool screen_seen);

}  // namespace vexa
