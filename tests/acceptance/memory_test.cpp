// The memory file a first run leaves behind: the calculator's reset values at their places in
// the RAM image behind the 464-byte header.
#include <gtest/gtest.h>

#include "core/memory/ram_map.h"
#include "support/lcd_reading.h"
#include "support/memory_file_layout.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

constexpr int kHeader = mem_file::kHeaderSize;

struct Expected {
  const char* what;
  int offset;  // in the RAM image
  Bytes bytes;
};

const Bytes kZero = {0x80, 0, 0, 0, 0, 0, 0, 0};

TEST(FirstRun, MemoryFileHoldsTheResetValues) {
  const Expected expected[] = {
      {"home screen context", vexa::ram::kContext, {0}},
      {"Normal notation, Float", vexa::ram::kNotation, {0x00, 0xFF}},
      {"no error", vexa::ram::kLastError, {0}},
      {"Tmin = 0", vexa::ram::kTmin, kZero},
      {"Tmax = 60 pi/30, 6.28318530", vexa::ram::kTmax, {0x80, 0x62, 0x83, 0x18, 0x53, 0x07}},
      {"Tstep = pi/30, 0.104719755", vexa::ram::kTstep, {0x7F, 0x10, 0x47, 0x19, 0x75, 0x51}},
      {"Xmin = -10", vexa::ram::kXmin, {0x81, 0x10, 0, 0, 0, 0, 0, 0x08}},
      {"Xmax = 10", vexa::ram::kXmax, {0x81, 0x10, 0, 0, 0, 0, 0, 0x00}},
      {"Xscl = 1", vexa::ram::kXscl, {0x80, 0x10, 0, 0, 0, 0, 0, 0x00}},
      {"Ymin = -10", vexa::ram::kYmin, {0x81, 0x10, 0, 0, 0, 0, 0, 0x08}},
      {"Ymax = 10", vexa::ram::kYmax, {0x81, 0x10, 0, 0, 0, 0, 0, 0x00}},
      {"Yscl = 1", vexa::ram::kYscl, {0x80, 0x10, 0, 0, 0, 0, 0, 0x00}},
      {"Xres = 1", vexa::ram::kXres, {0x80, 0x10, 0, 0, 0, 0, 0, 0x00}},
      {"XFact = 4", vexa::ram::kXFact, {0x80, 0x40, 0, 0, 0, 0, 0, 0x00}},
      {"YFact = 4", vexa::ram::kYFact, {0x80, 0x40, 0, 0, 0, 0, 0, 0x00}},
      {"A = 0", vexa::ram::kLetterVars, kZero},
      {"M = 0", vexa::ram::kLetterVars + 8 * 12, kZero},
      {"theta = 0", vexa::ram::kLetterVars + 8 * 26, kZero},
      {"[A] 6x6", vexa::ram::kMatrixA, {6, 6}},
      {"[B] 6x6", vexa::ram::kMatrixB, {6, 6}},
      {"[C] 6x6", vexa::ram::kMatrixC, {6, 6}},
      {"Dim{x} = 0", vexa::ram::kDimX, kZero},
      {"first seed 12345", vexa::ram::kRandSeed1, {0x84, 0x12, 0x34, 0x50, 0, 0, 0, 0}},
      {"second seed 67890", vexa::ram::kRandSeed2, {0x84, 0x67, 0x89, 0x00, 0, 0, 0, 0}},
      {"no function selected", vexa::ram::kFunctionSelected, Bytes(10, 0)},
      {"first and last program offsets", vexa::ram::kProgramOffsets, {0x47, 0x13}},
      {"end of programs", vexa::ram::kProgramEndWord, {0x47, 0x13}},
      {"end of functions", vexa::ram::kFunctionEndWord, {0xC7, 0x1C}},
  };
  RunDir dir;
  RunResult r = dir.run("{Enter}{F10}");
  ASSERT_EQ(r.status, 0);
  Bytes f = dir.read("VEXA.MEM");
  ASSERT_EQ(f.size(), static_cast<size_t>(mem_file::kFileSize));
  for (const Expected& e : expected)
    for (size_t i = 0; i < e.bytes.size(); ++i)
      EXPECT_EQ(f[kHeader + e.offset + i], e.bytes[i]) << e.what << ", byte " << i;
  // Statistics results marked invalid.
  EXPECT_EQ(f[kHeader + vexa::ram::kFlags + 1] & 0x80, 0);
  // Every element of [A], [B] and [C] is zero.
  for (int m : {vexa::ram::kMatrixA, vexa::ram::kMatrixB, vexa::ram::kMatrixC})
    for (int e = 0; e < 36; ++e) {
      const uint8_t* real = &f[kHeader + m + 2 + 8 * e];
      EXPECT_EQ(real[1], 0) << std::hex << m << " element " << e;
      EXPECT_EQ(real[7] & 0x08, 0) << std::hex << m << " element " << e;
    }
}

TEST(FirstRun, ResetValuesSurviveASecondRunUntouched) {
  RunDir dir;
  ASSERT_EQ(dir.run("{Enter}{F10}").status, 0);
  Bytes first = dir.read("VEXA.MEM");
  // A warm start: no prompt, nothing typed, the same bytes written back.
  RunResult r = dir.run("{F10}");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out.find("not found or is invalid"), std::string::npos);
  Bytes second = dir.read("VEXA.MEM");
  ASSERT_EQ(second.size(), first.size());
  for (int off : {vexa::ram::kTmin, vexa::ram::kXmin, vexa::ram::kXFact, vexa::ram::kRandSeed1,
                  vexa::ram::kDecimals})
    for (int i = 0; i < 8 && off + i < 7728; ++i)
      EXPECT_EQ(second[kHeader + off + i], first[kHeader + off + i]) << std::hex << off + i;
}

// A run that exits at once, whose save ends with the message for a file that cannot be created.
void expect_save_cannot_create(RunDir& dir) {
  RunResult r = dir.run("{Enter}{F10}");
  EXPECT_EQ(r.status, 1);
  const std::string tail = "  Updating VEXA.MEM Constant Memory file...\nCan't create CONSTANT MEMORY File...\n";
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

// A VEXA.MEM that cannot be replaced is a file that cannot be created, and the user's folder stays.
TEST(Save, UnreplaceableFileSaysItCannotBeCreated) {
  RunDir dir;
  std::filesystem::create_directory(dir.path() / "VEXA.MEM");
  expect_save_cannot_create(dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "VEXA.MEM"));
}

// A folder of the name an older version gave its temporary file is in no one's way: the new
// file is made under a name of its own, and the folder stays.
TEST(Save, FolderOfTheOldTemporaryNameIsLeftAlone) {
  RunDir dir;
  std::filesystem::create_directory(dir.path() / "VEXA.$$$");
  EXPECT_EQ(dir.run("{Enter}{F10}").status, 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "VEXA.$$$"));
  EXPECT_EQ(dir.read("VEXA.MEM").size(), 8192u);
  EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{"VEXA.$$$"});
}

}  // namespace
