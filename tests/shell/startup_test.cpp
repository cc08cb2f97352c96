#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hosts/headless/headless_pc.h"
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
