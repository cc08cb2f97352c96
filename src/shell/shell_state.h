// Shell-wide state: single globals with program lifetime, shared by start-up, the key
// service, the tick service, the key and mouse mapping and the screen drawing.
#pragma once
#include <cstdint>

namespace vexa {

enum class View { kNone, kCalculator, kDisplay };

inline constexpr int kNoKey = -1;          // "none" for key positions
inline constexpr int kKeyPosOn = 45;
inline constexpr int kKeyPosDisplay = 50;  // DISPLAY / CALC
inline constexpr int kKeyPosUtils = 51;
inline constexpr int kKeyPosExit = 52;
inline constexpr int kWaitAgain = 0x1000;

struct ShellState {
  // Start-up and switches.
  bool reverse_video = false;
  bool slow_mouse = false;
  bool has_mouse = false;
  bool driver_state_saved = false;
  int saved_colour = 0;
  long saved_background = 0;
  View current_view = View::kNone;
  int refresh_interval = 3;

  // Key service and tick service.
  uint8_t on_flags_copy = 0;
  uint8_t shift_flags_copy = 0;
  uint8_t mode_flags_copy = 0;
  uint8_t core_running = 0;
  uint8_t shift_changed = 0;
  uint16_t right_button_pressed = 0;
  bool refresh_enabled = false;
  bool tick_in_progress = false;
  uint16_t refresh_countdown = 5;
  uint16_t tick_count = 0;

  // Highlight and mouse auto-repeat.
  int key_highlight = kKeyPosOn;
  int drawn_key_highlight = kNoKey;
  int repeat_key = kNoKey;
  uint16_t repeat_last_tick = 0;
  int repeat_delay = 0;
  int mouse_region = 2;  // remembered region of the mouse event handler

  // Whether the memory was not loaded from the file (missing, invalid, refused by the
  // warm-start check, or its load cancelled); a VEXA.MEM on disk is then kept as a backup at
  // shutdown.
  bool memory_file_not_loaded = false;
  // The user chose to run on a memory file that another running copy holds: the exit leaves
  // it alone.
  bool run_without_saving = false;
};

extern ShellState g_shell;

// Puts every program-lifetime object of the shell back to its start: g_shell, the memory
// file buffer and the memory file's name, a paste, and the recorded critical error. Start-up does it first, so that a run can also
// be made inside a test.
void reset_shell_state();

}  // namespace vexa
