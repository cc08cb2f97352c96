// The vexa executable: the command line chooses a utility or the host; the plain arguments go
// to the program, which reads the DOS switches among them and ignores the rest.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/utility_commands.h"
#include "hosts/headless/run_headless.h"
#include "hosts/terminal/run_terminal.h"
#include "shell/memory_file.h"
#include "shell/startup.h"
#include "utilities/clipboard_text.h"
#include "utilities/utility_screen.h"

#if defined(VEXA_HAVE_SDL) && __has_include("hosts/sdl/run_sdl.h")
#include "hosts/sdl/run_sdl.h"
#define VEXA_WINDOW_HOST 1
#endif

namespace {

int run_subcommand(const vexa::CommandLine& line) {
  const std::vector<std::string>& a = line.subcommand_args;
  switch (line.subcommand) {
    case vexa::Subcommand::kRenderPrint: return vexa::render_print_command(a[0], a[1]);
    case vexa::Subcommand::kPrg2Txt: return vexa::prg2txt_command(a[0]);
    case vexa::Subcommand::kTxt2Prg: return vexa::txt2prg_command(a[0], a[1]);
    case vexa::Subcommand::kNone: break;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  vexa::CommandLine line;
  const int done = vexa::parse_command_line(argc, argv, &line);
  if (done >= 0) return done;
  if (line.subcommand != vexa::Subcommand::kNone) return run_subcommand(line);
  if (line.data_folder) {
    // The files named on the command line stay where they were named; those the program
    // names itself go to the data folder.
    auto from_here = [](std::string* name) {
      std::error_code ec;
      const std::filesystem::path p = std::filesystem::absolute(*name, ec);
      if (!ec) *name = p.string();
    };
    if (line.memory_file != vexa::kMemoryFileName) from_here(&line.memory_file);
    if (line.printer.file != vexa::posix::kDefaultPrinterFile) from_here(&line.printer.file);
    if (!line.script.empty() && line.script != "-") from_here(&line.script);
    std::string error;
    if (!vexa::enter_data_folder(&error)) {
      std::fprintf(stderr, "vexa: %s\n", error.c_str());
      return vexa::kFailureStatus;
    }
  }

  std::vector<const char*> program_args = {argv[0]};
  for (const std::string& a : line.program_args) program_args.push_back(a.c_str());
  const int n = static_cast<int>(program_args.size());
  program_args.push_back(nullptr);
  // The program: the utilities hooked into the shell, then start-up, the calculator and
  // shutdown on the PC the host has installed.
  auto program = [&] {
    vexa::install_utility_screen();
    vexa::install_clipboard_text();
    return vexa::run_program(n, program_args.data(), line.memory_file);
  };

  if (line.terminal) return vexa::terminal::run_terminal(line.no_mouse, line.printer, program);
#ifdef VEXA_WINDOW_HOST
  if (!line.headless) {
    // The title names the memory file, so that two windows can be told apart.
    std::error_code ec;
    const std::filesystem::path memory = std::filesystem::absolute(line.memory_file, ec);
    return vexa::sdl::run_sdl(line.no_mouse, line.printer, ec ? line.memory_file : memory.string(),
                              program);
  }
#endif
  // Without a window host the emulator runs headless, its script on standard input.
  using namespace vexa::headless;
  HeadlessOptions options;
  options.no_mouse = line.no_mouse;
  options.faults = line.faults;
  options.printer = line.printer;
  options.screen_seen_while_computing = false;
  const std::string script = line.script.empty() ? "-" : line.script;
  // Read from a terminal, the script is what the user types next; without a word the program
  // would seem to hang.
  if (script == "-" && isatty(STDIN_FILENO))
    std::fputs("vexa: reading the key script from the terminal (its syntax: man vexa); Ctrl+D ends it\n",
               stderr);
  std::string error;
  if (!open_script(script, &options.reader, &error)) {
    std::fprintf(stderr, "vexa: %s\n", error.c_str());
    return vexa::kUsageStatus;
  }
  return run_headless(std::move(options), program);
}
