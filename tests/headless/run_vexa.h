// Runs the vexa executable headless in a temporary directory of its own.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

class VexaDir {
 public:
  VexaDir();
  ~VexaDir();
  const std::filesystem::path& path() const { return dir_; }

  // Runs `vexa --script script.txt <args>` in the directory; `shell_setup` (shell commands
  // ending in ';', such as a ulimit) runs first in the same shell.
  RunResult run(const std::string& script, const std::string& args = "",
                const std::string& shell_setup = "") const;

  std::vector<uint8_t> read(const std::string& name) const;
  void write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path dir_;
};

// The console text of a start without a valid file, up to the key that answers it.
extern const char* const kColdStartText;
// The console text of a start with a valid file.
extern const char* const kWarmStartText;
// The console text of an orderly exit.
extern const char* const kExitText;
