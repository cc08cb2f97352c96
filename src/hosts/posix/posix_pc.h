// The part of a PC that every host on a POSIX system shares: DOS files in this machine's file
// system (relative names in the current directory), standard output as the console, the
// console bell, the local clock and the printer port (printer_port.h). A device failure of a file call reaches the critical-error
// handler as the DOS code it would have been.
#pragma once

#include "hosts/posix/printer_port.h"
#include "pc/pc.h"

namespace vexa::posix {

class PosixPc : public pc::Pc {
 public:
  int file_open_read(const char* name) override;
  int file_create(const char* name, bool exclusive) override;
  long file_length(int handle) override;
  int file_read(int handle, void* buf, int count) override;
  int file_write(int handle, const void* buf, int count) override;
  int file_close(int handle) override;
  int file_rename(const char* from, const char* to) override;
  int file_link(const char* from, const char* to) override;
  int file_remove(const char* name) override;
  bool file_exists(const char* name) override;
  pc::NameKind name_kind(const char* name) override;

  void console_write(const char* text) override;
  void beep() override;
  pc::DateTime now() override;

  uint8_t printer_print(uint8_t byte) override { return printer_.print(byte); }
  uint8_t printer_status() override { return printer_.status(); }
  // The printer's file and status byte, before the program starts.
  void set_printer(PrinterOptions options) { printer_.set_options(std::move(options)); }
  // A printer switched off line, out of paper or back on during the run.
  void set_printer_status(uint8_t status) { printer_.set_status(status); }

 private:
  PrinterPort printer_;
};

}  // namespace vexa::posix
