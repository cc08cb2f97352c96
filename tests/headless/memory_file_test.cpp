// The memory file through whole runs: creation, valid loads, every invalid form, the
// rejected image kept as VEXA.BAK.
#include <gtest/gtest.h>

#include <cstring>

#include "core/memory/ram_map.h"
#include "../support/run_vexa.h"

using namespace vexa::test;

namespace {

constexpr int kHeader = 464;
constexpr int kFileSize = 8192;

int file_word(const std::vector<uint8_t>& f, int ram_off) {
  return f[kHeader + ram_off] | f[kHeader + ram_off + 1] << 8;
}

// Checks the header and the reset values of a file made by a cold start.
void expect_fresh_file(const std::vector<uint8_t>& f) {
  ASSERT_EQ(f.size(), static_cast<size_t>(kFileSize));
  EXPECT_EQ(std::string(f.begin(), f.begin() + 10), std::string("**VEXA**\0\x0b", 10));
  using namespace vexa::ram;
  for (int s = 0; s <= kProgramSlots; ++s) EXPECT_EQ(file_word(f, program_offset_word(s)), 0x1347);
  for (int k = 0; k <= kFunctionCount; ++k) EXPECT_EQ(file_word(f, function_offset_word(k)), 0x1CC7);
  for (int i = 0; i < kProgramSlots * kProgramNameSize; ++i) ASSERT_EQ(f[kHeader + kProgramNames + i], 0x56);
  EXPECT_EQ(f[kHeader + kDecimals], 0xFF);
  EXPECT_EQ(f[kHeader + kMatrixA], 6);
  EXPECT_EQ(f[kHeader + kMatrixC + 1], 6);
  EXPECT_EQ(f[kHeader + kDimX], 0x80);
  EXPECT_EQ(f[kHeader + kFlags + 1] & 0x80, 0);  // statistics results invalid
}

class MemoryFileRun : public ::testing::Test {
 protected:
  // A valid file from a first run and a warm start after it (the first warm start leaves
  // the screen of the cold start behind).
  std::vector<uint8_t> make_valid_file() {
    EXPECT_EQ(dir.run("{Enter}{F10}").status, 0);
    EXPECT_EQ(dir.run("{F10}").status, 0);
    return dir.read("VEXA.MEM");
  }
  RunDir dir;
};

}  // namespace

TEST_F(MemoryFileRun, FirstRunCreatesTheFileAtExit) {
  RunResult r = dir.run("{Enter}{ram image.bin}{F10}");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText);
  std::vector<uint8_t> f = dir.read("VEXA.MEM");
  expect_fresh_file(f);
  for (int i = 10; i < kHeader; ++i) ASSERT_EQ(f[i], 0) << "reserved byte " << i;
  std::vector<uint8_t> image = dir.read("image.bin");
  ASSERT_EQ(image.size(), static_cast<size_t>(vexa::ram::kImageSize));
  EXPECT_TRUE(std::equal(image.begin(), image.end(), f.begin() + kHeader));
}

TEST_F(MemoryFileRun, ValidFileIsLoadedAndWrittenBackUnchanged) {
  std::vector<uint8_t> f = make_valid_file();
  for (int i = 10; i < kHeader; ++i) f[i] = static_cast<uint8_t>(i * 7);
  dir.write("VEXA.MEM", f);
  RunResult r = dir.run("{F10}");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
  EXPECT_EQ(dir.read("VEXA.MEM"), f);
  EXPECT_FALSE(dir.exists("VEXA.BAK"));
  EXPECT_FALSE(dir.exists("VEXA.$$$"));
}

TEST_F(MemoryFileRun, InvalidFilesAreRefusedAndReplaced) {
  struct Case {
    const char* what;
    void (*mutate)(std::vector<uint8_t>&);
    bool keeps_reserved;  // an 8192-byte file was read into the buffer
  };
  const Case cases[] = {
      {"one byte short", [](std::vector<uint8_t>& f) { f.pop_back(); }, false},
      {"one byte long", [](std::vector<uint8_t>& f) { f.push_back(0); }, false},
      {"empty", [](std::vector<uint8_t>& f) { f.clear(); }, false},
      {"version 10", [](std::vector<uint8_t>& f) { f[9] = 10; }, true},
      {"byte 8 not zero", [](std::vector<uint8_t>& f) { f[8] = '*'; }, true},
      {"lower-case signature", [](std::vector<uint8_t>& f) { std::memcpy(f.data(), "**vexa**", 8); }, true},
      {"signature changed", [](std::vector<uint8_t>& f) { f[0] = '#'; }, true},
  };
  std::vector<uint8_t> valid = make_valid_file();
  for (int i = 10; i < kHeader; ++i) valid[i] = 0x5A;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> f = valid;
    c.mutate(f);
    dir.write("VEXA.MEM", f);
    RunResult r = dir.run("{Enter}{F10}");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText);
    std::vector<uint8_t> written = dir.read("VEXA.MEM");
    expect_fresh_file(written);
    ASSERT_EQ(written.size(), static_cast<size_t>(kFileSize));
    EXPECT_EQ(written[100], c.keeps_reserved ? 0x5A : 0);
    EXPECT_EQ(written[kHeader - 1], c.keeps_reserved ? 0x5A : 0);
  }
}

TEST_F(MemoryFileRun, RejectedImageStartsColdAndIsKeptAsBackup) {
  std::vector<uint8_t> f = make_valid_file();
  // A program offset table that points outside the program area.
  f[kHeader + vexa::ram::kProgramEndWord + 1] = 0xFF;
  dir.write("VEXA.MEM", f);
  RunResult r = dir.run("{Enter}{F10}");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText);
  EXPECT_EQ(dir.read("VEXA.BAK"), f);
  expect_fresh_file(dir.read("VEXA.MEM"));
}

TEST_F(MemoryFileRun, CancelledLoadBehavesLikeAMissingFile) {
  std::vector<uint8_t> f = make_valid_file();
  f[kHeader + vexa::ram::kLetterVars] = 0x81;  // the saved A differs from a fresh memory
  f[kHeader + vexa::ram::kLetterVars + 1] = 0x20;
  dir.write("VEXA.MEM", f);
  RunResult r = dir.run("{Esc}{Enter}{F10}", shell_words("--disk-fault open:1:2"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Constant Memory file not found or is invalid."), std::string::npos);
  std::vector<uint8_t> written = dir.read("VEXA.MEM");
  expect_fresh_file(written);
  EXPECT_EQ(written[kHeader + vexa::ram::kLetterVars], 0x80);
}

TEST(MemoryFileStates, MemorySavedOnAnyScreenLoadsAsValid) {
  // The warm-start check must accept every state the calculator itself saves.
  const char* scenarios[] = {
      "12+3{Enter}",          "{F1}1{Enter}",           "{key MATH}",
      "{key MATH}{Right}{Down}", "{key PRGM}{Right}{Enter}", "{F2}{Down}",
      "{key MODE}{Down}{Right}", "{F6}{key MATRX}",        "{key VARS}{Down}{Down}",
      "{F6}{F7}AB",           "{F6}{key +}",            "{F3}",
      "{key PRGM}{Right}{Enter}{Enter}12{Enter}3", "{F1}1{Down}2{key MATH}",
  };
  for (const char* keys : scenarios) {
    RunDir dir;
    // The prompt's key, then the key that clears the start message.
    RunResult first = dir.run(std::string("{Enter}{Enter}") + keys + "{F10}");
    ASSERT_EQ(first.status, 0) << keys;
    std::vector<uint8_t> saved = dir.read("VEXA.MEM");
    RunResult second = dir.run("{F10}");
    EXPECT_EQ(second.out, std::string(kWarmStartText) + kExitText) << keys;
    EXPECT_FALSE(dir.exists("VEXA.BAK")) << keys;
  }
}
