// The part of a PC that every host on a POSIX system shares: DOS files in this machine's file
// system (relative names in the current directory), standard output as the console, the
// console bell, the local clock and the printer port (printer_port.h). A device failure of a
// file call reaches the critical-error handler as the DOS code it would have been. No file is
// opened in a way that can wait (a FIFO, a device), and new files are made as new_files.h
// makes them.
#pragma once

#include "hosts/posix/printer_port.h"
#include "pc/pc.h"

namespace vexa::posix {

class PosixPc : public pc::Pc {
 public:
  ~PosixPc() override { file_unlock(); }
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
  int file_create_beside(const char* target, std::string* name) override;
  int file_take_mode(int handle, const char* like) override;
  int file_open_write(const char* name) override;
  std::string file_target(const char* name) override;
  bool file_same(const char* a, const char* b) override;
  pc::FileLock file_lock(const char* name) override;  // memory_lock.cpp
  void file_unlock() override;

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
  void report_open_failure(uint8_t io_code);
  int open_regular(const char* name, int flags, uint8_t io_code);

  PrinterPort printer_;
  int lock_fd_ = -1;  // the memory file (or its folder) while its lock is held
};

}  // namespace vexa::posix
