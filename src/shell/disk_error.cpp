/*
 * Keeps the last critical error in g_disk and later puts it to the user as a console question. The
 * handler only stores; guarded_file_call clears the flag before an attempt, tests it afterwards
 * and can take console_disk_question as its `ask`.
 */
#include "shell/disk_error.h"

#include "shell/console.h"

namespace vexa {

CriticalErrorState g_disk;

namespace {

constexpr const char* kErrorTexts[kErrorTextCount] = {
    "Write Protected Disk. ", "Unknown Disk Drive.   ", "Disk Drive not Ready. ",
    "Unknown Command.      ", "CRC Data Error.       ", "Data Length Error.    ",
    "Disk Seek Error.      ", "Unknown Medium Error. ", "Disk Sector Not Found.",
    "Printer Not Ready.    ", "Disk Write Error.     ", "Disk Read Error.      ",
    "General Disk Failure. ",
};

}  // namespace

void critical_error_handler(const pc::CriticalError& error) {
  g_disk.critical_error_flag = 1;
  g_disk.device_error_word = error.device_word;
  g_disk.critical_error_code = error.code;
}

void install_critical_error_handler() {
  pc::the_pc().set_critical_error_handler(critical_error_handler);
}

const char* disk_error_text(int code) {
  // Any code outside 0 to 12 becomes 12, so 200 gives "General Disk Failure." and the index stays
  // inside the table.
  if (code < 0 || code >= kErrorTextCount) code = kErrorTextCount - 1;
  return kErrorTexts[code];
}

void print_disk_error() {
  pc::Pc& pc = pc::the_pc();
  // Bit 15 chooses the heading alone; the text after it comes from the code either way.
  pc.console_write((g_disk.device_error_word & kNonDiskDevice) ? "An Unknown ERROR Occurred:"
                                                                : "A Disk ERROR Occurred:");
  pc.console_write("  ");
  pc.console_write(disk_error_text(g_disk.critical_error_code));
  pc.console_write("\n");
  console_line("  Press the ESC key to cancel, or R to retry the operation...");
  beep();
}

int console_disk_question() {
  print_disk_error();
  return ask_retry();
}

}  // namespace vexa
