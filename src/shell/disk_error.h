// DOS critical errors: the recorded state, the handler that only records, the console form
// of the retry question, and the caller pattern around every file call.
#pragma once
#include <cstdint>

#include "pc/pc.h"

namespace vexa {

struct CriticalErrorState {
  uint16_t critical_error_flag = 0;
  uint16_t device_error_word = 0;  // bit 15 clear: disk error
  uint8_t critical_error_code = 0;
};
extern CriticalErrorState g_disk;

inline constexpr uint16_t kNonDiskDevice = 0x8000;
inline constexpr int kErrorTextCount = 13;
inline constexpr int kErrorTextLength = 22;

// Forgets a recorded error, for a call whose failure does not matter (a close after the
// contents are read).
inline void forget_critical_error() { g_disk.critical_error_flag = 0; }

// Records the error; the failing call then returns its ordinary failure.
void critical_error_handler(const pc::CriticalError& error);
void install_critical_error_handler();

// The 22-character text for a critical error code (codes beyond 12 give the last text).
const char* disk_error_text(int code);

// Console question for the recorded error (start-up and shutdown, text mode), then a beep.
void print_disk_error();

// One file call under the critical-error discipline: the flag is cleared before each
// attempt and tested after it; on a device failure `ask` decides (0 retry, -1 cancel) and a
// retry repeats exactly that call. Returns the call's last result; *cancelled tells whether
// the user gave up.
template <typename Call, typename Ask>
auto guarded_file_call(Call call, Ask ask, bool* cancelled) {
  for (;;) {
    g_disk.critical_error_flag = 0;
    auto result = call();
    if (!g_disk.critical_error_flag) {
      *cancelled = false;
      return result;
    }
    if (ask() != 0) {
      *cancelled = true;
      return result;
    }
  }
}

// The console form: print_disk_error, then ask_retry.
int console_disk_question();

}  // namespace vexa
