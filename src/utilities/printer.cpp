/*
 * Sends text and token names to the printer byte by byte and shows the boxes that ask the user
 * what to do when it is not ready or fails. Both print calls send the line spacing first and stop
 * at the first byte that reports an error; what went out before stays printed, so a retry starts
 * the output over.
 */
#include "utilities/printer.h"

#include "pc/pc.h"
#include "shell/console.h"
#include "utilities/token_names.h"
#include "utilities/utility_prompts.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kSixLinesPerInch = '2';

// ESC "2". A write error on either byte stops the output: a lost ESC would print the "2".
bool send_line_spacing() { return send_byte(kEsc) == 0 && send_byte(kSixLinesPerInch) == 0; }

bool send_chars(const char* text) {
  for (const char* p = text; *p; ++p)
    if (send_byte(static_cast<uint8_t>(*p)) != 0) return false;
  return true;
}

}  // namespace

// Bits outside the mask are ignored: status 0x90 gives 0x10 and is ready, 0x18 keeps its error bit
// and is not.
bool printer_ready() { return (pc::the_pc().printer_status() & kReadyMask) == kReadyStatus; }

// The selected bit is not in this mask, so its state alone never counts as a write error.
uint8_t send_byte(uint8_t byte) { return pc::the_pc().printer_print(byte) & kWriteErrorMask; }

bool print_text(const char* text) { return send_line_spacing() && send_chars(text); }

bool print_tokens(const uint8_t* tokens, int n) {
  if (n <= 0) return true;
  if (!send_line_spacing()) return false;
  for (int i = 0; i < n; ++i)
    if (!send_chars(token_text(tokens[i]))) return false;
  return true;
}

bool wait_until_ready(const std::function<void()>& again) {
  bool shown = false;
  while (!printer_ready()) {
    shown = true;
    int key = show_box({{17, 44, "ERROR.  Printer is not ready."},
                        {19, 45, "Press the ESC key to cancel or"},
                        {20, 45, "any other key when the printer"},
                        {21, 45, "is ready."}});
    if (key == kPcKeyEsc) return false;
  }
  // The box took the place of the item's message, which therefore has to be written again.
  if (shown) {
    clear_message_area();
    again();
  }
  return true;
}

bool ask_print_again() {
  int key = show_box({{17, 44, "PRINTER ERROR.               "},
                      {19, 45, "Press the ESC key to cancel or"},
                      {20, 45, "any other key to retry the"},
                      {21, 45, "operation."}});
  return key != kPcKeyEsc;
}

}  // namespace vexa
