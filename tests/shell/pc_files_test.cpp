// The POSIX PC's DOS file services on this machine's file system: what each call gives back, and
// which failures of the machine become DOS critical errors (an I/O error in a write or in
// forcing the data to the disk is a write fault, 10; an unreadable file state a general
// failure, 12) and which are ordinary failures (a full disk is a short write, as under DOS).
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hosts/headless/headless_pc.h"
#include "os_calls.h"
#include "shell_fixture.h"

using namespace vexa;

namespace {

std::vector<int> g_errors;  // critical error codes reported, in order
void record(const pc::CriticalError& e) { g_errors.push_back(e.code); }

class PcFiles : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    g_errors.clear();
    pc_ = std::make_unique<headless::HeadlessPc>(headless::HeadlessOptions{});
    pc_->set_critical_error_handler(record);
  }
  void TearDown() override {
    os_calls::fired_and_disarm();
    ShellFixture::TearDown();
  }
  std::string contents(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Creates `name` and writes `text` into it through the PC; the write's result.
  int write_file(const std::string& name, const std::string& text, int* handle) {
    *handle = pc_->file_create(name.c_str(), false);
    EXPECT_GE(*handle, 0);
    return pc_->file_write(*handle, text.data(), static_cast<int>(text.size()));
  }
};

}  // namespace

TEST_F(PcFiles, CreateWriteReadRenameAndRemove) {
  int h = -1;
  ASSERT_EQ(write_file("A.TXT", "hello", &h), 5);
  EXPECT_EQ(pc_->file_close(h), 0);
  EXPECT_EQ(pc_->file_create("A.TXT", true), -1) << "exclusive create of an existing file";
  h = pc_->file_open_read("A.TXT");
  ASSERT_GE(h, 0);
  EXPECT_EQ(pc_->file_length(h), 5);
  char buf[8] = {};
  EXPECT_EQ(pc_->file_read(h, buf, 8), 5);
  EXPECT_EQ(std::string(buf), "hello");
  EXPECT_EQ(pc_->file_close(h), 0);
  ASSERT_EQ(write_file("B.TXT", "old", &h), 3);
  pc_->file_close(h);
  EXPECT_EQ(pc_->file_rename("A.TXT", "B.TXT"), 0);
  EXPECT_EQ(contents("B.TXT"), "hello");
  EXPECT_FALSE(pc_->file_exists("A.TXT"));
  EXPECT_EQ(pc_->file_remove("B.TXT"), 0);
  EXPECT_FALSE(pc_->file_exists("B.TXT"));
  EXPECT_EQ(pc_->file_remove("B.TXT"), -1);
  EXPECT_EQ(pc_->file_open_read("B.TXT"), -1);
  EXPECT_EQ(pc_->file_rename("A.TXT", "C.TXT"), -1);
  EXPECT_TRUE(g_errors.empty()) << "ordinary failures are no critical errors";
}

TEST_F(PcFiles, AShortWriteGoesOnWithTheRest) {
  const std::string text(100, 'x');
  os_calls::arm({"write", "S.TXT", 0, 30});
  int h = -1;
  EXPECT_EQ(write_file("S.TXT", text, &h), 100);
  EXPECT_TRUE(os_calls::fired_and_disarm());
  pc_->file_close(h);
  EXPECT_EQ(contents("S.TXT"), text);
  EXPECT_TRUE(g_errors.empty());
}

TEST_F(PcFiles, AFullDiskIsAShortWriteAndNoCriticalError) {
  for (int error : {ENOSPC, EFBIG}) {
    os_calls::arm({"write", "F.TXT", error, 0});
    int h = -1;
    EXPECT_EQ(write_file("F.TXT", "data", &h), 0) << error;
    EXPECT_TRUE(os_calls::fired_and_disarm());
    pc_->file_close(h);
    EXPECT_TRUE(g_errors.empty()) << error;
  }
}

TEST_F(PcFiles, DeviceFailuresAreCriticalErrors) {
  int h = -1;
  os_calls::arm({"write", "E.TXT", EIO, 0});
  EXPECT_EQ(write_file("E.TXT", "data", &h), -1);
  EXPECT_TRUE(os_calls::fired_and_disarm());
  EXPECT_EQ(g_errors, std::vector<int>{10}) << "write: write fault";
  g_errors.clear();
  os_calls::arm({"fsync", "E.TXT", EIO, 0});
  EXPECT_EQ(pc_->file_close(h), -1);
  EXPECT_TRUE(os_calls::fired_and_disarm());
  EXPECT_EQ(g_errors, std::vector<int>{10}) << "close: the data did not reach the disk";
  g_errors.clear();
  h = pc_->file_open_read("E.TXT");
  ASSERT_GE(h, 0);
  os_calls::arm({"fstat", "E.TXT", EIO, 0});
  EXPECT_EQ(pc_->file_length(h), -1);
  EXPECT_TRUE(os_calls::fired_and_disarm());
  EXPECT_EQ(g_errors, std::vector<int>{12}) << "length: general failure";
  pc_->file_close(h);
}

TEST_F(PcFiles, TheClockIsTheLocalTime) {
  // Read between two readings of the C library's clock that agree to the second.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const pc::DateTime now = pc_->posix::PosixPc::now();
    if (std::time(nullptr) != before) continue;
    std::tm tm{};
    localtime_r(&before, &tm);
    EXPECT_EQ(now.year, tm.tm_year + 1900);
    EXPECT_EQ(now.month, tm.tm_mon + 1);
    EXPECT_EQ(now.day, tm.tm_mday);
    EXPECT_EQ(now.hour, tm.tm_hour);
    EXPECT_EQ(now.minute, tm.tm_min);
    EXPECT_EQ(now.second, tm.tm_sec);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    return;
  }
  FAIL() << "the clock did not hold still for a second";
}
