/*
 * Runs the vexa binary as a child process in a throwaway directory and collects its exit status,
 * its two output streams and the files it wrote. Both public run forms end in one private
 * function, which writes the script, forks, and reads the redirected output back from files. Each
 * run overwrites script.txt, stdout.txt and stderr.txt, while files such as VEXA.MEM stay for the
 * next run in the same RunDir. The key helpers at the end rely on that for a warm start.
 */
#include "run_vexa.h"

#include "png_reading.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vexa::test {

// The terminal tests search captured output for these texts to find where the screen text begins
// and ends, so every blank and newline counts.
const char* const kColdStartText =
    "\nVEXA PC EMULATION         V1.1\n"
    "\n  Loading VEXA.MEM Constant Memory file...\n"
    "\n  Constant Memory file not found or is invalid.\n"
    "  Press any key to create a new VEXA.MEM file and enter the emulation...\n";
const char* const kWarmStartText =
    "\nVEXA PC EMULATION         V1.1\n"
    "\n  Loading VEXA.MEM Constant Memory file...\n";
const char* const kExitText =
    "VEXA PC EMULATION         V1.1\n"
    "  Updating VEXA.MEM Constant Memory file...\n";

RunDir::RunDir() {
  std::string templ = (fs::temp_directory_path() / "vexa-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X's, so it needs the string's own writable buffer.
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = templ;
}

RunDir::~RunDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

Bytes RunDir::read(const std::string& name) const {
  // A file that cannot be opened reads as empty bytes, not as an error.
  std::ifstream in(dir_ / name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void RunDir::write(const std::string& name, const Bytes& bytes) const {
  std::ofstream f(dir_ / name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool RunDir::exists(const std::string& name) const { return fs::exists(dir_ / name); }

std::vector<std::string> files_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> temp_files_in(const fs::path& folder) {
  std::vector<std::string> temps;
  // The length test comes first because size() - 4 would wrap around for a shorter name.
  for (const std::string& name : files_in(folder))
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".$$$") == 0) temps.push_back(name);
  return temps;
}

RunResult RunDir::run(const std::string& script, const std::vector<std::string>& args,
                      const std::string& shell_setup) const {
  return run_command(script, args, shell_setup, {});
}

RunResult RunDir::run_after(const std::vector<std::string>& prefix, const std::string& script,
                            const std::vector<std::string>& args) const {
  return run_command(script, args, "", prefix);
}

RunResult RunDir::run_command(const std::string& script, const std::vector<std::string>& args,
                              const std::string& shell_setup, const std::vector<std::string>& prefix) const {
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // child starts.
  std::ofstream(dir_ / "script.txt", std::ios::binary | std::ios::trunc) << script;
  const std::string out = (dir_ / "stdout.txt").string(), err = (dir_ / "stderr.txt").string();
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(dir_.c_str()) != 0) _exit(127);
    int in = open("/dev/null", O_RDONLY);
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || o < 0 || e < 0) _exit(127);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    std::vector<std::string> all = {VEXA_BINARY, "--script", "script.txt"};
    all.insert(all.end(), args.begin(), args.end());
    // With a setup the shell runs it, then replaces itself by vexa with the same words.
    if (!shell_setup.empty())
      all.insert(all.begin(), {"/bin/sh", "-c", shell_setup + " exec \"$0\" \"$@\""});
    // Inserted last, the prefix is outermost: prefix, then the shell if there is a setup, then
    // vexa, whose path the shell receives as $0.
    all.insert(all.begin(), prefix.begin(), prefix.end());
    // These pointers refer into the strings of `all`, which must not change from here on.
    std::vector<char*> argv;
    for (std::string& w : all) argv.push_back(w.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails; _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  RunResult r;
  // A run ended by a signal gives -1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  Bytes o = read("stdout.txt"), e = read("stderr.txt");
  r.out.assign(o.begin(), o.end());
  r.err.assign(e.begin(), e.end());
  return r;
}

std::vector<std::string> shell_words(const std::string& line) {
  std::vector<std::string> out;
  std::string word;
  // Tells an empty quoted word from no word: a '' b gives three words, the middle one empty.
  bool in_word = false;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quote == '\'') {
      if (c == '\'')
        quote = 0;
      else
        word += c;
    } else if (quote == '"') {
      if (c == '"') quote = 0;
      else if (c == '\\' && i + 1 < line.size()) word += line[++i];
      else word += c;
    } else if (c == ' ' || c == '\t' || c == '\n') {
      if (in_word) out.push_back(word);
      word.clear();
      in_word = false;
    } else {
      in_word = true;
      if (c == '\'' || c == '"') quote = c;
      else if (c == '\\' && i + 1 < line.size()) word += line[++i];
      else word += c;
    }
  }
  if (in_word) out.push_back(word);
  return out;
}

namespace {

const std::string kStartKeys = "{Enter}{Space}";  // new-file prompt, start message

ScriptResult run_in(const RunDir& dir, const std::string& script) {
  RunResult run = dir.run(script + "{ram end.ram}");
  return {run.status, dir.read("end.ram")};
}

}  // namespace

ScriptResult run_keys(const std::string& keys) {
  RunDir dir;
  return run_in(dir, kStartKeys + keys);
}

ScriptResult run_keys_twice(const std::string& first, const std::string& second) {
  RunDir dir;
  ScriptResult r = run_in(dir, kStartKeys + first);
  // No start keys here, since the first run left a VEXA.MEM; if that run failed, its result is
  // returned instead.
  if (r.status == 0) r = run_in(dir, second);
  return r;
}

Bytes screen_pixels(const Bytes& png) { return png_grey(png, 640, 200); }

}  // namespace vexa::test
