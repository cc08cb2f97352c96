// --memory: the memory file chosen on the command line, with its backups and temporary file
// beside it, and the start-up and exit messages as always.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "shell/memory_file.h"
#include "support/lcd_reading.h"
#include "support/run_vexa.h"

using namespace vexa::test;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kCalc = {"--memory", "sub/calc.mem"};

struct Calc : ::testing::Test {
  void SetUp() override { fs::create_directory(dir.path() / "sub"); }
  RunDir dir;
};

}  // namespace

TEST_F(Calc, TheChosenFileKeepsTheMemoryBetweenRuns) {
  RunResult r = dir.run(std::string(kStart) + "{paste 7->A\\n}{F10}", kCalc);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText);
  EXPECT_EQ(dir.read("sub/calc.mem").size(), 8192u);
  EXPECT_FALSE(dir.exists("VEXA.MEM"));

  r = dir.run("{paste A*6\\n}{ram r.ram}{F10}", kCalc);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
  EXPECT_EQ(shadow_row(dir.read("r.ram"), 1), "              42");

  // Another file is another calculator.
  r = dir.run("{Enter}{Esc}{paste A\\n}{ram r.ram}{F10}");
  EXPECT_EQ(shadow_row(dir.read("r.ram"), 1), "               0");
  EXPECT_TRUE(dir.exists("VEXA.MEM"));
}

TEST_F(Calc, BackupsAndTheTemporaryFileGoBesideIt) {
  dir.write("sub/calc.mem", {'n', 'o', 't', ' ', 'a', ' ', 'm', 'e', 'm', 'o', 'r', 'y'});
  RunResult r = dir.run("{Enter}{F10}", kCalc);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("sub/calc.BK1").size(), 12u);
  EXPECT_EQ(dir.read("sub/calc.mem").size(), 8192u);
  EXPECT_FALSE(dir.exists("VEXA.BK1"));
  EXPECT_EQ(files_in(dir.path() / "sub"), (std::vector<std::string>{"calc.BK1", "calc.mem"}));

  // The new file is made under a name of its own beside it: folders of the names a temporary
  // file once had are in nobody's way.
  const Bytes saved = dir.read("sub/calc.mem");
  fs::create_directory(dir.path() / "sub" / "calc.$$$");
  fs::create_directory(dir.path() / "VEXA.$$$");
  r = dir.run("{paste 1->B\\n}{F10}", kCalc);
  EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
  EXPECT_NE(dir.read("sub/calc.mem"), saved);
  EXPECT_EQ(files_in(dir.path() / "sub"), (std::vector<std::string>{"calc.$$$", "calc.BK1", "calc.mem"}));
}

TEST(MemoryFileNames, TheFilesBesideAMemoryFile) {
  struct Case {
    const char* file;
    const char* backup3;
  };
  const Case cases[] = {
      {"VEXA.MEM", "VEXA.BK3"},
      {"dir/calc.mem", "dir/calc.BK3"},
      {"calc", "calc.BK3"},
      {"a.b/c.d.e", "a.b/c.d.BK3"},
      // A memory file that bears a backup's or the temporary files' extension keeps its own
      // name whole, so no backup is ever the memory file itself.
      {"old.bk2", "old.bk2.BK3"},
      {"x.$$$", "x.$$$.BK3"},
      {"x.BK0", "x.BK3"},
  };
  for (const Case& c : cases) {
    vexa::set_memory_file(c.file);
    EXPECT_EQ(vexa::memory_file_name(), c.file);
    EXPECT_EQ(vexa::memory_backup_name(3), c.backup3) << c.file;
  }
  vexa::set_memory_file(vexa::kMemoryFileName);
}

// --data-folder, as the menu entry starts vexa: the memory lives in the user's data folder,
// made when missing, whatever folder the program was started in; without it, in the current
// folder.
TEST(DataFolder, TheMenuEntrysMemoryLivesInTheUsersDataFolder) {
  RunDir dir;
  struct Case {
    const char* setup;   // the environment
    const char* folder;  // where the memory must go, under the run's folder
  };
  const Case cases[] = {
      {"export XDG_DATA_HOME=\"$PWD/data\";", "data/vexa"},
      {"unset XDG_DATA_HOME; export HOME=\"$PWD/home\";", "home/.local/share/vexa"},
      // A relative XDG_DATA_HOME is no data folder: HOME's is used.
      {"export XDG_DATA_HOME=rel HOME=\"$PWD/home2\";", "home2/.local/share/vexa"},
  };
  for (const Case& c : cases) {
    RunResult r = dir.run(std::string(kStart) + "{paste 7->A\\n}{F10}", {"--data-folder"}, c.setup);
    ASSERT_EQ(r.status, 0) << c.setup << r.err;
    EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText) << c.setup;
    EXPECT_EQ(dir.read(std::string(c.folder) + "/VEXA.MEM").size(), 8192u) << c.setup;
    EXPECT_EQ((fs::status(dir.path() / c.folder).permissions() & fs::perms::all), fs::perms::owner_all)
        << c.setup;
    EXPECT_FALSE(dir.exists("VEXA.MEM")) << c.setup;  // not where it was started
    // The next start from the menu finds it; the script named on the command line is still
    // read from where it was started, and the files the script names go to the data folder.
    r = dir.run("{paste A*6\\n}{ram r.ram}{F10}", {"--data-folder"}, c.setup);
    EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText) << c.setup;
    EXPECT_EQ(shadow_row(dir.read(std::string(c.folder) + "/r.ram"), 1), "              42");
  }
  // From a terminal the current folder keeps the memory.
  RunResult r = dir.run(std::string(kStart) + "{F10}", {}, "export XDG_DATA_HOME=\"$PWD/data\";");
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(dir.exists("VEXA.MEM"));
  // A memory file named on the command line is where it was named, from where it was started.
  r = dir.run(std::string(kStart) + "{F10}", {"--data-folder", "--memory", "mine.mem"},
              "export XDG_DATA_HOME=\"$PWD/data\";");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(dir.exists("mine.mem"));
  EXPECT_FALSE(dir.exists("data/vexa/mine.mem"));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsOneLineAndStatusOne) {
  RunDir dir;
  dir.write("file", {'x'});
  RunResult r = dir.run("{Enter}{F10}", {"--data-folder"}, "export XDG_DATA_HOME=\"$PWD/file\";");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("vexa: cannot make the data folder ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_FALSE(dir.exists("VEXA.MEM"));
}
