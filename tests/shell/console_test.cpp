/*
 * Checks how the shell asks, waits, reports and stops, by playing scripted keys and clicks and
 * then looking at return values, printed text and global flags. A test first calls start() with a
 * script, which the prompt under test then reads; deliver() plays steps ahead of the call, so that
 * input arrives before the question. The critical error handler and the signal handlers leave
 * their result in state that later calls read, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "core/base/hook.h"
#include "core/memory/ram_map.h"
#include "shell/console.h"
#include "shell/disk_error.h"
#include "shell/exit_request.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell_fixture.h"

using namespace vexa;

namespace {
class Console : public ShellFixture {};
}  // namespace

TEST_F(Console, AskRetryAnswers) {
  struct Case {
    const char* script;
    int result;
    // Passed to start(); {Esc} is tried with both values and must cancel either way.
    bool mouse;
  };
  const Case cases[] = {
      {"r", 0, true},           {"R", 0, true},
      {"{Esc}", -1, true},      {"{Enter}x{F1}r", 0, true},
      {"{Enter}{Esc}", -1, true}, {"{click 5 5}", 0, true},
      {"{rclick 5 5}", -1, true}, {"{Esc}", -1, false},
      {"", -1, true},           // the end of the script cancels
  };
  for (const Case& c : cases) {
    start(c.script, c.mouse);
    EXPECT_EQ(ask_retry(), c.result) << c.script;
  }
}

TEST_F(Console, AnswersGivenBeforeTheQuestion) {
  start("{click 5 5}{Esc}");
  deliver(1);  // a click before the question is ignored
  EXPECT_EQ(ask_retry(), -1);
  // The unplayed {Esc} tells the outcomes apart: if waiting keys were thrown away, it would be
  // read next and give -1 instead of 0.
  start("qr{Esc}");
  deliver(2);  // typed keys wait: q is dropped, r answers
  EXPECT_EQ(ask_retry(), 0);
}

TEST_F(Console, WaitAnyKeyResults) {
  struct Case {
    const char* script;
    int result;
  };
  // A plain key gives its character code and F1 its scan code in the high byte (0x3B00); a left
  // click gives 0, and a right click 27, the code of Esc.
  const Case cases[] = {{"q", 'q'}, {"{F1}", 0x3B00}, {"{click 9 9}", 0}, {"{rclick 9 9}", 27}, {"{Enter}", 13}};
  for (const Case& c : cases) {
    start(c.script);
    EXPECT_EQ(wait_any_key(), c.result) << c.script;
  }
}

TEST_F(Console, DiskErrorMessages) {
  start("");
  struct Case {
    uint16_t device;
    uint8_t code;
    const char* first_line;
  };
  // The top bit of the device picks the wording: 0x7FFF is still a disk, 0x8000 is not. Codes 12
  // and 40 share the general text, and the blanks before the line end belong to the fixed-length
  // texts.
  const Case cases[] = {
      {0x0000, 0, "A Disk ERROR Occurred:  Write Protected Disk. \n"},
      {0x8000, 9, "An Unknown ERROR Occurred:  Printer Not Ready.    \n"},
      {0x7FFF, 12, "A Disk ERROR Occurred:  General Disk Failure. \n"},
      {0x8001, 40, "An Unknown ERROR Occurred:  General Disk Failure. \n"},
  };
  for (const Case& c : cases) {
    critical_error_handler({c.device, c.code});
    EXPECT_EQ(g_disk.critical_error_flag, 1);
    testing::internal::CaptureStdout();
    print_disk_error();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(c.first_line) + "  Press the ESC key to cancel, or R to retry the operation...\n");
  }
  for (int code = 0; code < kErrorTextCount; ++code)
    EXPECT_EQ(std::string(disk_error_text(code)).size(), static_cast<size_t>(kErrorTextLength)) << code;
}

TEST_F(Console, GuardedCallRepeatsExactlyTheFailedCall) {
  start("");
  int calls = 0;
  int asks = 0;
  // Starts as true so that the call has to clear it itself.
  bool cancelled = true;
  int result = guarded_file_call(
      [&] {
        // Calls 1 and 2 raise an error and call 3 does not, hence two questions and a result of 3
        // * 10.
        if (++calls < 3) critical_error_handler({0, 2});
        return calls * 10;
      },
      [&] { return ++asks, 0; }, &cancelled);
  EXPECT_EQ(result, 30);
  EXPECT_EQ(asks, 2);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(g_disk.critical_error_flag, 0);
  calls = 0;
  guarded_file_call([&] { ++calls; critical_error_handler({0, 2}); return -1; }, [] { return -1; }, &cancelled);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(cancelled);
}

TEST_F(Console, SignalsEndTheRunThroughShutdown) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    start("{wait 50}7");
    install_exit_signals();
    EXPECT_FALSE(exit_requested());
    // raise() returns only after the handler has run, so the request can be checked at once.
    std::raise(sig);
    EXPECT_TRUE(exit_requested()) << sig;
    EXPECT_EQ(poll_key(), kPcKeyEsc);
    EXPECT_THROW(core_wait_key(), ShutdownRequest) << sig;
    EXPECT_TRUE(std::filesystem::exists("VEXA.MEM")) << sig;
    install_exit_signals();  // forget the request
  }
}

TEST(Switches, ReadFromTheArgumentsInAnyCase) {
  struct Case {
    std::vector<const char*> args;
    bool reverse, slow;
  };
  // A switch is a slash or backslash and one letter, nothing more; repeating it does not toggle it
  // back.
  const Case cases[] = {
      {{"vexa"}, false, false},
      {{"vexa", "/r", "\\s"}, true, true},
      {{"vexa", "\\R", "\\R"}, true, false},
      {{"vexa", "/S"}, false, true},
      {{"vexa", "/RS", "-r", "R", "/ R", "foo"}, false, false},
  };
  for (const Case& c : cases) {
    // The switches are kept in g_shell, so without this a case would inherit those of the one
    // before.
    reset_shell_state();
    read_switches(static_cast<int>(c.args.size()), c.args.data());
    EXPECT_EQ(g_shell.reverse_video, c.reverse) << c.args.size();
    EXPECT_EQ(g_shell.slow_mouse, c.slow) << c.args.size();
  }
}
