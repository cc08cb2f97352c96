// The command line as a user meets it: usage errors in one line with status 2, plain
// arguments ignored, the help naming every option, subcommand and the host of each option.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

// Counts newline characters, so a message without a final newline counts as no line and fails the
// one-line checks.
int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// The lines of `text` from the one that is `heading` up to the next blank line.
std::string section(const std::string& text, const std::string& heading) {
  // The heading has to fill a whole line with another before it. The result keeps the newline in
  // front of the heading, and a missing heading gives an empty text, in which no option is found.
  size_t at = text.find("\n" + heading + "\n");
  if (at == std::string::npos) return "";
  size_t end = text.find("\n\n", at + 1);
  return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

TEST(CommandLine, UsageErrorsAreOneLineNamingTheOption) {
  struct Case {
    const char* args;
    const char* named;
  };
  // Covers unknown options, missing and empty values, and values just outside a range: byte
  // numbers start at 1 and codes end at 12. Valid switches around an unknown option do not hide
  // it.
  const Case cases[] = {
      {"--foo", "--foo"},
      {"/R --colour=red /S", "--colour"},
      {"--memory", "--memory"},
      {"--memory ''", "--memory"},
      {"--printer", "--printer"},
      {"--printer ''", "--printer"},
      {"--printer-status 9", "--printer-status"},
      {"--printer-status", "--printer-status"},
      {"--printer-fault 0", "--printer-fault"},
      {"--printer-fault x", "--printer-fault"},
      {"--disk-fault", "--disk-fault"},
      {"--disk-fault write:0:1", "--disk-fault"},
      {"--disk-fault write:1:13", "--disk-fault"},
      {"--script", "--script"},
      {"--headless=maybe", "--headless"},
  };
  for (const Case& c : cases) {
    RunDir dir;
    // These keys would carry an accepted command line through a normal start and exit, so the
    // empty output and the absent memory file show that the run was refused before it began.
    RunResult r = dir.run("{Enter}{F10}", shell_words(c.args));
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(lines(r.err), 1) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_FALSE(dir.exists("VEXA.MEM")) << c.args;
  }
}

// A wrong value is named with what was wanted, in the program's own words.
TEST(CommandLine, AWrongValueSaysWhatIsWanted) {
  struct Case {
    const char* args;
    const char* says;
  };
  // "3x" must not be read as 3, and the row of nines, too large for 64 bits, must be refused and
  // not wrapped into some valid number. For that one only the wording before the value is
  // compared.
  const Case cases[] = {
      {"--printer-fault x", "vexa: --printer-fault needs a byte number from 1, not \"x\""},
      {"--printer-fault 3x", "vexa: --printer-fault needs a byte number from 1, not \"3x\""},
      {"--printer-fault 99999999999999999999999", "needs a byte number from 1"},
      {"--disk-fault write:1:13", "(CODE 0-12), not \"write:1:13\""},
  };
  for (const Case& c : cases) {
    RunDir dir;
    RunResult r = dir.run("{Enter}{F10}", shell_words(c.args));
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
  }
  // The highest code is one: the write fails with it, the script's end cancels the retry, and
  // the run ends as one that did not save its memory.
  RunDir dir;
  RunResult r = dir.run("{Enter}{F10}", shell_words("--disk-fault write:1:12"));
  // Status 1 tells a failed save from a refused option, which would be 2; code 12 is thus accepted
  // where 13 was not.
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.out.find("General Disk Failure."), std::string::npos) << r.out;
}

TEST(CommandLine, VersionIsOneLine) {
  RunDir dir;
  RunResult r = dir.run("", {"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "vexa 1.1\n");
  EXPECT_EQ(r.err, "");
  // Asking for the version must not leave a memory file in the user's folder.
  EXPECT_FALSE(dir.exists("VEXA.MEM"));
}

TEST(CommandLine, PlainArgumentsAreIgnored) {
  // Words with a single dash or an unknown slash switch are passed over, unlike unknown words with
  // two dashes. After a bare "--" even --bar, otherwise a usage error, is ignored.
  for (const char* args : {"foo", "-x /Q 12", "/RS", "-- --bar", "-"}) {
    RunDir dir;
    RunResult r = dir.run("{Enter}{F10}", shell_words(args));
    EXPECT_EQ(r.status, 0) << args << ": " << r.err;
    // The output must be exactly that of a plain cold start and exit, with no warning about the
    // ignored words.
    EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText) << args;
    EXPECT_EQ(r.err, "") << args;
  }
}

TEST(CommandLine, SubcommandsWithTheWrongArgumentsAreUsageErrors) {
  // Too few and too many both count as wrong: prg2txt is tried with no file and with two, txt2prg
  // without its output file, and render-print with nothing.
  for (const char* args : {"prg2txt", "prg2txt A.PRG B.PRG", "txt2prg A.TXT", "render-print"}) {
    RunDir dir;
    RunResult r = dir.run("", shell_words(args));
    // The first word is the subcommand, which the message has to name.
    const std::string name = shell_words(args)[0];
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(lines(r.err), 1) << args << ": " << r.err;
    EXPECT_NE(r.err.find(name), std::string::npos) << args << ": " << r.err;
    EXPECT_FALSE(dir.exists("VEXA.MEM")) << args;
  }
}

TEST(CommandLine, HelpNamesEveryOptionAndSubcommandAndTheHostOfEach) {
  RunDir dir;
  RunResult r = dir.run("", {"--help"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string& help = r.out;
  // These may stand anywhere in the help; the group an option belongs to is checked further down.
  for (const char* item : {"/R", "/S", "--help", "--memory FILE", "--no-mouse", "--headless",
                           "--script FILE", "--disk-fault", "--printer FILE", "--printer-status HH",
                           "--printer-fault N", "VEXA.PRN",
                           "render-print FILE.PRN", "prg2txt FILE.PRG", "txt2prg FILE.TXT OUT.PRG",
                           "Ctrl+C", "Ctrl+V", "F12", "Shift+F12", "VEXA.MEM", "VEXA.BK1",
                           "--version", "--data-folder", "$XDG_DATA_HOME/vexa",
                           "= is ENTER", "Enter presses the highlighted key"})
    EXPECT_NE(help.find(item), std::string::npos) << item;
  const std::string both = section(help, "Options of both hosts:");
  const std::string headless = section(help, "Options of the headless host:");
  // Each option's own line, in the group of the host it belongs to.
  auto lists = [](const std::string& group, const char* opt) {
    // An option counts only at the start of a line indented by two spaces, so a mention inside
    // another option's description does not put it in the group.
    return group.find(std::string("\n  ") + opt) != std::string::npos;
  };
  // The match is by prefix, so "--printer " needs its trailing space: without it the
  // --printer-status line would satisfy it too.
  for (const char* opt : {"--memory", "--no-mouse", "--headless", "--printer ", "--printer-status",
                          "--printer-fault", "--version", "--data-folder"}) {
    EXPECT_TRUE(lists(both, opt)) << opt;
    // Checking the other group as well catches an option listed under both hosts.
    EXPECT_FALSE(lists(headless, opt)) << opt;
  }
  for (const char* opt : {"--script", "--disk-fault"}) {
    EXPECT_TRUE(lists(headless, opt)) << opt;
    EXPECT_FALSE(lists(both, opt)) << opt;
  }
  // Every line fits a terminal.
  size_t start = 0;
  // Lengths are in bytes without the newline. The loop stops at the last newline, so text after it
  // would not be measured.
  for (size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 90u) << help.substr(start, end - start);
  EXPECT_FALSE(dir.exists("VEXA.MEM"));
}
