// What a host may see of the running program, and how it ends a run: the small interface
// between the hosts (the headless host's script harness, the window's LCD screenshot) and
// the shell.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::host_view {

// The centre of the face key a key script names ("ENTER", "2nd", ...) in the current view;
// false when the view shows no such key.
bool face_key_centre(const std::string& name, int* x, int* y);

// The RAM image as it is now.
std::vector<uint8_t> ram_image();

// The LCD: kLcdWidth x kLcdHeight pixels, true for a dark one.
inline constexpr int kLcdWidth = 96;
inline constexpr int kLcdHeight = 64;
bool lcd_pixel(int x, int y);
// The program runs in reverse video (/R): the screen shows a dark LCD pixel white.
bool reverse_video();

// UTF-8 for one calculator character code, as scripts see it.
std::string calculator_char_utf8(uint8_t code);
// A text shadow (8 rows of 16 codes) as 8 lines of 16 characters, each ending in a line break.
std::string text_shadow_lines(const uint8_t* shadow);
// The calculator's text shadow now, in that form.
std::string calculator_text();

// A paste is still being typed (the keys of a pasted text go on after the script's item).
bool typing_paste();

// The view the shell shows on the graphics screen; kNone while it draws a face.
enum class ShownView { kNone, kCalculator, kDisplay };
ShownView shown_view();

// A key or button the current view shows: its key position (0-49 the calculator's keys, row
// by row in kFaceColumns columns; 50-52 the buttons), its legends in UTF-8 (the arrows as
// arrow characters) and the centre of its inside on the 640x200 screen, where a click presses
// it.
inline constexpr int kFaceColumns = 5;
inline constexpr int kFaceGridKeys = 50;
struct FaceKey {
  int position;
  std::string legend;
  std::string second_legend;  // above the key at the left, empty when none
  std::string alpha_legend;   // above the key at the right, empty when none
  int x, y;
};
std::vector<FaceKey> face_keys();
// The key position the key highlight is on (the PC arrow keys move it, Enter presses it).
int key_highlight();

// What the calculator shows beside the LCD: the pending 2nd and ALPHA, ALPHA-lock, insert
// mode, and the busy mark of a running computation.
struct Indicators {
  bool second = false;
  bool alpha = false;
  bool alpha_lock = false;
  bool insert = false;
  bool busy = false;
  bool operator==(const Indicators&) const = default;
};
Indicators indicators();

// Whether the user has asked the program to end (a signal, a closed window).
bool exit_requested();

// Writes the memory file now, as the exit does (a file found at start-up but not loaded is
// kept as a backup first), unless it already holds the calculator's memory. Only while the
// calculator runs, from a wait for input.
enum class SaveResult { kSaved, kUnchanged, kFailed };
SaveResult save_memory();
// Keeps the memory file as the newest backup (the older ones moving up one number), before
// the user puts another file in its place; true when it is kept (or there was none).
bool keep_memory_as_backup();

// Ends the run with `status`, unwinding through the program as its shutdown does.
[[noreturn]] void end_run(int status);

}  // namespace vexa::host_view
