#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "hosts/headless/headless_pc.h"
#include "shell/disk_error.h"
#include "shell/memory_file.h"
#include "shell_fixture.h"
#include "support/run_vexa.h"

using namespace vexa;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> read_file(const char* name) {
  std::ifstream f(name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// A PC whose file calls fail in the ways a real disk can without a critical error, and that
// can note what VEXA.MEM holds before each call: what a crash at that moment would leave.
class FailingPc : public headless::HeadlessPc {
 public:
  using HeadlessPc::HeadlessPc;
  int short_write_by = 0;     // a full disk: this many bytes fewer are written
  bool create_fails = false;  // no new file can be made in the folder
  const char* rename_fails_to = nullptr;  // no file can take this name
  bool links_fail = false;  // a file system without second names
  bool watch = false;
  std::vector<std::vector<uint8_t>> seen;  // VEXA.MEM before each file call, while watched

  int file_write(int handle, const void* buf, int count) override {
    look();
    int n = HeadlessPc::file_write(handle, buf, count - short_write_by);
    return n;
  }
  int file_create_beside(const char* target, std::string* name) override {
    look();
    return create_fails ? -1 : HeadlessPc::file_create_beside(target, name);
  }
  int file_close(int handle) override {
    look();
    return HeadlessPc::file_close(handle);
  }
  int file_rename(const char* from, const char* to) override {
    look();
    if (rename_fails_to && std::strcmp(to, rename_fails_to) == 0) return -1;
    return HeadlessPc::file_rename(from, to);
  }
  int file_link(const char* from, const char* to) override {
    look();
    if (links_fail || (rename_fails_to && std::strcmp(to, rename_fails_to) == 0)) return -1;
    return HeadlessPc::file_link(from, to);
  }
  int file_remove(const char* name) override {
    look();
    return HeadlessPc::file_remove(name);
  }

 private:
  void look() {
    if (watch) seen.push_back(read_file(kMemoryFileName));
  }
};

void write_file(const char* name, const std::vector<uint8_t>& bytes) {
  std::ofstream f(name, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class MemoryFileSave : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    pc_.reset();
    failing_ = std::make_unique<FailingPc>(headless::HeadlessOptions{});
    pc::set_pc(failing_.get());
    install_critical_error_handler();
    reset_memory();
    std::memset(g_memory_file, 0, sizeof g_memory_file);
    write_new_header();
    previous_ = std::vector<uint8_t>(kMemoryFileSize, 0x42);
    write_file(kMemoryFileName, previous_);
  }
  // Saves and returns the console output.
  std::string save(bool keep_found = false) {
    testing::internal::CaptureStdout();
    save_memory_file(keep_found);
    return testing::internal::GetCapturedStdout();
  }
  std::unique_ptr<FailingPc> failing_;
  std::vector<uint8_t> previous_;
};

const std::string kUpdating = "  Updating VEXA.MEM Constant Memory file...\n";

}  // namespace

TEST_F(MemoryFileSave, CompleteSaveReplacesTheFile) {
  set_ram_byte(ram::kLetterVars, 0x81);
  EXPECT_EQ(save(), kUpdating);
  std::vector<uint8_t> f = read_file(kMemoryFileName);
  ASSERT_EQ(f.size(), static_cast<size_t>(kMemoryFileSize));
  EXPECT_TRUE(header_is_valid(f.data()));
  EXPECT_EQ(f[kMemoryHeaderSize + ram::kLetterVars], 0x81);
  EXPECT_EQ(test::temp_files_in("."), std::vector<std::string>{});
}

TEST_F(MemoryFileSave, FullDiskKeepsThePreviousFile) {
  failing_->short_write_by = 100;
  EXPECT_EQ(save(), kUpdating + "Disk is full error.\n");
  EXPECT_EQ(read_file(kMemoryFileName), previous_);
  EXPECT_EQ(test::temp_files_in("."), std::vector<std::string>{});
}

// A folder that takes no new file: without a VEXA.MEM there the file cannot be created; a
// VEXA.MEM that was loaded gets the new image over its bytes; one that was not loaded (it could
// not be kept as a backup there) stays as it was.
TEST_F(MemoryFileSave, FolderThatTakesNoNewFile) {
  failing_->create_fails = true;
  set_ram_byte(ram::kLetterVars, 0x81);
  EXPECT_EQ(save(true), kUpdating + "CONSTANT MEMORY file was not updated.\n");
  EXPECT_EQ(read_file(kMemoryFileName), previous_);

  EXPECT_EQ(save(), kUpdating);
  const std::vector<uint8_t> now = read_file(kMemoryFileName);
  ASSERT_EQ(now.size(), static_cast<size_t>(kMemoryFileSize));
  EXPECT_TRUE(header_is_valid(now.data()));
  EXPECT_EQ(now[kMemoryHeaderSize + ram::kLetterVars], 0x81);

  fs::remove(kMemoryFileName);
  EXPECT_EQ(save(), kUpdating + "Can't create CONSTANT MEMORY File...\n");
  EXPECT_FALSE(fs::exists(kMemoryFileName));
}

TEST_F(MemoryFileSave, FileNotLoadedIsKeptAsBackupBeforeTheNewOne) {
  EXPECT_EQ(save(true), kUpdating);
  EXPECT_EQ(read_file("VEXA.BK1"), previous_);
  EXPECT_TRUE(header_is_valid(read_file(kMemoryFileName).data()));
}

// Without second names the found file is moved to VEXA.BK1.
TEST_F(MemoryFileSave, FileNotLoadedIsMovedToTheBackupWhereNoLinkCanBeMade) {
  failing_->links_fail = true;
  EXPECT_EQ(save(true), kUpdating);
  EXPECT_EQ(read_file("VEXA.BK1"), previous_);
  EXPECT_TRUE(header_is_valid(read_file(kMemoryFileName).data()));
  EXPECT_EQ(test::temp_files_in("."), std::vector<std::string>{});
}

TEST_F(MemoryFileSave, FileNotLoadedIsNeverOverwrittenWhenItCannotBeKept) {
  failing_->rename_fails_to = "VEXA.BK1";
  EXPECT_EQ(save(true), kUpdating + "CONSTANT MEMORY file was not updated.\n");
  EXPECT_EQ(read_file(kMemoryFileName), previous_);
  EXPECT_EQ(test::temp_files_in("."), std::vector<std::string>{});
}

// A crash at any moment of a save, also of one that keeps the found file as a backup, leaves
// VEXA.MEM in place: the old file or the complete new one.
TEST_F(MemoryFileSave, VexaMemIsTheOldOrTheNewFileAtEveryStepOfTheSave) {
  for (bool keep_found : {false, true}) {
    SCOPED_TRACE(keep_found ? "keeping a backup" : "no backup");
    write_file(kMemoryFileName, previous_);
    failing_->seen.clear();
    failing_->watch = true;
    set_ram_byte(ram::kLetterVars, 0x81);
    EXPECT_EQ(save(keep_found), kUpdating);
    failing_->watch = false;
    const std::vector<uint8_t> now = read_file(kMemoryFileName);
    ASSERT_EQ(now.size(), static_cast<size_t>(kMemoryFileSize));
    EXPECT_EQ(now[kMemoryHeaderSize + ram::kLetterVars], 0x81);
    if (keep_found) {
      EXPECT_EQ(read_file("VEXA.BK1"), previous_);
    }
    ASSERT_FALSE(failing_->seen.empty());
    for (size_t i = 0; i < failing_->seen.size(); ++i)
      EXPECT_TRUE(failing_->seen[i] == previous_ || failing_->seen[i] == now)
          << "before file call " << i << " VEXA.MEM held " << failing_->seen[i].size() << " bytes";
  }
}

// A backup that cannot move up stops the shift: no backup is replaced by the one below it,
// and VEXA.MEM stays.
TEST_F(MemoryFileSave, BackupThatCannotMoveStopsTheShift) {
  const std::vector<uint8_t> bk1(10, 1), bk2(10, 2), bk5(10, 5);
  write_file("VEXA.BK1", bk1);
  write_file("VEXA.BK2", bk2);
  write_file("VEXA.BK5", bk5);
  failing_->rename_fails_to = "VEXA.BK3";
  EXPECT_EQ(save(true), kUpdating + "CONSTANT MEMORY file was not updated.\n");
  EXPECT_EQ(read_file(kMemoryFileName), previous_);
  EXPECT_EQ(read_file("VEXA.BK1"), bk1);
  EXPECT_EQ(read_file("VEXA.BK2"), bk2);
  EXPECT_EQ(read_file("VEXA.BK6"), bk5);  // moved before the failure
  EXPECT_EQ(test::temp_files_in("."), std::vector<std::string>{});
  // Once the way is free the same save keeps everything.
  failing_->rename_fails_to = nullptr;
  EXPECT_EQ(save(true), kUpdating);
  EXPECT_EQ(read_file("VEXA.BK1"), previous_);
  EXPECT_EQ(read_file("VEXA.BK2"), bk1);
  EXPECT_EQ(read_file("VEXA.BK3"), bk2);
  EXPECT_EQ(read_file("VEXA.BK7"), bk5);
}

// A folder of a backup's name is not a backup: it is left where it is.
TEST_F(MemoryFileSave, FolderOfABackupNameIsLeftAlone) {
  fs::create_directory("VEXA.BK2");
  write_file("VEXA.BK1", {7});
  EXPECT_EQ(save(true), kUpdating + "CONSTANT MEMORY file was not updated.\n");
  EXPECT_TRUE(fs::is_directory("VEXA.BK2"));
  EXPECT_EQ(read_file("VEXA.BK1"), std::vector<uint8_t>{7});
  EXPECT_EQ(read_file(kMemoryFileName), previous_);
}

TEST(MemoryFileHeader, ValidOnlyWithExactSignatureTerminatorAndVersion) {
  uint8_t file[16] = {'*', '*', 'V', 'E', 'X', 'A', '*', '*', 0, 11};
  EXPECT_TRUE(header_is_valid(file));
  struct Case {
    int at;
    uint8_t value;
  };
  for (Case c : {Case{9, 10}, Case{9, 0}, Case{8, ' '}, Case{0, '#'}, Case{2, 'v'}, Case{7, 0}}) {
    uint8_t bad[16];
    std::memcpy(bad, file, sizeof bad);
    bad[c.at] = c.value;
    EXPECT_FALSE(header_is_valid(bad)) << c.at;
  }
}
