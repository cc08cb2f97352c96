// Runs the vexa executable as a user would: a key script in a fresh temporary directory, then
// the console text, the exit status and the files the run left behind.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::test {

using Bytes = std::vector<uint8_t>;

struct RunResult {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// One temporary directory, removed with the object.
class RunDir {
 public:
  RunDir();
  ~RunDir();
  RunDir(const RunDir&) = delete;
  RunDir& operator=(const RunDir&) = delete;

  // Runs `vexa --script script.txt args...` with the directory as working directory and
  // standard input empty; `shell_setup` (shell commands ending in ';', such as a ulimit) runs
  // first in a shell that then becomes vexa.
  RunResult run(const std::string& script, const std::vector<std::string>& args = {},
                const std::string& shell_setup = "") const;
  // The same run with the words of `prefix` before the vexa command (setpriv, to run it as
  // another user).
  RunResult run_after(const std::vector<std::string>& prefix, const std::string& script,
                      const std::vector<std::string>& args = {}) const;
  Bytes read(const std::string& name) const;
  void write(const std::string& name, const Bytes& bytes) const;
  bool exists(const std::string& name) const;
  const std::filesystem::path& path() const { return dir_; }

 private:
  RunResult run_command(const std::string& script, const std::vector<std::string>& args,
                        const std::string& shell_setup, const std::vector<std::string>& prefix) const;
  std::filesystem::path dir_;
};

// The names in a folder (files, folders, links), sorted.
std::vector<std::string> files_in(const std::filesystem::path& folder);
// The names in a folder that end in .$$$, the extension of files being written: a save that
// is over leaves none.
std::vector<std::string> temp_files_in(const std::filesystem::path& folder);

// The words of a command line as a POSIX shell splits it: blanks separate words, quotes and
// backslashes quote ("--disk-fault write:1:10", "'\\R'").
std::vector<std::string> shell_words(const std::string& line);

// A cold start's two keys: the first answers the new-file prompt, ESC (ON) then takes the
// start message away and leaves the key highlight on ON, where it started.
inline const char* const kStart = "{Enter}{Esc}";

// The console text of a start without a valid file, up to the key that answers it.
extern const char* const kColdStartText;
// The console text of a start with a valid file.
extern const char* const kWarmStartText;
// The console text of an orderly exit.
extern const char* const kExitText;

struct ScriptResult {
  int status = -1;
  Bytes ram;  // the RAM image at the script's end ({ram} output)
};

// Runs the keys after a cold start (the first key answers the new-file prompt, the second
// takes the start message away) and returns the RAM image at the last key wait.
ScriptResult run_keys(const std::string& keys);
// Two runs in the same directory: the first as above, ending with the normal shutdown that
// saves VEXA.MEM; the second a warm start from that file, then `second` keys.
ScriptResult run_keys_twice(const std::string& first, const std::string& second);

// The 640x200 grey pixels of a screen PNG written by {screen} (0 black, 255 white); empty when
// the file is not such a picture.
Bytes screen_pixels(const Bytes& png);

}  // namespace vexa::test
