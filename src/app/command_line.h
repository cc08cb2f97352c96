// The vexa command line: the options that choose and set up the host, the subcommands of the
// utilities, and the plain arguments that go on to the program (the DOS switches among them).
#pragma once
#include <string>
#include <vector>

#include "hosts/headless/headless_pc.h"
#include "hosts/posix/printer_port.h"

namespace vexa {

enum class Subcommand { kNone, kRenderPrint, kPrg2Txt, kTxt2Prg };

struct CommandLine {
  bool headless = false;  // --headless, or implied by --script
  bool terminal = false;  // --terminal
  bool no_mouse = false;
  bool data_folder = false;  // --data-folder: work in the user's data folder
  std::string script;  // empty: none given
  std::string memory_file;
  posix::PrinterOptions printer;
  std::vector<headless::DiskFault> faults;
  // The plain arguments, in order, for the program (it reads the switches among them).
  std::vector<std::string> program_args;
  Subcommand subcommand = Subcommand::kNone;
  std::vector<std::string> subcommand_args;
};

inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;

// Parses the arguments into *line. Returns -1 when the program should go on, or the exit
// status when it is done: 0 after printing the help, kUsageStatus after one line on
// standard error about a usage error.
int parse_command_line(int argc, const char* const* argv, CommandLine* line);

// The --help text.
std::string help_text();

}  // namespace vexa
