// Two copies of the program started together on one memory file, a few hundred times: one
// holds the file from its load to the end of its save, the other is told so and changes
// nothing; VEXA.MEM is at every moment one complete file. The second copy of a pair also meets
// a full disk or a failed write in its save, when it gets the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "reliability_support.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

constexpr int kPairs = 300;
const std::string kInUseLine = "  VEXA.MEM is in use by another running copy of VEXA.\n";
const std::string kToldText = "\nVEXA PC EMULATION         V1.1\n" + kInUseLine;

// What the second copy of a pair meets in its save.
struct Variant {
  std::vector<std::string> fault;
  bool saves;  // its save completes
};
const Variant kVariants[] = {
    {{}, true},
    {{"--disk-fault", "write:1:full"}, false},
    {{"--disk-fault", "write:1:0"}, false},  // the prompt is cancelled by the script's end
};

// Starts `vexa --script SCRIPT ARGS` in `dir`, its standard output to OUT there.
pid_t start(const std::filesystem::path& dir, const std::string& script, const std::string& out,
            const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(dir.c_str()) != 0) _exit(127);
  const int in = open("/dev/null", O_RDONLY);
  const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int e = open("/dev/null", O_WRONLY);
  if (in < 0 || o < 0 || e < 0) _exit(127);
  dup2(in, 0);
  dup2(o, 1);
  dup2(e, 2);
  std::vector<std::string> words = {VEXA_BINARY, "--script", script};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

int wait_status(pid_t pid) {
  int raw = 0;
  waitpid(pid, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

TEST(SecondCopy, OneMemoryFileIsUsedByOneRunningCopyAtATime) {
  RunDir dir;
  ASSERT_EQ(dir.run("{Enter}{F10}").status, 0);
  const Bytes base = dir.read("VEXA.MEM");
  ASSERT_EQ(base.size(), static_cast<size_t>(kMemoryFile));
  const Bytes zero = stored_integer(0), one = stored_integer(1), two = stored_integer(2);
  ASSERT_EQ(letter_value(base, 'A'), zero);
  dir.write("one.txt", Bytes{'1', '{', 'k', 'e', 'y', ' ', 'S', 'T', 'O', '}', 'A', '=', '{', 'F',
                             '1', '0', '}'});
  dir.write("two.txt", Bytes{'2', '{', 'k', 'e', 'y', ' ', 'S', 'T', 'O', '}', 'A', '=', '{', 'F',
                             '1', '0', '}'});
  const std::filesystem::path mem = dir.path() / "VEXA.MEM";
  int told = 0, sequential = 0, torn = 0;
  for (int pair = 0; pair < kPairs && !::testing::Test::HasFailure(); ++pair) {
    const Variant& v = kVariants[pair % 3];
    SCOPED_TRACE("pair " + std::to_string(pair) +
                 (v.fault.empty() ? "" : ", second copy with " + v.fault[1]));
    std::filesystem::remove(mem);
    dir.write("VEXA.MEM", base);
    // A watcher sees VEXA.MEM at every moment of the pair: always 8192 bytes.
    std::atomic<bool> running{true};
    std::atomic<int> bad_sizes{0};
    std::thread watcher([&] {
      while (running) {
        struct stat st;
        if (::stat(mem.c_str(), &st) != 0 || st.st_size != kMemoryFile) ++bad_sizes;
      }
    });
    const pid_t first = start(dir.path(), "one.txt", "out1.txt", {});
    const pid_t second = start(dir.path(), "two.txt", "out2.txt", v.fault);
    const int s1 = wait_status(first), s2 = wait_status(second);
    running = false;
    watcher.join();
    torn += bad_sizes > 0;
    EXPECT_EQ(bad_sizes, 0);
    const std::string out1 = text(dir.read("out1.txt")), out2 = text(dir.read("out2.txt"));
    const bool told1 = out1.find(kInUseLine) != std::string::npos;
    const bool told2 = out2.find(kInUseLine) != std::string::npos;
    // A copy told says that one line after the title, ends with status 1 and saves nothing.
    if (told1) {
      EXPECT_EQ(out1, kToldText);
    }
    if (told2) {
      EXPECT_EQ(out2, kToldText);
    }
    EXPECT_FALSE(told1 && told2);
    EXPECT_EQ(s1, told1 ? 1 : 0);
    EXPECT_EQ(s2, told2 || !v.saves ? 1 : 0);
    const Bytes now = dir.read("VEXA.MEM");
    ASSERT_EQ(now.size(), static_cast<size_t>(kMemoryFile));
    ASSERT_TRUE(vexa::header_is_valid(now.data()));
    const Bytes a = letter_value(now, 'A');
    if (told1) {
      EXPECT_EQ(a, v.saves ? two : zero);
    } else if (told2) {
      EXPECT_EQ(a, one);
    } else {
      // One after the other: the later save is of a memory loaded after the earlier save.
      ++sequential;
      EXPECT_TRUE(a == one || (v.saves && a == two));
    }
    told += told1 || told2;
    EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
  }
  std::printf(
      "second copy: %d pairs, %d with one copy told, %d one after the other, %d with VEXA.MEM "
      "torn\n",
      kPairs, told, sequential, torn);
  // Pairs that never overlapped would prove nothing about the lock.
  EXPECT_GT(told, 0);
}
