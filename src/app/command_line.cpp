/*
 * Turns the arguments into a CommandLine in two passes. CLI11 first stores the option values in
 * the fields a Parser has bound to them, with the fault specifications and the printer status kept
 * as plain text. parse_command_line() then converts that text, applies defaults and implied
 * options, checks combinations and sorts the leftover arguments. The bindings are references, so
 * the CommandLine must stay in place for as long as its Parser is used. The help text comes from a
 * second Parser that parses nothing.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "pc/pc.h"
#include "shell/memory_file.h"

namespace vexa {
namespace {

constexpr const char* kBothHosts = "Options of both hosts";
constexpr const char* kHeadlessHost = "Options of the headless host";
constexpr const char* kUtilities = "Subcommands (the utilities; no emulator runs)";
constexpr const char* kEndOfOptions = "--";
constexpr const char* kVersionText = "vexa 1.1\n";
constexpr int kColumnWidth = 34;
constexpr size_t kLineWidth = 90;

constexpr const char* kUsage =
    "usage: vexa [OPTIONS] [/R] [/S]\n"
    "       vexa SUBCOMMAND ARGUMENTS\n"
    "\n"
    "VEXA emulates a graphing calculator: its 50-key face on a 640x200 screen, its 96x64\n"
    "LCD and the calculator behind them, in a desktop window, in a terminal, or headless\n"
    "from a key script.\n"
    "\n"
    "DOS switches (either slash, any case; every other plain argument is ignored):\n"
    "  /R, \\R                          reverse video: face, LCD and pointer inverted\n"
    "  /S, \\S                          slower mouse\n";

constexpr const char* kFooter =
    "Keys in the window: = is ENTER (type 2+3= to add); Enter presses the highlighted key.\n"
    "F1-F5 Y= RANGE ZOOM TRACE GRAPH, F6 2nd, F7 ALPHA, F8 DISPLAY, F9 UTILS, F10 EXIT,\n"
    "Esc ON, Shift+arrows the calculator's arrows, arrows move the key highlight, digits,\n"
    "operators and letters as typed; Ctrl+C copies the last result\n"
    "as text, Ctrl+V types the clipboard's text as keys (Esc stops it); F11 full screen;\n"
    "F12 saves the screen as vexa-0001.png (the next free number) in the current folder,\n"
    "Shift+F12 the LCD alone at 4x.\n"
    "\n"
    "Keys in the terminal (--terminal), where they differ: Esc is ON after 100 ms without the\n"
    "rest of an escape sequence (ESCDELAY, in ms, changes the wait); Tab switches the plain\n"
    "arrows between the key highlight and the calculator's arrows, for terminals that send\n"
    "no Shift with them; a click on a key presses it, the right button is ON; Ctrl+C saves\n"
    "and quits; the terminal's own paste types its text; Ctrl+L redraws; F11 and F12 are\n"
    "the terminal's. The calculator view needs 139x35 cells, the display view 98x36.\n"
    "\n"
    "Files: VEXA.MEM in the current folder (or --memory FILE, a link followed; with\n"
    "--data-folder the folder is $XDG_DATA_HOME/vexa, as the menu entry starts vexa) holds\n"
    "the calculator's memory, read at start and written at exit through a new\n"
    "VEXA-XXXXXX.$$$ beside it, one running copy at a time; a memory file found but not\n"
    "loaded is kept as VEXA.BK1 (older ones as VEXA.BK2 to VEXA.BK9), beside it. The\n"
    "printer's bytes are appended to VEXA.PRN (or --printer FILE); the utility screen\n"
    "exports and imports programs as VEXA_x.PRG and saves the display as VEXA_x.TIF or\n"
    "VEXA_x.EPS, x the identifier it asks for.\n"
    "The full description: man vexa.";

// A description broken into lines that fit beside the names column.
std::string wrapped(const std::string& text) {
  const size_t width = kLineWidth - kColumnWidth;
  std::string out, line;
  std::istringstream words(text);
  for (std::string w; words >> w;) {
    // The 1 is the space before the word. The width is 90 - 34 = 56, so a line of 50 characters
    // takes a word of 5 (50 + 1 + 5 = 56) but not one of 6. A word longer than the width stands
    // unbroken on a line of its own.
    if (!line.empty() && line.size() + 1 + w.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + w;
  }
  return out + line;
}

// The usage and the switches at the top, descriptions wrapped, each subcommand with its
// arguments.
class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter() { column_width(kColumnWidth); }
  std::string make_usage(const CLI::App*, std::string) const override { return kUsage; }
  std::string make_option_desc(const CLI::Option* opt) const override {
    return wrapped(opt->get_description());
  }
  std::string make_subcommand(const CLI::App* sub) const override {
    std::string name = sub->get_name();
    // Appends the positional names in the order they were added, so the entry reads "prg2txt
    // FILE.PRG"; the subcommand's help flag is no positional and is left out.
    for (const CLI::Option* opt : sub->get_options())
      if (opt->get_positional()) name += " " + opt->get_name();
    std::stringstream out;
    CLI::detail::format_help(out, name, wrapped(sub->get_description()), column_width_);
    return out.str();
  }
};

// Each name in `args` becomes a required positional holding one string, so the subcommand accepts
// exactly as many arguments as there are names. The code that runs it can therefore index the
// values by position.
void add_subcommand(CLI::App& app, const char* name, const char* description,
                    std::vector<const char*> args, std::vector<std::string>* values) {
  CLI::App* sub = app.add_subcommand(name, description);
  sub->group(kUtilities);
  // A subcommand starts with its parent's setting, and the parent allows extras; without this line
  // a surplus argument would be collected, not reported.
  sub->allow_extras(false);
  // The options keep references to the elements, so the vector gets its full size first and must
  // not be resized afterwards.
  values->resize(args.size());
  for (size_t i = 0; i < args.size(); ++i) sub->add_option(args[i], (*values)[i])->required();
}

struct Parser {
  CLI::App app{"", "vexa"};
  std::vector<std::string> faults;
  std::string printer_status;
  std::vector<std::string> printer_faults;
  std::vector<std::string> render_args, prg2txt_args, txt2prg_args;

  explicit Parser(CommandLine* line) {
    app.formatter(std::make_shared<HelpFormatter>());
    // Unknown arguments are kept instead of being an error, since DOS switches such as /R reach
    // the program this way; parse_command_line() picks unknown options out of them later.
    app.allow_extras();
    app.footer(kFooter);
    app.get_help_ptr()->group(kBothHosts)->description("this text");
    app.set_version_flag("--version", kVersionText, "the version")->group(kBothHosts);
    // With TakeLast a repeated option overrides the earlier one: "--memory A --memory B" leaves B.
    // CLI11 would otherwise reject the repetition.
    app.add_option("--memory", line->memory_file,
                   "the memory file (default VEXA.MEM in the current folder); its backups "
                   "and temporary file go beside it")
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->group(kBothHosts);
    app.add_flag("--data-folder", line->data_folder,
                   "work in the user's data folder, $XDG_DATA_HOME/vexa (~/.local/share/vexa), "
                   "made if missing, in place of the current folder: the memory file, "
                   "screenshots and every other file go there (the menu entry starts vexa so)")
        ->group(kBothHosts);
    app.add_flag("--no-mouse", line->no_mouse, "run without a mouse driver (keyboard only)")
        ->group(kBothHosts);
    app.add_flag("--headless", line->headless, "run without a window, from a key script")
        ->group(kBothHosts);
    app.add_flag("--terminal", line->terminal,
                 "run in this terminal (for SSH and consoles): the LCD in block characters, "
                 "the keys as in the window; see the terminal keys below")
        ->group(kBothHosts);
    app.add_option("--printer", line->printer.file,
                   "bytes sent to the printer are appended to FILE (default VEXA.PRN in the "
                   "current folder)")
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->group(kBothHosts);
    app.add_option("--printer-status", printer_status,
                   "the printer's status byte, two hexadecimal digits (default 90, ready; B0 "
                   "out of paper, 08 off line); a key script changes it with {printer HH}")
        ->type_name("HH")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->group(kBothHosts);
    // One value per occurrence. A vector option would otherwise go on taking the plain arguments
    // after it, so that "--printer-fault 3 /R" would swallow the switch.
    app.add_option("--printer-fault", printer_faults,
                   "the N-th byte sent to the printer times out once (repeatable)")
        ->type_name("N")
        ->allow_extra_args(false)
        ->group(kBothHosts);
    app.add_option("--script", line->script,
                   "the key script (- reads standard input); implies --headless")
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->group(kHeadlessHost);
    app.add_option("--disk-fault", faults,
                   "the N-th call of OP (open, create, length, read, write, close) fails once "
                   "as a critical error with CODE; the N-th write with full meets a full disk "
                   "(repeatable)")
        ->type_name("OP:N:CODE[:device]|write:N:full")
        ->allow_extra_args(false)
        ->group(kHeadlessHost);
    add_subcommand(app, "render-print",
                   "draws the pages a dot-matrix printer prints from FILE.PRN into a PDF or PNG file",
                   {"FILE.PRN", "OUT.pdf|OUT.png"}, &render_args);
    add_subcommand(app, "prg2txt", "writes a program file as text on standard output",
                   {"FILE.PRG"}, &prg2txt_args);
    add_subcommand(app, "txt2prg", "turns a program text into a program file",
                   {"FILE.TXT", "OUT.PRG"}, &txt2prg_args);
  }
};

int usage_error(const std::string& message) {
  std::fprintf(stderr, "vexa: %s (try vexa --help)\n", message.c_str());
  return kUsageStatus;
}

// The subcommand given, with its arguments.
void take_subcommand(Parser& p, CommandLine* line) {
  struct Sub {
    const char* name;
    Subcommand kind;
    const std::vector<std::string>* args;
  };
  // The names must match those registered by Parser: got_subcommand() throws for a name the app
  // does not have.
  const Sub subs[] = {{"render-print", Subcommand::kRenderPrint, &p.render_args},
                      {"prg2txt", Subcommand::kPrg2Txt, &p.prg2txt_args},
                      {"txt2prg", Subcommand::kTxt2Prg, &p.txt2prg_args}};
  for (const Sub& s : subs) {
    if (p.app.got_subcommand(s.name)) {
      line->subcommand = s.kind;
      // Copied, because the Parser and its vectors are gone once parse_command_line() returns.
      line->subcommand_args = *s.args;
    }
  }
}

}  // namespace

std::string help_text() {
  CommandLine unused;
  Parser p(&unused);
  std::string text = p.app.help();
  // One blank line between the groups.
  for (size_t at; (at = text.find("\n\n\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

int parse_command_line(int argc, const char* const* argv, CommandLine* line) {
  *line = CommandLine{};
  // Later steps append to the fault and program argument lists, so without the reset above a
  // reused CommandLine would keep entries from an earlier call.
  Parser p(line);
  try {
    p.app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // The text comes from a fresh Parser because help() on an app that has already met a
    // subcommand describes that subcommand alone. Help and version are caught before ParseError,
    // from which both derive.
    std::fputs(help_text().c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::fputs(kVersionText, stdout);
    return 0;
  } catch (const CLI::ParseError& e) {
    // A subcommand's missing or extra argument names the subcommand.
    for (const CLI::App* sub : p.app.get_subcommands())
      if (sub->count() > 0) return usage_error(sub->get_name() + ": " + e.what());
    return usage_error(e.what());
  }
  // The count separates an empty name that was given from an option left out; this has to be asked
  // before the default fills the field.
  if (line->memory_file.empty() && p.app.count("--memory") > 0)
    return usage_error("--memory needs a file name");
  // main() compares against this bare name: left as it is, it resolves inside the data folder,
  // while a different name is first made absolute.
  if (line->memory_file.empty()) line->memory_file = kMemoryFileName;
  if (p.app.count("--script") > 0) {
    if (line->script.empty()) return usage_error("--script needs a file name");
    // Set before the check below, so that --script conflicts with --terminal just as --headless
    // does.
    line->headless = true;
  }
  if (line->terminal && line->headless)
    return usage_error("--terminal does not go with --headless or --script");
  for (const std::string& text : p.faults) {
    headless::DiskFault fault;
    if (!headless::parse_disk_fault(text, &fault))
      return usage_error("--disk-fault needs OP:N:CODE, OP:N:CODE:device or write:N:full (CODE " +
                         std::string("0-") + std::to_string(pc::kLastCriticalErrorCode) +
                         "), not \"" + text + "\"");
    line->faults.push_back(fault);
  }
  if (line->printer.file.empty()) return usage_error("--printer needs a file name");
  // An option left out is not parsed at all, which leaves the default status in place.
  if (p.app.count("--printer-status") > 0 &&
      !posix::parse_printer_status(p.printer_status, &line->printer.status))
    return usage_error("--printer-status needs two hexadecimal digits, not \"" +
                       p.printer_status + "\"");
  for (const std::string& text : p.printer_faults) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, 10);
    // strtol leaves `end` at the first character it cannot use, so "3x" fails on *end and "0" on
    // the range. A number too large for long shows in errno, which is cleared first because strtol
    // does not reset it.
    if (text.empty() || *end || errno == ERANGE || n < 1)
      return usage_error("--printer-fault needs a byte number from 1, not \"" + text + "\"");
    line->printer.faults.push_back(n);
  }
  // Plain arguments go to the program; an option of ours that is unknown is a mistake. After
  // "--" every argument is plain.
  bool plain_only = false;
  for (const std::string& arg : p.app.remaining()) {
    // CLI11 keeps the marker among the remaining arguments, and the first one is dropped here: "/R
    // -- --odd" passes "/R" and "--odd" to the program. Without the marker "--odd" is a usage
    // error; a second "--" is passed on as plain.
    if (!plain_only && arg == kEndOfOptions) {
      plain_only = true;
      continue;
    }
    // Searching backwards from position 0 makes this a prefix test. It takes two dashes, so "-x"
    // goes to the program. The message leaves out a value: "--speed=3" is reported as "--speed".
    if (!plain_only && arg.rfind(kEndOfOptions, 0) == 0)
      return usage_error("unknown option " + arg.substr(0, arg.find('=')));
    line->program_args.push_back(arg);
  }
  // Comes last, so that faulty options end the run with a usage error even when a subcommand was
  // given.
  take_subcommand(p, line);
  return -1;
}

}  // namespace vexa
