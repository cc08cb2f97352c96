// The vexa executable: our own options choose the host; every other argument goes to the
// program, which reads the DOS switches among them and ignores the rest.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/utility_commands.h"
#include "hosts/headless/run_headless.h"
#include "shell/startup.h"
#include "utilities/utility_screen.h"

#if defined(VEXA_HAVE_SDL) && __has_include("hosts/sdl/run_sdl.h")
#include "hosts/sdl/run_sdl.h"
#define VEXA_WINDOW_HOST 1
#endif

namespace {

constexpr int kUsageStatus = 2;

constexpr const char* kHelp =
    "usage: vexa [options] [/R] [/S]\n"
    "\n"
    "  /R, \\R                 reverse video (any case)\n"
    "  /S, \\S                 slower mouse (any case)\n"
    "  --headless             run without a window, from a key script\n"
    "  --script FILE          the key script (- reads standard input); implies --headless\n"
    "  --no-mouse             run without a mouse driver\n"
    "  --disk-fault OP:N:CODE[:device], --disk-fault write:N:full\n"
    "                         the N-th call of OP (open, create, length, read, write,\n"
    "                         close) fails once as a critical error with CODE; the N-th\n"
    "                         write with full meets a full disk (repeatable)\n"
    "  --printer FILE         bytes sent to the printer are appended to FILE\n"
    "                         (default VEXA.PRN in the current directory)\n"
    "  --printer-status HH    the printer's status byte, two hexadecimal digits\n"
    "                         (default 90, ready; B0 out of paper, 08 off line);\n"
    "                         a key script changes it with {printer HH}\n"
    "  --printer-fault N      the N-th byte sent to the printer times out once\n"
    "                         (repeatable)\n"
    "  --help                 this text\n"
    "\n"
    "       vexa render-print FILE.PRN OUT.pdf|OUT.png\n"
    "                         draws the pages a dot-matrix printer prints from FILE.PRN\n"
    "       vexa prg2txt FILE.PRG\n"
    "                         writes a program file as text on standard output\n"
    "       vexa txt2prg FILE.TXT OUT.PRG\n"
    "                         turns a program text into a program file\n"
    "\n"
    "VEXA.MEM, the calculator's memory, is read from and written to the current directory.\n";

int usage_error(const char* message) {
  std::fprintf(stderr, "vexa: %s (try --help)\n", message);
  return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  if (vexa::run_utility_command(argc, argv, &status)) return status;
  using namespace vexa::headless;
  HeadlessOptions options;
  bool headless = false;
  std::string script_file;
  std::vector<const char*> program_args = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool has_value = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--no-mouse") {
      options.no_mouse = true;
    } else if (arg == "--script") {
      if (!has_value) return usage_error("--script needs a file");
      script_file = argv[++i];
      headless = true;
    } else if (arg == "--printer") {
      if (!has_value) return usage_error("--printer needs a file");
      options.printer.file = argv[++i];
    } else if (arg == "--printer-status") {
      if (!has_value || !vexa::posix::parse_printer_status(argv[++i], &options.printer.status))
        return usage_error("--printer-status needs two hexadecimal digits");
    } else if (arg == "--printer-fault") {
      char* end = nullptr;
      long n = has_value ? std::strtol(argv[++i], &end, 10) : 0;
      if (!has_value || *end || n < 1) return usage_error("--printer-fault needs a byte number from 1");
      options.printer.faults.push_back(n);
    } else if (arg == "--disk-fault") {
      DiskFault fault;
      if (!has_value || !parse_disk_fault(argv[++i], &fault))
        return usage_error("--disk-fault needs OP:N:CODE, OP:N:CODE:device or write:N:full");
      options.faults.push_back(fault);
    } else {
      program_args.push_back(argv[i]);
    }
  }
  int n = static_cast<int>(program_args.size());
  program_args.push_back(nullptr);
  // The program: the utilities hooked into the shell, then start-up, the calculator and
  // shutdown on the PC the host has installed.
  auto program = [&] {
    vexa::install_utility_screen();
    return vexa::run_program(n, program_args.data());
  };

#ifdef VEXA_WINDOW_HOST
  if (!headless) return vexa::sdl::run_sdl(options.no_mouse, options.printer, program);
#endif
  (void)headless;
  // Without a window host the emulator runs headless, its script on standard input.
  if (script_file.empty()) script_file = "-";
  std::string error;
  if (!load_script(script_file, &options.script, &error)) {
    std::fprintf(stderr, "vexa: %s\n", error.c_str());
    return kUsageStatus;
  }
  return run_headless(std::move(options), program);
}
