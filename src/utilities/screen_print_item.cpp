/*
 * Builds the picture for a print item in one static buffer and sends it to the printer, starting
 * over from the first byte after an error. The picture is rebuilt from the LCD on each pass, so a
 * retry prints the display as it is then.
 */
#include "utilities/screen_print_item.h"

#include <cstring>

#include "core/access/image.h"
#include "shell/pc_screen.h"
#include "utilities/lcd_picture.h"
#include "utilities/printer.h"
#include "utilities/screen_print.h"
#include "utilities/utility_prompts.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

// The print picture: the 640x200 work image, or the small framed display at its start.
uint8_t g_print_picture[kWorkImageBytes];

void build_picture(ScreenPrint kind) {
  uint8_t lcd[kLcdSize];
  std::memcpy(lcd, lcd_bytes().data(), kLcdSize);
  if (kind == ScreenPrint::kKeyboard) build_keyboard_work_image(calculator_face(), lcd, g_print_picture);
  if (kind == ScreenPrint::kDisplayLarge) build_display_work_image(lcd, g_print_picture);
  if (kind == ScreenPrint::kDisplaySmall) build_lcd_picture(lcd, false, g_print_picture);
}

}  // namespace

void print_screen(int item) {
  // The enum values are the item numbers themselves, so item 22 becomes kDisplaySmall.
  const auto kind = static_cast<ScreenPrint>(item);
  auto again = [item] { show_item_start(item); };
  if (!wait_until_ready(again)) return;
  for (;;) {
    build_picture(kind);
    if (print_picture(kind, g_print_picture, send_byte) == 0) return;
    if (!ask_print_again()) return;
    clear_message_area();
    again();
  }
}

}  // namespace vexa
