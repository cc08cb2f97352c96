// The part of a PC that every host on a POSIX system shares: DOS files in this machine's file
// system (relative names in the current directory), standard output as the console, the
// console bell and the local clock. A device failure of a file call reaches the critical-error
// handler as the DOS code it would have been.
#pragma once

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
  int file_remove(const char* name) override;
  bool file_exists(const char* name) override;

  void console_write(const char* text) override;
  void beep() override;
  pc::DateTime now() override;
};

}  // namespace vexa::posix
