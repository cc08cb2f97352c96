// The order of the file calls when the memory is saved at exit: the new contents go to a new
// file beside VEXA.MEM (logged as NEW.$$$, its name being its own), are forced to the disk (fsync) and only then renamed over VEXA.MEM, so that a
// crash or power loss leaves either the old file or the complete new one. A recording PC
// logs the calls of the PC interface; the fsync of this machine's file system, made inside
// the PC's close, is logged from below by a stand-in for the C library's fsync.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_pc.h"
#include "os_calls.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "support/run_vexa.h"

using namespace vexa;

namespace {

constexpr const char* kAnyNewFile = "*.$$$";

// The headless PC with every file call of the save logged, by file name.
class RecordingPc : public headless::HeadlessPc {
 public:
  using HeadlessPc::HeadlessPc;

  int file_create_beside(const char* target, std::string* name) override {
    const int h = HeadlessPc::file_create_beside(target, name);
    if (h >= 0) names_[h] = *name;
    log("create beside " + std::string(target));
    return h;
  }
  int file_write(int handle, const void* buf, int count) override {
    log("write " + name(handle) + " " + std::to_string(count));
    return HeadlessPc::file_write(handle, buf, count);
  }
  int file_close(int handle) override {
    log("close " + name(handle));
    const int r = HeadlessPc::file_close(handle);
    log("closed " + name(handle));
    return r;
  }
  int file_rename(const char* from, const char* to) override {
    log("rename " + std::string(from) + " " + to);
    return HeadlessPc::file_rename(from, to);
  }
  int file_remove(const char* name) override {
    log("remove " + std::string(name));
    return HeadlessPc::file_remove(name);
  }

  std::vector<std::string> calls;

 private:
  void log(const std::string& s) { calls.push_back(s); }
  std::string name(int handle) const { return handle >= 0 && handle < 1024 ? names_[handle] : "?"; }
  std::string names_[1024];
};

// A call with the new file's own name written NEW.$$$.
std::string as_logged(const std::string& call) {
  std::istringstream words(call);
  std::string out;
  for (std::string w; words >> w;) {
    const bool temp = w.size() > 4 && w.compare(w.size() - 4, 4, ".$$$") == 0;
    out += (out.empty() ? "" : " ") + (temp ? std::string("NEW.$$$") : w);
  }
  return out;
}

class SaveOrder : public ShellFixture {
 protected:
  // Runs the program on the script with a recording PC, to its end with `status`; returns its
  // calls from the moment the save begins (the first create).
  std::vector<std::string> run(const std::string& script, int status = 0) {
    headless::HeadlessOptions options;
    std::string error;
    EXPECT_TRUE(headless::parse_script(script, &options.script, &error)) << error;
    RecordingPc pc(std::move(options));
    pc::set_pc(&pc);
    os_calls::g_log = &pc.calls;
    const char* argv[] = {"vexa"};
    EXPECT_EQ(run_program(1, argv), status);
    os_calls::g_log = nullptr;
    pc::set_pc(nullptr);
    all_calls_ = pc.calls;
    std::vector<std::string> calls;
    bool saving = false;
    for (const std::string& c : pc.calls) {
      saving = saving || c.rfind("create", 0) == 0;
      if (saving) calls.push_back(as_logged(c));
    }
    return calls;
  }
  std::vector<std::string> all_calls_;  // every call of the last run, from its start
};

}  // namespace

TEST_F(SaveOrder, TheNewFileIsOnTheDiskBeforeItReplacesTheOldOne) {
  // A first run creates VEXA.MEM, the second replaces it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const std::vector<std::string> expected = {
        "create beside VEXA.MEM", "write NEW.$$$ 8192", "close NEW.$$$", "fsync NEW.$$$",
        "closed NEW.$$$", "rename NEW.$$$ VEXA.MEM",
    };
    EXPECT_EQ(run(round == 0 ? "{Enter}{F10}" : "{F10}"), expected);
    EXPECT_EQ(std::filesystem::file_size(dir_ / "VEXA.MEM"), 8192u);
    EXPECT_EQ(test::temp_files_in(dir_), std::vector<std::string>{});
  }
}

// A VEXA.$$$ of an older version left behind by a save that was cut short is in no one's
// way: the new file takes the place of VEXA.MEM, and the old one is not written through.
TEST_F(SaveOrder, ALeftoverTemporaryFileIsReplaced) {
  {
    std::ofstream stale(dir_ / "VEXA.$$$", std::ios::binary);
    stale << std::string(100, 'x');
  }
  run("{Enter}{F10}");
  EXPECT_EQ(std::filesystem::file_size(dir_ / "VEXA.MEM"), 8192u);
  EXPECT_EQ(std::filesystem::file_size(dir_ / "VEXA.$$$"), 100u);
  std::ifstream saved(dir_ / "VEXA.MEM", std::ios::binary);
  std::string head(10, '\0');
  saved.read(head.data(), 10);
  EXPECT_EQ(head, std::string("**VEXA**\0\x0B", 10));
}

// When forcing the new file to the disk fails at its close, the written bytes may be lost and
// the handle is gone: a retry writes the whole file again before it replaces VEXA.MEM, and a
// cancel leaves VEXA.MEM as it was.
TEST_F(SaveOrder, AFailedCloseIsRetriedByWritingTheFileAgain) {
  run("{Enter}5{key STO}A={F10}");
  const auto old_size = std::filesystem::file_size(dir_ / "VEXA.MEM");
  ASSERT_EQ(old_size, 8192u);

  os_calls::arm({"fsync", kAnyNewFile, EIO, 0});
  const std::vector<std::string> retried = run("{F10}r");
  EXPECT_TRUE(os_calls::fired_and_disarm());
  const std::vector<std::string> expected = {
      "create beside VEXA.MEM", "write NEW.$$$ 8192", "close NEW.$$$", "fsync NEW.$$$", "closed NEW.$$$",
      "remove NEW.$$$",
      "create beside VEXA.MEM", "write NEW.$$$ 8192", "close NEW.$$$", "fsync NEW.$$$", "closed NEW.$$$",
      "rename NEW.$$$ VEXA.MEM",
  };
  EXPECT_EQ(retried, expected);
  EXPECT_EQ(test::temp_files_in(dir_), std::vector<std::string>{});
}

TEST_F(SaveOrder, AFailedCloseThatIsCancelledKeepsTheOldFile) {
  run("{Enter}5{key STO}A={F10}");
  std::ifstream before_in(dir_ / "VEXA.MEM", std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(before_in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(before.size(), 8192u);

  os_calls::arm({"fsync", kAnyNewFile, EIO, 0});
  // The second run changes A, so a replaced file would differ from the first.
  const std::vector<std::string> calls = run("7{key STO}A={F10}{Esc}", kMemoryNotSavedStatus);
  EXPECT_TRUE(os_calls::fired_and_disarm());
  for (const std::string& c : calls) EXPECT_NE(c.rfind("rename", 0), 0u) << c;
  std::ifstream after_in(dir_ / "VEXA.MEM", std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(after_in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, before);
  EXPECT_EQ(test::temp_files_in(dir_), std::vector<std::string>{});
}

// Only a file that was written is forced to the disk when it is closed: the start, which reads
// VEXA.MEM just after the exit before wrote it, does not wait for the disk.
TEST_F(SaveOrder, ReadingTheMemoryFileForcesNothingToTheDisk) {
  run("{Enter}{F10}");
  run("{F10}");
  ASSERT_FALSE(all_calls_.empty());
  for (const std::string& c : all_calls_) EXPECT_NE(c, "fsync VEXA.MEM");
}
