// The disk-error prompts of start-up and shutdown, driven by --disk-fault.
#include <gtest/gtest.h>

#include "support/memory_file_layout.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

const std::string kPrompt = "  Press the ESC key to cancel, or R to retry the operation...\n";
const std::string kNotUpdated = "CONSTANT MEMORY file was not updated.\n";
const std::string kInvalid =
    "\n  Constant Memory file not found or is invalid.\n"
    "  Press any key to create a new VEXA.MEM file and enter the emulation...\n";

std::string disk_error(const char* text) { return "A Disk ERROR Occurred:  " + std::string(text) + "\n" + kPrompt; }
std::string device_error(const char* text) {
  return "An Unknown ERROR Occurred:  " + std::string(text) + "\n" + kPrompt;
}

// An existing file with a header that start-up refuses: a save that does not happen leaves
// exactly these bytes, a save that happens replaces them.
std::vector<uint8_t> refused_file() {
  std::vector<uint8_t> f(8192, 0x11);
  f[9] = 10;
  return f;
}

}  // namespace

TEST(DiskFaultRun, LoadErrorsRetryOrCancel) {
  struct Case {
    const char* fault;
    const char* script;  // answers, then the rest of the run
    std::string error;
    bool loaded;
  };
  const Case cases[] = {
      {"open:1:2", "r{F10}", disk_error("Disk Drive not Ready. "), true},
      {"open:1:2", "R{F10}", disk_error("Disk Drive not Ready. "), true},
      {"open:1:2", "{Enter}xR{F10}", disk_error("Disk Drive not Ready. "), true},
      {"length:1:4", "{click 10 10}{F10}", disk_error("CRC Data Error.       "), true},
      {"read:1:11:device", "{Esc}{Enter}{F10}", device_error("Disk Read Error.      "), false},
      {"read:1:8", "{rclick 10 10}{Enter}{F10}", disk_error("Disk Sector Not Found."), false},
      {"close:1:12", "{Esc}{F10}", disk_error("General Disk Failure. "), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " " + c.script);
    RunDir dir;
    ASSERT_EQ(dir.run("{Enter}{F10}").status, 0);
    std::vector<uint8_t> saved = dir.read("VEXA.MEM");
    RunResult r = dir.run(c.script, shell_words(std::string("--disk-fault ") + c.fault));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(kWarmStartText) + c.error + (c.loaded ? "" : kInvalid) + kExitText);
    EXPECT_EQ(dir.read("VEXA.MEM").size(), 8192u);
  }
}

TEST(DiskFaultRun, SaveErrorsRetryOrKeepThePreviousFile) {
  struct Case {
    const char* fault;
    const char* answers;
    std::string after_prompt;
    bool saved;
  };
  const Case cases[] = {
      {"write:1:0", "r", "", true},
      {"write:1:0", "{Enter}x{Esc}", kNotUpdated, false},
      {"create:1:2", "{Esc}", kNotUpdated, false},
      {"create:1:2:device", "R", "", true},
      // The mouse is reset before the save: a click does not answer, the script's end does.
      {"create:1:2", "{click 50 50}", kNotUpdated, false},
      // close 1 is the load's close of the refused file.
      {"close:2:10", "{Esc}", kNotUpdated, false},
      {"close:2:10", "r", "", true},
      {"write:1:0", "", kNotUpdated, false},  // the end of the script cancels
  };
  // What the same run saves without a fault: the new header over the refused file's header,
  // whose reserved bytes 10-463 are written back as they were read, then the RAM image.
  RunDir clean;
  clean.write("VEXA.MEM", refused_file());
  ASSERT_EQ(clean.run("{Enter}{F10}").status, 0);
  const std::vector<uint8_t> expected = clean.read("VEXA.MEM");
  ASSERT_EQ(expected.size(), 8192u);
  const std::string signature = "**VEXA**";
  EXPECT_EQ(std::string(expected.begin(), expected.begin() + 8), signature);
  EXPECT_EQ(expected[8], 0);
  EXPECT_EQ(expected[9], 11);
  EXPECT_EQ(std::vector<uint8_t>(expected.begin() + 10, expected.begin() + mem_file::kHeaderSize),
            std::vector<uint8_t>(454, 0x11));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " " + c.answers);
    RunDir dir;
    dir.write("VEXA.MEM", refused_file());
    RunResult r = dir.run(std::string("{Enter}{F10}") + c.answers, shell_words(std::string("--disk-fault ") + c.fault));
    // A run whose memory was not saved says so by its status.
    EXPECT_EQ(r.status, c.saved ? 0 : 1);
    bool device = std::string(c.fault).find("device") != std::string::npos;
    const char* text = std::string(c.fault).rfind("write", 0) == 0 ? "Write Protected Disk. "
                       : std::string(c.fault).rfind("create", 0) == 0 ? "Disk Drive not Ready. "
                                                                     : "Disk Write Error.     ";
    EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText +
                         (device ? device_error(text) : disk_error(text)) + c.after_prompt);
    std::vector<uint8_t> f = dir.read("VEXA.MEM");
    if (c.saved) {
      // The retried call wrote the same file, byte for byte.
      EXPECT_EQ(f, expected);
    } else {
      EXPECT_EQ(f, refused_file());
    }
    EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
  }
}

TEST(DiskFaultRun, CancelledFirstSaveCreatesNoFile) {
  RunDir dir;
  RunResult r = dir.run("{Enter}{F10}{Esc}", shell_words("--disk-fault write:1:10"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText + disk_error("Disk Write Error.     ") + kNotUpdated);
  EXPECT_FALSE(dir.exists("VEXA.MEM"));
  EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
}

TEST(DiskFaultRun, BadFaultOptionsAreRefused) {
  for (const char* bad : {"open", "open:0:2", "open:1", "seek:1:2", "open:1:2:disk", "open:x:2", "write:1:300"}) {
    RunDir dir;
    RunResult r = dir.run("{Enter}{F10}", shell_words(std::string("--disk-fault ") + bad));
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_FALSE(dir.exists("VEXA.MEM")) << bad;
  }
}
