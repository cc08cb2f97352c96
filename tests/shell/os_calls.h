// Stand-ins for three C library calls that the PC layer makes on this machine's files (fsync,
// write, fstat): they log, can make one call on a named file fail, and otherwise pass the
// call on to the C library. For the tests of the order of the save and of device failures.
#pragma once
#include <string>
#include <vector>

namespace os_calls {

// While set, every fsync is logged as "fsync NAME", NAME the file's name without its folder.
extern std::vector<std::string>* g_log;

// One failure for the next `call` ("fsync", "write" or "fstat") on the file named `file` (or,
// for a `file` of the form "*TAIL", on any file whose name ends in TAIL): the
// call fails with errno `error`; or, for a write with `short_by` set, it writes that many
// bytes fewer than asked.
struct Failure {
  std::string call;
  std::string file;
  int error = 0;
  int short_by = 0;
};
void arm(const Failure& failure);
// Whether the armed failure has happened (it happens once); disarms it.
bool fired_and_disarm();

// The name (without its folder) of the file that descriptor fd is open on.
std::string fd_name(int fd);

}  // namespace os_calls
