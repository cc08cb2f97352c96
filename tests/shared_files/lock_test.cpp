// The lock on the memory file: a run holds it from before the load to the end of the save and
// lets it go at its end; a run that finds it held (by another running copy, here this test)
// says so in one line, ends with status 1 and changes nothing. With no memory file yet, the
// lock is on its folder.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "hosts/headless/headless_pc.h"
#include "shared_files.h"
#include "shell/startup.h"

namespace vexa::test {
namespace {

const std::string kTold =
    "\nVEXA PC EMULATION         V1.1\n  VEXA.MEM is in use by another running copy of VEXA.\n";

// Whether another open of `path` can take the lock now.
bool lock_is_free(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// A headless PC that looks, at the load's open and at the save's rename, whether the lock on
// the memory file (or its folder) is free.
class ProbingPc : public headless::HeadlessPc {
 public:
  ProbingPc(headless::HeadlessOptions options, fs::path locked)
      : HeadlessPc(std::move(options)), locked_(std::move(locked)) {}
  int file_open_read(const char* name) override {
    free_at_load = lock_is_free(locked_);
    return HeadlessPc::file_open_read(name);
  }
  int file_rename(const char* from, const char* to) override {
    free_at_save = lock_is_free(locked_);
    return HeadlessPc::file_rename(from, to);
  }
  bool free_at_load = true, free_at_save = true;

 private:
  fs::path locked_;
};

// The names in a run's folder but its script and output files.
std::vector<std::string> files_beside_the_run(const RunDir& dir) {
  std::vector<std::string> names;
  for (const std::string& n : files_in(dir.path()))
    if (n != "script.txt" && n != "stdout.txt" && n != "stderr.txt") names.push_back(n);
  return names;
}

}  // namespace

TEST(MemoryLock, HeldFromTheLoadToTheEndOfTheSave) {
  RunDir dir;
  const fs::path mem = dir.path() / "calc.mem";
  for (bool file_there : {false, true}) {
    SCOPED_TRACE(file_there ? "a memory file" : "no memory file yet: its folder");
    const fs::path locked = file_there ? mem : dir.path();
    headless::HeadlessOptions options;
    std::string error;
    ASSERT_TRUE(headless::parse_script("{Enter}{F10}", &options.script, &error)) << error;
    ProbingPc pc(std::move(options), locked);
    pc::set_pc(&pc);
    const char* argv[] = {"vexa"};
    EXPECT_EQ(run_program(1, argv, mem.string()), 0);
    pc::set_pc(nullptr);
    if (file_there) {
      EXPECT_FALSE(pc.free_at_load);
    }
    EXPECT_FALSE(pc.free_at_save);
    EXPECT_TRUE(lock_is_free(locked)) << "the lock outlives the run";
    EXPECT_EQ(dir.read("calc.mem").size(), 8192u);
  }
}

TEST(MemoryLock, ASecondCopyIsToldAndChangesNothing) {
  struct Case {
    const char* what;
    bool file_there;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"VEXA.MEM", true, {}},
      {"no VEXA.MEM yet", false, {}},
      {"--memory", true, {"--memory", "sub/calc.mem"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunDir dir;
    fs::create_directory(dir.path() / "sub");
    const std::string name = c.args.empty() ? "VEXA.MEM" : "sub/calc.mem";
    if (c.file_there) {
      ASSERT_EQ(dir.run("{Enter}{F10}", c.args).status, 0);
    }
    const Bytes before = dir.read(name);
    const std::vector<std::string> names_before = files_beside_the_run(dir);
    // This test is the other running copy.
    const fs::path locked = c.file_there ? dir.path() / name : dir.path();
    const int fd = ::open(locked.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    RunResult r = dir.run("5{key STO}A={F10}", c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kTold);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.read(name), before);
    EXPECT_EQ(files_beside_the_run(dir), names_before);
    ::close(fd);
    // Once the other copy has ended, the memory is this run's.
    r = dir.run(std::string(c.file_there ? "" : "{Enter}") + "5{key STO}A={F10}", c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(dir.read(name), before);
  }
}

}  // namespace vexa::test
