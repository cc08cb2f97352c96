// vexa --headless with no script on a terminal says in one line that it reads the script
// from there; from a file or a pipe it says nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

constexpr const char* kHint =
    "vexa: reading the key script from the terminal (its syntax: man vexa); Ctrl+D ends it\n";
constexpr char kEndOfFile = 4;  // Ctrl+D
constexpr auto kPatience = std::chrono::seconds(20);

// Reads what arrives on `fd` until it holds `text` or the time is up.
bool read_until(int fd, const std::string& text, std::string* got) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  char buf[512];
  while (got->find(text) == std::string::npos && std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got->append(buf, static_cast<size_t>(n));
  }
  return got->find(text) != std::string::npos;
}

}  // namespace

TEST(TerminalHint, AScriptReadFromATerminalIsAnnouncedOnce) {
  RunDir dir;
  int terminal = -1;
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    close(err[1]);
    execl(VEXA_BINARY, VEXA_BINARY, "--headless", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(err[1]);
  std::string said;
  EXPECT_TRUE(read_until(err[0], kHint, &said)) << said;
  // The keys typed on the terminal are the script; Ctrl+D ends it and the run.
  const std::string keys = "{Enter}7={F10}\n";
  ASSERT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  ASSERT_EQ(write(terminal, &kEndOfFile, 1), 1);
  std::string shown;
  read_until(terminal, "Updating VEXA.MEM", &shown);
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  read_until(err[0], "\n\n", &said);  // whatever came after
  close(err[0]);
  close(terminal);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(said, kHint);
  EXPECT_TRUE(dir.exists("VEXA.MEM"));

  // From a file nothing is said.
  RunResult r = dir.run("{F10}", {"--script", "-"}, "exec < script.txt;");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}
