// Output to printer port 0, one byte at a time: the ready test, the byte with its error
// test, text and token names preceded by the ESC "2" line spacing, and the printer boxes.
#pragma once
#include <cstdint>
#include <functional>

namespace vexa {

inline constexpr uint8_t kReadyMask = 0x39;      // time-out, I/O error, selected, out of paper
inline constexpr uint8_t kReadyStatus = 0x10;    // selected, none of the others
inline constexpr uint8_t kWriteErrorMask = 0x29;  // time-out, I/O error, out of paper

bool printer_ready();
// Prints one byte; 0 when it went out, otherwise the error bits of the status after it.
uint8_t send_byte(uint8_t byte);
// ESC "2", then the characters of a zero-terminated text; false at the first write error.
bool print_text(const char* text);
// The printed names of n tokens after ESC "2"; nothing at all for n = 0. False at the first
// write error.
bool print_tokens(const uint8_t* tokens, int n);

// While the printer is not ready, the not-ready box: false when the user cancels. When the
// box was shown, the message area is cleared and `again` writes the item's message anew
// once the printer is ready.
bool wait_until_ready(const std::function<void()>& again);
// The printer-error box: true when the user asks to print again.
bool ask_print_again();

}  // namespace vexa
