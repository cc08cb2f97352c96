// The memory file through whole runs: creation, valid loads, every invalid form, the
// files that were not loaded kept as numbered backups, memory kept across the editors.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/memory/ram_map.h"
#include "support/memory_file_layout.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

constexpr int kHeader = mem_file::kHeaderSize;
constexpr int kFileSize = mem_file::kFileSize;

int file_word(const std::vector<uint8_t>& f, int ram_off) {
  return f[kHeader + ram_off] | f[kHeader + ram_off + 1] << 8;
}

// Checks the header and the reset values of a file made by a cold start.
void expect_fresh_file(const std::vector<uint8_t>& f) {
  ASSERT_EQ(f.size(), static_cast<size_t>(kFileSize));
  EXPECT_EQ(std::string(f.begin(), f.begin() + 10), std::string("**VEXA**\0\x0b", 10));
  using namespace vexa::ram;
  for (int s = 0; s <= kProgramSlots; ++s)
    EXPECT_EQ(file_word(f, program_offset_word(s)), vexa::ram::kProgramArea);
  for (int k = 0; k <= kFunctionCount; ++k)
    EXPECT_EQ(file_word(f, function_offset_word(k)), vexa::ram::kFunctionArea);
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
  EXPECT_FALSE(dir.exists("VEXA.BK1"));
  EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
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
  EXPECT_EQ(dir.read("VEXA.BK1"), f);
  expect_fresh_file(dir.read("VEXA.MEM"));
}

// Every file that was found but not loaded is kept, the newest as VEXA.BK1; older backups move
// up one number and the tenth is dropped.
TEST_F(MemoryFileRun, FilesNotLoadedAreKeptAsNumberedBackups) {
  std::vector<uint8_t> valid = make_valid_file();
  std::vector<std::vector<uint8_t>> refused;
  for (int i = 0; i < 11; ++i) {
    std::vector<uint8_t> f = valid;
    f[100] = static_cast<uint8_t>(i + 1);                // tells the files apart
    if (i % 3 == 0) f[9] = 10;                           // a header that is refused
    if (i % 3 == 1) f[kHeader + vexa::ram::kContext] = 40;  // an image that is refused
    if (i % 3 == 2) f.resize(100);                       // a file of the wrong size
    dir.write("VEXA.MEM", f);
    refused.push_back(f);
    RunResult r = dir.run("{Enter}{F10}");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.out, std::string(kColdStartText) + kExitText);
    expect_fresh_file(dir.read("VEXA.MEM"));
    for (int k = 1; k <= 9; ++k) {
      std::string name = "VEXA.BK" + std::to_string(k);
      int index = i + 1 - k;  // the file refused k runs ago
      SCOPED_TRACE("run " + std::to_string(i) + ", " + name);
      if (index < 0) {
        EXPECT_FALSE(dir.exists(name));
      } else {
        EXPECT_EQ(dir.read(name), refused[index]);
      }
    }
    EXPECT_FALSE(dir.exists("VEXA.BK10")) << "run " << i;  // the oldest is dropped, not moved on
  }
  EXPECT_FALSE(dir.exists("VEXA.BAK"));
}

// A file that could not be read is kept too: the load cancelled at its retry prompt (by ESC,
// and so by the end of a script or an exit signal, which cancel prompts the same way).
TEST_F(MemoryFileRun, FileWhoseLoadWasCancelledIsKept) {
  std::vector<uint8_t> f = make_valid_file();
  f[kHeader + vexa::ram::kLetterVars] = 0x81;  // A = 10
  f[kHeader + vexa::ram::kLetterVars + 1] = 0x10;
  dir.write("VEXA.MEM", f);
  for (const char* script : {"{Esc}{Enter}{F10}", ""}) {
    SCOPED_TRACE(script);
    RunResult r = dir.run(script, shell_words("--disk-fault open:1:2"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Constant Memory file not found or is invalid."), std::string::npos);
    EXPECT_EQ(dir.read("VEXA.BK1"), f);
    expect_fresh_file(dir.read("VEXA.MEM"));
    // The kept file is the user's memory: put back, it loads.
    dir.write("VEXA.MEM", f);
    dir.write("VEXA.BK1", {});
  }
  RunResult r = dir.run("{F10}");
  EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
  EXPECT_EQ(dir.read("VEXA.MEM"), f);
}

// Leaving the RANGE and ZOOM FACTORS editors in any way leaves a memory that loads, with A
// as stored before.
TEST(MemoryKept, NumberEditorsLeftAnyWay) {
  const char* leave[] = {
      "{F2}{S-Down}{F10}",          // RANGE, a row changed, EXIT
      "{F2}{F5}{F10}",              // RANGE, then GRAPH
      "{F2}{S-Down}",               // RANGE, the script's end
      "{F2}1{S-Down}{F6}{Esc}",     // RANGE, a value typed, OFF
      "{F2}{key MATH}1{F10}",       // RANGE, a menu item
      "{F2}{F1}{F10}",              // RANGE, then Y=
      "{key ZOOM}4{S-Down}{F10}",   // ZOOM FACTORS, EXIT
      "{key ZOOM}4{S-Down}",        // ZOOM FACTORS, the script's end
      "{key ZOOM}43=={F6}{Esc}",    // ZOOM FACTORS, XFact = 3 stored, OFF
      "{key ZOOM}4{F2}{F10}",       // ZOOM FACTORS, then RANGE
      "{F2}{key (-)}{S-Down}{F10}", // RANGE, a value that does not evaluate
  };
  for (const char* keys : leave) {
    SCOPED_TRACE(keys);
    RunDir dir;
    ASSERT_EQ(dir.run(std::string("{Esc}{Esc}5{key STO}A=") + keys).status, 0);
    RunResult r = dir.run("{F10}");
    EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
    std::vector<uint8_t> f = dir.read("VEXA.MEM");
    ASSERT_EQ(f.size(), static_cast<size_t>(kFileSize));
    EXPECT_EQ(f[kHeader + vexa::ram::kLetterVars], 0x80);
    EXPECT_EQ(f[kHeader + vexa::ram::kLetterVars + 1], 0x50);  // A = 5
    EXPECT_FALSE(dir.exists("VEXA.BK1"));
  }
}

// A histogram drawn from the STAT DRAW menu leaves its work values over the closed menu's
// state; the memory saved after it loads, with its statistics point.
TEST(MemoryKept, HistogramDrawnFromTheMenu) {
  using namespace vexa::ram;
  RunDir dir;
  ASSERT_EQ(dir.run("{Esc}{Esc}{F6}{key MATRX}{S-Right}{S-Right}19{F6}{key MATRX}{S-Right}1=").status, 0);
  const std::vector<uint8_t> saved = dir.read("VEXA.MEM");
  ASSERT_EQ(saved.size(), static_cast<size_t>(kFileSize));
  RunResult r = dir.run("{F10}");
  EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
  EXPECT_FALSE(dir.exists("VEXA.BK1"));
  const std::vector<uint8_t> f = dir.read("VEXA.MEM");
  ASSERT_EQ(f.size(), static_cast<size_t>(kFileSize));
  for (int off : {kDimX, stat_point_x(1)})
    for (int i = 0; i < kRealSize; ++i) EXPECT_EQ(f[kHeader + off + i], saved[kHeader + off + i]) << off;
  EXPECT_EQ(f[kHeader + stat_point_x(1) + 1], 0x90);  // x1 = 9
}

// A stored real with digits that are not decimal is a damaged file: refused and kept, never
// computed with.
TEST_F(MemoryFileRun, RealWithNonDecimalDigitsIsRefused) {
  std::vector<uint8_t> f = make_valid_file();
  const uint8_t damaged_b[] = {0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0};
  std::copy(std::begin(damaged_b), std::end(damaged_b), f.begin() + 2233);  // variable B
  dir.write("VEXA.MEM", f);
  RunResult r = dir.run("{Esc}{Esc}B*B={text}{F10}");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, std::string(kColdStartText).size()), kColdStartText);
  EXPECT_NE(r.out.find("B*B             \n               0\n"), std::string::npos) << r.out;
  EXPECT_EQ(dir.read("VEXA.BK1"), f);
}

// Y= left open on a function at exit: the next start closes it with its text intact. The same
// function open in a file whose item bytes or edit pointers are damaged cannot be closed
// safely, so the file is refused and kept.
TEST(MemoryKept, FunctionLeftOpenInTheYEditor) {
  using namespace vexa::ram;
  RunDir dir;
  ASSERT_EQ(dir.run("{Esc}{Esc}{F1}{key X|T}^2{F10}").status, 0);
  std::vector<uint8_t> open = dir.read("VEXA.MEM");
  ASSERT_EQ(open.size(), static_cast<size_t>(kFileSize));

  // The function stays open however the saved context byte reads.
  for (int context : {3, 0, 8}) {
    SCOPED_TRACE(context);
    std::vector<uint8_t> f = open;
    f[kHeader + kContext] = static_cast<uint8_t>(context);
    dir.write("VEXA.MEM", f);
    RunResult r = dir.run("{F10}");
    EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
    std::vector<uint8_t> closed = dir.read("VEXA.MEM");
    EXPECT_EQ(file_word(closed, function_offset_word(0)), kFunctionArea);
    for (int k = 1; k <= kFunctionCount; ++k) EXPECT_EQ(file_word(closed, function_offset_word(k)), kFunctionArea + 3);
    EXPECT_EQ(closed[kHeader + kFunctionArea], 0x70);      // X
    EXPECT_EQ(closed[kHeader + kFunctionArea + 1], 0x46);  // ^
    EXPECT_EQ(closed[kHeader + kFunctionArea + 2], 0x12);  // 2
    RunResult again = dir.run("{F10}");
    EXPECT_EQ(again.out, std::string(kWarmStartText) + kExitText);
    EXPECT_FALSE(dir.exists("VEXA.BK1"));
  }

  struct Damage {
    const char* what;
    int off;  // RAM offset
    std::vector<uint8_t> bytes;
  };
  const Damage damages[] = {
      {"item FF FF FF", kEditItem, {0xFF, 0xFF, 0xFF}},
      {"edit pointers 0, 0, 1E30, 1E30", kEditStart, {0, 0, 0, 0, 0x30, 0x1E, 0x30, 0x1E}},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<uint8_t> f = open;
    std::copy(d.bytes.begin(), d.bytes.end(), f.begin() + kHeader + d.off);
    dir.write("VEXA.MEM", f);
    RunResult r = dir.run("{Enter}{F10}");
    EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText);
    EXPECT_EQ(dir.read("VEXA.BK1"), f);
    expect_fresh_file(dir.read("VEXA.MEM"));
    EXPECT_EQ(dir.run("{F10}").out, std::string(kWarmStartText) + kExitText);
  }
}

// The last entry is recalled by ENTRY (2nd ENTER) into the Y= and program editors. A file whose
// last entry holds bytes that are no tokens is refused and kept: started warm, ENTRY in Y=
// would put them into Y1 and the memory saved after it would be refused at the next start.
TEST_F(MemoryFileRun, LastEntryWithBytesThatAreNoTokensIsRefused) {
  using namespace vexa::ram;
  const std::vector<uint8_t> valid = make_valid_file();
  struct Damage {
    const char* what;
    std::vector<uint8_t> entry;  // the length byte, then the bytes
  };
  const Damage damages[] = {
      {"50 zero bytes", [] {
         std::vector<uint8_t> e(51, 0);
         e[0] = 50;
         return e;
       }()},
      {"X, then a byte past the last token", {2, 0x70, 0xFF}},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<uint8_t> f = valid;
    std::copy(d.entry.begin(), d.entry.end(), f.begin() + kHeader + kLastEntry);
    dir.write("VEXA.MEM", f);
    RunResult r = dir.run("{Enter}{F1}{F6}{key ENTER}{F10}");
    EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText);
    EXPECT_EQ(dir.read("VEXA.BK1"), f);
    EXPECT_EQ(dir.run("{F10}").out, std::string(kWarmStartText) + kExitText);
    std::filesystem::remove(dir.path() / "VEXA.BK1");
  }
  // A last entry of tokens is kept, and ENTRY in Y= makes it Y1.
  std::vector<uint8_t> f = valid;
  const uint8_t x_squared[] = {3, 0x70, 0x46, 0x12};  // X ^ 2
  std::copy(std::begin(x_squared), std::end(x_squared), f.begin() + kHeader + kLastEntry);
  dir.write("VEXA.MEM", f);
  EXPECT_EQ(dir.run("{F1}{F6}{key ENTER}{F10}").out, std::string(kWarmStartText) + kExitText);
  // Y1 was left open; the next start closes it.
  EXPECT_EQ(dir.run("{F10}").out, std::string(kWarmStartText) + kExitText);
  EXPECT_FALSE(dir.exists("VEXA.BK1"));
  const std::vector<uint8_t> saved = dir.read("VEXA.MEM");
  EXPECT_EQ(file_word(saved, function_offset_word(1)), kFunctionArea + 3);
  EXPECT_TRUE(std::equal(x_squared + 1, x_squared + 4, saved.begin() + kHeader + kFunctionArea));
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

// A file-size limit stops the save like a full disk: the message, the previous file kept, no
// temporary file left, the exit status of a memory not saved.
TEST_F(MemoryFileRun, FileSizeLimitIsAFullDisk) {
  std::vector<uint8_t> f = make_valid_file();
  RunResult r = dir.run("{Esc}7{key STO}A={F10}", {}, "ulimit -f 4;");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText + "Disk is full error.\n");
  EXPECT_EQ(dir.read("VEXA.MEM"), f);
  EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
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
    EXPECT_FALSE(dir.exists("VEXA.BK1")) << keys;
  }
}
