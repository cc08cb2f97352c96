/*
 * Gives the shell its console output and its blocking questions, all through the installed PC.
 * Both waiting loops call discard_presses first, then look for a key, for a click only when no key
 * came, and sleep in wait_for_event when there is neither. Once an exit is requested, poll_key
 * answers ESC without reading the keyboard, which ends either loop.
 */
#include "shell/console.h"

#include "pc/pc.h"
#include "shell/exit_request.h"
#include "shell/mouse_input.h"
#include "shell/shell_state.h"

namespace vexa {
namespace {

constexpr int kTextScreenBytes = pc::kTextCols * pc::kTextRows * 2;

// Left and right presses since the last ask (0 without a mouse).
int mouse_presses(int button) {
  if (!g_shell.has_mouse) return 0;
  int x = 0, y = 0;
  return pc::the_pc().mouse_presses(button, &x, &y);
}

}  // namespace

void console_line(const char* text) {
  pc::Pc& pc = pc::the_pc();
  pc.console_write(text);
  pc.console_write("\n");
}

int poll_key() {
  if (exit_requested()) return kPcKeyEsc;
  return pc::the_pc().read_key();
}

int ask_retry() {
  discard_presses();
  for (;;) {
    int key = poll_key();
    if (key == kPcKeyEsc) return -1;
    if (key == 'R' || key == 'r') return 0;
    if (key == 0) {
      if (mouse_presses(pc::kMouseLeft) > 0) return 0;
      if (mouse_presses(pc::kMouseRight) > 0) return -1;
      pc::the_pc().wait_for_event();
    }
  }
}

int wait_any_key() {
  discard_presses();
  for (;;) {
    int key = poll_key();
    if (key != 0) return key;
    if (mouse_presses(pc::kMouseLeft) > 0) return 0;
    if (mouse_presses(pc::kMouseRight) > 0) return kPcKeyEsc;
    pc::the_pc().wait_for_event();
  }
}

void beep() { pc::the_pc().beep(); }

// Row 25, column 80 lies just past the last cell.
void park_text_cursor() { pc::the_pc().set_text_cursor(pc::kTextRows, pc::kTextCols); }

// The parity of `offset` picks the byte of each cell: offset 1 with count 80 recolours the top
// row, an even offset replaces characters. The first position outside the 4000 bytes ends the
// loop.
void set_cell_attributes(uint8_t value, int offset, int count) {
  pc::Pc& pc = pc::the_pc();
  uint16_t* cells = pc.text_cells();
  for (int i = 0; i < count; ++i) {
    int byte = offset + 2 * i;
    if (byte < 0 || byte >= kTextScreenBytes) break;
    uint16_t& cell = cells[byte / 2];
    cell = (byte & 1) ? static_cast<uint16_t>((cell & 0x00FF) | value << 8)
                      : static_cast<uint16_t>((cell & 0xFF00) | value);
  }
  pc.screen_changed();
}

}  // namespace vexa
