/*
 * Gives a test a temporary directory of its own and runs the executable there through the shell,
 * passing the keys in and the console text out through files. The directory lasts as long as the
 * object, so a later run finds what an earlier one saved, and a test can replace a file between
 * runs.
 */
#include "run_vexa.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

const char* const kColdStartText =
    "\nVEXA PC EMULATION         V1.1\n"
    "\n  Loading VEXA.MEM Constant Memory file...\n"
    "\n  Constant Memory file not found or is invalid.\n"
    "  Press any key to create a new VEXA.MEM file and enter the emulation...\n";
// This is also the beginning of the cold-start text, so a prefix match alone does not prove a warm
// start.
const char* const kWarmStartText =
    "\nVEXA PC EMULATION         V1.1\n"
    "\n  Loading VEXA.MEM Constant Memory file...\n";
const char* const kExitText =
    "VEXA PC EMULATION         V1.1\n"
    "  Updating VEXA.MEM Constant Memory file...\n";

namespace {

std::string slurp(const fs::path& p) {
  // A file that cannot be opened gives an empty string, so read() cannot tell a missing file from
  // an empty one; exists() can.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

VexaDir::VexaDir() {
  std::string templ = (fs::temp_directory_path() / "vexa-test-XXXXXX").string();
  // mkdtemp replaces the X's inside templ itself, which is why the name is taken from it
  // afterwards.
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = templ;
}

VexaDir::~VexaDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

RunResult VexaDir::run(const std::string& script, const std::string& args,
                       const std::string& shell_setup) const {
  {
    // The inner block closes the stream, so the script is on disk before the shell starts.
    std::ofstream s(dir_ / "script.txt", std::ios::binary);
    s << script;
  }
  std::string cmd = "cd '" + dir_.string() + "' && " + shell_setup + " '" VEXA_BINARY "' --script script.txt " + args +
                    " >stdout.txt 2>stderr.txt </dev/null";
  int raw = std::system(cmd.c_str());
  RunResult r;
  // A run ended by a signal, or a shell that could not be started, gives -1, which no exit status
  // can equal.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = slurp(dir_ / "stdout.txt");
  r.err = slurp(dir_ / "stderr.txt");
  return r;
}

std::vector<uint8_t> VexaDir::read(const std::string& name) const {
  std::string s = slurp(dir_ / name);
  return std::vector<uint8_t>(s.begin(), s.end());
}

void VexaDir::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::ofstream f(dir_ / name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool VexaDir::exists(const std::string& name) const { return fs::exists(dir_ / name); }
