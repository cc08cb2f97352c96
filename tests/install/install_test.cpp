// cmake --install into a fresh prefix gives a working vexa, a valid menu entry with its icon
// and a manual page that covers what --help lists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "support/host_tools.h"
#include "support/png_reading.h"

namespace fs = std::filesystem;
using namespace vexa::test;

namespace {

// A file that cannot be opened gives an empty string, so a caller's search in the text fails
// rather than the reading.
std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The install is run once for the suite and its outcome kept in the static members; SetUp then
// stops each test with the install log if the status was not 0. The tests share one prefix, so
// they must not change the installed files.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp needs the six X's at the end and overwrites them in place with the name it made, so
    // the template has to be a writable string.
    std::string templ = (fs::temp_directory_path() / "vexa-install-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    prefix_ = templ;
    // A static int starts at 0, which would read as success; -1 keeps SetUp failing unless the
    // command sets a status.
    install_status_ = -1;
    install_log_ = run_command(quoted(VEXA_CMAKE) + " --install " + quoted(VEXA_BUILD_DIR) +
                                   " --prefix " + quoted(prefix_.string()) + " 2>&1",
                               &install_status_);
  }
  static void TearDownTestSuite() {
    // With an error code remove_all does not throw, so a file that cannot be removed does not fail
    // the suite.
    std::error_code ec;
    fs::remove_all(prefix_, ec);
  }
  void SetUp() override { ASSERT_EQ(install_status_, 0) << install_log_; }

  static fs::path prefix_;
  static int install_status_;
  static std::string install_log_;
};

fs::path Installed::prefix_;
int Installed::install_status_;
std::string Installed::install_log_;

}  // namespace

TEST_F(Installed, TheInstalledProgramRuns) {
  const fs::path vexa = prefix_ / "bin" / "vexa";
  ASSERT_TRUE(fs::exists(vexa));
  // Being there is not enough: the install must also have set the execute permission, and access
  // returns 0 when it has.
  EXPECT_EQ(access(vexa.c_str(), X_OK), 0);
  int status = -1;
  const std::string help = run_command(quoted(vexa.string()) + " --help", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(help.find("--memory FILE"), std::string::npos) << help;
  // A run of the installed program in a folder of its own.
  const fs::path run = prefix_ / "run";
  // The folder lies under the prefix, so TearDownTestSuite removes it with the rest.
  fs::create_directory(run);
  // The pipe binds tighter than &&, so the program runs in the new folder, and the status is that
  // of the program, the last command of the pipe. If cd fails, nothing is run and the status is
  // not 0.
  const std::string out = run_command("cd " + quoted(run.string()) + " && printf '{Enter}{F10}' | " +
                                          quoted(vexa.string()) + " --headless",
                                      &status);
  EXPECT_EQ(status, 0) << out;
  // file_size throws when the file is missing, which also fails the test.
  EXPECT_EQ(fs::file_size(run / "VEXA.MEM"), 8192u);
}

TEST_F(Installed, TheMenuEntryIsValidAndHasItsIcon) {
  const fs::path entry = prefix_ / "share" / "applications" / "vexa.desktop";
  ASSERT_TRUE(fs::exists(entry));
  const std::string text = read_text(entry);
  // The line breaks on both sides make this a whole-line match: an extra argument after
  // --data-folder, or a longer key ending in Exec, would not pass.
  EXPECT_NE(text.find("\nExec=vexa --data-folder\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=vexa\n"), std::string::npos) << text;
  const fs::path icon = prefix_ / "share" / "icons" / "hicolor" / "256x256" / "apps" / "vexa.png";
  std::ifstream in(icon, std::ios::binary);
  const DecodedPng png = decode_png(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(png.width, 256);
  EXPECT_EQ(png.height, 256);
  // The face's light keys and dark outlines are both in it.
  int light = 0, dark = 0;
  // Values from 60 to 200 count as neither. The icon has 256 x 256 = 65536 pixels, so each limit
  // asks for about 1.5 percent of them, and an image of one even shade fails at least one of the
  // two.
  for (uint8_t v : png.grey) light += v > 200, dark += v < 60;
  EXPECT_GT(light, 1000);
  EXPECT_GT(dark, 1000);
  // The checks above need no outside tool, so they come before this line.
  VEXA_NEED_TOOL("desktop-file-validate", "desktop-file-utils");
  int status = -1;
  const std::string report = run_command("desktop-file-validate " + quoted(entry.string()) + " 2>&1", &status);
  EXPECT_EQ(status, 0) << report;
  // The validator can print warnings and still exit with 0, so the report must be empty as well.
  EXPECT_EQ(report, "");
}

TEST_F(Installed, TheManualPageCoversEveryOptionSubcommandKeyAndFile) {
  const fs::path page = prefix_ / "share" / "man" / "man1" / "vexa.1";
  ASSERT_TRUE(fs::exists(page));
  VEXA_NEED_TOOL("man", "man-db");
  int status = -1;
  // -l formats the given file instead of searching the installed manuals, and MANWIDTH fixes the
  // line width whatever the terminal.
  const std::string shown =
      run_command("MANWIDTH=100 man -l " + quoted(page.string()) + " 2>&1", &status);
  ASSERT_EQ(status, 0) << shown;
  // Without groff the check below would fail on the shell's "not found" instead of naming
  // the package to install.
  VEXA_NEED_TOOL("groff", "groff-base");
  // -z suppresses the formatted page and -ww turns on all warnings, so what is left in the output
  // is diagnostics only. A warning alone does not change the exit status, hence both checks.
  const std::string warnings =
      run_command("groff -man -Tutf8 -ww -z " + quoted(page.string()) + " 2>&1", &status);
  EXPECT_EQ(status, 0) << warnings;
  EXPECT_EQ(warnings, "");
  // Everything --help names.
  const std::string help = run_command(quoted((prefix_ / "bin" / "vexa").string()) + " --help", &status);
  std::set<std::string> options;
  // The match ends at the first character that is not a small letter or a dash: "--memory FILE"
  // gives "--memory". The set keeps an option named twice once.
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
    options.insert(it->str());
  // If --help printed nothing, the loop below would check nothing and pass; this lower limit
  // prevents that.
  EXPECT_GE(options.size(), 7u);
  for (const std::string& o : options) EXPECT_NE(shown.find(o), std::string::npos) << o;
  // These are not taken from --help but listed by hand, so a new subcommand, key or file has to be
  // added here to be checked.
  for (const char* item : {"/R", "/S", "render-print", "prg2txt", "txt2prg", "Ctrl+C", "Ctrl+V",
                           "F11", "F12", "Shift+F12", "VEXA.MEM", "VEXA-XXXXXX.$$$", "VEXA.BK1",
                           "vexa-0001.png", "{paste TEXT}", "EXIT STATUS"})
    EXPECT_NE(shown.find(item), std::string::npos) << item;
}

// The install preset configures the program alone: no test and no benchmark is built.
TEST(InstallPreset, BuildsTheProgramWithoutTestsOrBenchmarks) {
  std::string templ = (fs::temp_directory_path() / "vexa-preset-XXXXXX").string();
  ASSERT_NE(mkdtemp(templ.data()), nullptr);
  const fs::path build = templ;
  int status = -1;
  // -B puts the build tree in the temporary directory in place of the one the preset may name.
  const std::string log = run_command(quoted(VEXA_CMAKE) + " -S " + quoted(VEXA_SOURCE_DIR) +
                                          " --preset install -B " + quoted(build.string()) + " 2>&1",
                                      &status);
  ASSERT_EQ(status, 0) << log;
  // The help target builds nothing and lists the targets, which Makefile generators print as "...
  // name". The line break in the searches below ends the name, so "... vexa_icon" cannot pass for
  // "... vexa".
  const std::string targets =
      run_command(quoted(VEXA_CMAKE) + " --build " + quoted(build.string()) + " --target help", &status);
  ASSERT_EQ(status, 0) << targets;
  EXPECT_NE(targets.find("... vexa\n"), std::string::npos) << targets;
  EXPECT_NE(targets.find("... vexa_icon\n"), std::string::npos) << targets;
  EXPECT_NE(targets.find("... install\n"), std::string::npos) << targets;
  // Here a part of a name is enough to fail. An empty list would pass these two checks, but not
  // the three above.
  EXPECT_EQ(targets.find("test_"), std::string::npos) << targets;
  EXPECT_EQ(targets.find("bench_"), std::string::npos) << targets;
  fs::remove_all(build);
}
