// Key scripts read as they run: read a few bytes at a time, through a pipe, a script gives the
// steps that parsing it whole gives, with the same places and messages; a run starts before
// its script has ended, stops at a malformed item only when it reaches it, and ends through
// the normal shutdown when it is signalled while its script has nothing more to give.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "hosts/headless/key_script.h"
#include "support/run_vexa.h"

using namespace vexa::headless;
using namespace vexa::test;

namespace {

bool same(const Step& a, const Step& b) {
  return a.kind == b.kind && a.key == b.key && a.shift == b.shift && a.x == b.x && a.y == b.y &&
         a.n == b.n && a.arg == b.arg && a.where == b.where;
}

// The steps of `text` written into a pipe and read `read_size` bytes at a time; *error and
// *ok as parse_script gives them. A reader that stops at a malformed item closes the pipe
// before all is written.
std::vector<Step> read_through_pipe(const std::string& text, size_t read_size, bool* ok,
                                    std::string* error) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  signal(SIGPIPE, SIG_IGN);
  std::thread writer([&] {
    for (char c : text)
      if (write(fds[1], &c, 1) != 1) break;
    close(fds[1]);
  });
  std::vector<Step> steps;
  {
    ScriptReader reader(fds[0], {}, read_size);
    Step step;
    ScriptReader::Next next;
    while ((next = reader.next(&step, error)) == ScriptReader::Next::kStep) steps.push_back(step);
    *ok = next == ScriptReader::Next::kEnd;
  }
  writer.join();  // the reader has closed its end
  return steps;
}

}  // namespace

TEST(ScriptReader, ReadAFewBytesAtATimeItGivesWhatTheWholeTextGives) {
  const std::string scripts[] = {
      "{Enter}\n 12+3 {F8} {wait 40}\r\n{screen s.png}\r{key STO}A={F10}",
      "{paste 1\\}2\\{3\\n4\\\\}x{paste end}",
      "π×{key 2nd}\té\r\n\r\n{S-Up}{RBrace}",
      "{click 10 20}{rclick 1 2}{press 3 4}{release}{move 5 6}{printer B0}{break}",
      "12{wait x}3",        // a malformed item after two keys
      "ab\n{paste no end",  // a paste cut short by the end
      "x}\n",
      "{Enter}{",
      "é\xC3",  // a character cut short by the end
  };
  for (const std::string& text : scripts) {
    std::vector<Step> whole;
    std::string whole_error;
    const bool whole_ok = parse_script(text, &whole, &whole_error);
    for (size_t read_size : {1, 2, 3, 5, 8, 64}) {
      SCOPED_TRACE(text + " read " + std::to_string(read_size) + " bytes at a time");
      bool ok = false;
      std::string error;
      const std::vector<Step> steps = read_through_pipe(text, read_size, &ok, &error);
      EXPECT_EQ(ok, whole_ok);
      EXPECT_EQ(error, whole_error);
      ASSERT_EQ(steps.size(), whole.size());
      for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_TRUE(same(steps[i], whole[i])) << i << " " << steps[i].where;
    }
  }
}

TEST(ScriptReader, AMalformedItemComesAfterTheStepsBeforeIt) {
  ScriptReader reader(std::string("12\n{wait x}3"));
  Step step;
  std::string error;
  ASSERT_EQ(reader.next(&step, &error), ScriptReader::Next::kStep);
  EXPECT_EQ(step.key, '1');
  ASSERT_EQ(reader.next(&step, &error), ScriptReader::Next::kStep);
  EXPECT_EQ(step.key, '2');
  EXPECT_EQ(reader.next(&step, &error), ScriptReader::Next::kError);
  EXPECT_EQ(error, "script line 2, column 1: {wait} needs a number of ticks");
  EXPECT_EQ(reader.next(&step, &error), ScriptReader::Next::kError);
}

// The keys before a malformed item have run when it stops the run: their output is there.
TEST(ScriptRun, AMalformedItemStopsTheRunWhereItIsReached) {
  RunDir dir;
  RunResult r = dir.run("{Enter}{Esc}6*7={ram r.ram}\n{text}{wait many}{F10}");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vexa: script line 2, column 7: {wait} needs a number of ticks\n");
  EXPECT_EQ(dir.read("r.ram").size(), 7728u);
  EXPECT_NE(r.out.find("              42"), std::string::npos) << r.out;
  EXPECT_FALSE(dir.exists("VEXA.MEM"));
}

// A script from a pipe that is still open: the run goes as far as the script has come, and a
// signal while it waits for more ends it through the shutdown, which saves the memory.
TEST(ScriptRun, TheRunGoesOnWhileTheScriptIsStillComing) {
  RunDir dir;
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execl(VEXA_BINARY, VEXA_BINARY, "--script", "-", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const std::string keys = "{Enter}{Esc}6*7={text}\n";
  ASSERT_EQ(write(in[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  // The answer comes while the script's pipe is still open.
  std::string seen;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  while (seen.find("              42") == std::string::npos &&
         std::chrono::steady_clock::now() < limit) {
    char buf[4096];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0)
      seen.append(buf, static_cast<size_t>(n));
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_NE(seen.find("              42"), std::string::npos) << seen;
  kill(pid, SIGTERM);
  int raw = 0;
  waitpid(pid, &raw, 0);
  close(in[1]);
  close(out[0]);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
  EXPECT_EQ(dir.read("VEXA.MEM").size(), 8192u);
}
