// The utility screen's entry and return around its menu; the menu itself shows the title
// line and waits for ESC (or the right button).
#include "utilities/utility_screen.h"

#include <cstring>

#include "pc/pc.h"
#include "shell/console.h"
#include "shell/mouse_input.h"
#include "shell/screen.h"
#include "shell/shell_state.h"
#include "shell/utility_hook.h"

namespace vexa {
namespace {

constexpr const char* kTitle = "VEXA PC EMULATION         V1.1";
constexpr uint16_t kNormalAttribute = 0x07;
constexpr uint8_t kBlank = ' ';
constexpr int kTitleRow = 0;
constexpr int kUtilsPointerX = 465, kUtilsPointerY = 15;  // over the UTILS button

void clear_text_screen() {
  uint16_t* cells = pc::the_pc().text_cells();
  for (int i = 0; i < pc::kTextCols * pc::kTextRows; ++i)
    cells[i] = static_cast<uint16_t>(kNormalAttribute << 8 | kBlank);
}

void put_text(int row, int col, const char* text) {
  uint16_t* cells = pc::the_pc().text_cells();
  for (int i = 0; text[i] && col + i < pc::kTextCols; ++i)
    cells[row * pc::kTextCols + col + i] =
        static_cast<uint16_t>(kNormalAttribute << 8 | static_cast<uint8_t>(text[i]));
}

void run_menu() {
  clear_text_screen();
  int len = static_cast<int>(std::strlen(kTitle));
  put_text(kTitleRow, (pc::kTextCols - len) / 2, kTitle);
  park_text_cursor();
  pc::the_pc().screen_changed();
  while (wait_any_key() != kPcKeyEsc) {
  }
}

void return_to_graphics() {
  pc::Pc& pc = pc::the_pc();
  pc.set_video_mode(pc::VideoMode::kGraphics);
  View view = g_shell.current_view;
  draw_view(view, ViewParts::kFaceAndLcd);
  set_pointer_for_view(view);
  install_mouse_handler();
  place_pointer(kUtilsPointerX, kUtilsPointerY);
  show_pointer();
  g_shell.refresh_enabled = true;
}

}  // namespace

void run_utility_menu() {
  hide_pointer();
  g_shell.refresh_enabled = false;
  pc::the_pc().set_video_mode(pc::VideoMode::kText);
  run_menu();
  return_to_graphics();
}

void install_utility_screen() { set_utility_screen(run_utility_menu); }

}  // namespace vexa
