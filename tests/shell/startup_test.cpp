#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "hosts/headless/headless_pc.h"
#include "shell/exit_request.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell_fixture.h"

using namespace vexa;

namespace {

// A PC whose display cannot show the 640x200 two-colour screen.
class MonochromePc : public headless::HeadlessPc {
 public:
  using HeadlessPc::HeadlessPc;
  bool can_show_graphics() override { return false; }
};

// A PC on which SIGTERM arrives while the program first waits (the load's retry prompt).
class SignalledPc : public headless::HeadlessPc {
 public:
  using HeadlessPc::HeadlessPc;
  void wait_for_event() override {
    if (!signalled_) {
      signalled_ = true;
      std::raise(SIGTERM);
    }
    HeadlessPc::wait_for_event();
  }

 private:
  bool signalled_ = false;
};

std::vector<uint8_t> read_file(const char* name) {
  std::ifstream f(name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

class Startup : public ShellFixture {};

}  // namespace

TEST_F(Startup, NoGraphicsScreenAbortsWithStatusOneAndLeavesTheFileAlone) {
  std::vector<uint8_t> file(100, 0x33);  // not a valid file; start-up must not even read it
  {
    std::ofstream f("VEXA.MEM", std::ios::binary);
    f.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  headless::HeadlessOptions options;
  std::string error;
  ASSERT_TRUE(headless::parse_script("{Enter}{F10}", &options.script, &error));
  MonochromePc pc(std::move(options));
  pc::set_pc(&pc);
  const char* argv[] = {"vexa"};
  testing::internal::CaptureStdout();
  int status = run_program(1, argv);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nVEXA PC EMULATION         V1.1\n"
            "Program Aborted.  Your Hardware does not support CGA video modes.\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(std::filesystem::file_size("VEXA.MEM"), 100u);
  EXPECT_FALSE(std::filesystem::exists("VEXA.$$$"));
}

TEST_F(Startup, ARunInsideTheProcessStartsAndEndsCleanly) {
  headless::HeadlessOptions options;
  std::string error;
  ASSERT_TRUE(headless::parse_script("{Enter}{F10}", &options.script, &error));
  headless::HeadlessPc pc(std::move(options));
  pc::set_pc(&pc);
  const char* argv[] = {"vexa", "/r"};
  testing::internal::CaptureStdout();
  EXPECT_EQ(run_program(2, argv), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(g_shell.reverse_video);
  EXPECT_FALSE(g_shell.has_mouse);  // cleared by the shutdown's mouse reset
  EXPECT_EQ(pc.video_mode(), pc::VideoMode::kStartup);
  EXPECT_EQ(std::filesystem::file_size("VEXA.MEM"), 8192u);
}

// The signal cancels the retry prompt, so the memory starts fresh; the file that was not
// loaded is kept as VEXA.BK1 before the fresh memory is saved.
TEST_F(Startup, SignalAtTheLoadPromptKeepsTheFile) {
  std::vector<uint8_t> file(8192, 0);
  {
    headless::HeadlessOptions options;
    std::string error;
    ASSERT_TRUE(headless::parse_script("{Enter}{F10}", &options.script, &error));
    headless::HeadlessPc pc(std::move(options));
    pc::set_pc(&pc);
    const char* argv[] = {"vexa"};
    testing::internal::CaptureStdout();
    ASSERT_EQ(run_program(1, argv), 0);
    testing::internal::GetCapturedStdout();
    file = read_file("VEXA.MEM");
    ASSERT_EQ(file.size(), 8192u);
  }
  headless::HeadlessOptions options;
  headless::DiskFault fault;
  ASSERT_TRUE(headless::parse_disk_fault("open:1:2", &fault));
  options.faults.push_back(fault);
  SignalledPc pc(std::move(options));
  pc::set_pc(&pc);
  const char* argv[] = {"vexa"};
  testing::internal::CaptureStdout();
  EXPECT_EQ(run_program(1, argv), 0);
  std::string out = testing::internal::GetCapturedStdout();
  // The request is forgotten for the tests that follow, and the signals handled as before.
  install_exit_signals();
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, SIG_DFL);
  EXPECT_NE(out.find("Disk Drive not Ready."), std::string::npos) << out;
  EXPECT_NE(out.find("not found or is invalid"), std::string::npos) << out;
  EXPECT_EQ(read_file("VEXA.BK1"), file);
  EXPECT_EQ(read_file("VEXA.MEM").size(), 8192u);
}
