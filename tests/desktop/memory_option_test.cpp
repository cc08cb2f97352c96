// --memory: the memory file chosen on the command line, with its backups and temporary file
// beside it, and the start-up and exit messages as always.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/lcd_reading.h"
#include "../support/run_vexa.h"
#include "shell/memory_file.h"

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
