/*
 * Gets a headless run its script and its PC: a path or standard input becomes a descriptor for a
 * ScriptReader, and a HeadlessPc is the current PC for one call of the program.
 */
#include "hosts/headless/run_headless.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/host_view.h"

namespace vexa::headless {

bool open_script(const std::string& file, std::shared_ptr<ScriptReader>* reader,
                 std::string* error) {
  const int fd =
      file == "-" ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    *error = "cannot read the script " + file;
    // Leaves standard input open, and skips the -1 of a failed open.
    if (fd > STDIN_FILENO) ::close(fd);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    *error = "cannot read the script " + file + " (a folder)";
    ::close(fd);
    return false;
  }
  *reader = std::make_shared<ScriptReader>(fd, [] { return host_view::exit_requested(); });
  return true;
}

int run_headless(HeadlessOptions options, const std::function<int()>& program) {
  HeadlessPc pc(std::move(options));
  pc::set_pc(&pc);
  int status = program();
  // The PC is a local of this function, so the pointer to it is cleared before it goes.
  pc::set_pc(nullptr);
  return status;
}

}  // namespace vexa::headless
