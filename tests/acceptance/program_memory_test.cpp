// Programs in the memory: erasing one keeps the others and shifts their offsets, the memory
// file saved at EXIT holds every program as typed, and a damaged program area in a memory
// file is refused at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/memory/ram_map.h"
#include "program_keys.h"
#include "support/memory_file_layout.h"

using namespace vexa::test;

namespace {

constexpr int kHeader = mem_file::kHeaderSize;  // the memory file's header before the RAM image
using vexa::ram::kContext;
constexpr int kNesting = vexa::ram::kProgramNesting;

int word(const Bytes& ram, int off) { return ram[off] | ram[off + 1] << 8; }

Bytes image_of(const Bytes& file) { return Bytes(file.begin() + kHeader, file.end()); }

// Programs 1, 2 and 3 (slots 1-3) of 2, 3 and 4 tokens, named ONE, TWO and THREE.
const std::string kThreePrograms = write_program("1", "11", "ONE") + write_program("2", "222", "TWO") +
                                   write_program("3", "3333", "THREE");
const Bytes kOne = {0x11, 0x11}, kTwo = {0x12, 0x12, 0x12}, kThree = {0x13, 0x13, 0x13, 0x13};
// O N E, T W O, T H R E E and blanks.
const Bytes kNameOne = {0x67, 0x66, 0x5D, 0x56, 0x56, 0x56, 0x56, 0x56};
const Bytes kNameThree = {0x6C, 0x60, 0x6A, 0x5D, 0x5D, 0x56, 0x56, 0x56};
const Bytes kBlankName(8, 0x56);

Bytes slice(const Bytes& b, int off, int n) { return Bytes(b.begin() + off, b.begin() + off + n); }

TEST(EraseProgram, KeepsTheOtherProgramsAndShiftsTheirOffsets) {
  RunDir dir;
  // PRGM, the erase list (third submenu), program 2, then 2:Yes in the confirmation.
  RunResult r = dir.run(kStart + kThreePrograms + "{ram before.ram}{key PRGM}{key LEFT}2{ram asked.ram}2{ram end.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes before = dir.read("before.ram"), asked = dir.read("asked.ram"), end = dir.read("end.ram");
  ASSERT_EQ(end.size(), 7728u);
  // Before: slot 1 at the area's start, slot 2 two bytes on, slot 3 five bytes on.
  EXPECT_EQ(word(before, program_word(2)), kProgramArea + 2);
  EXPECT_EQ(word(before, program_word(3)), kProgramArea + 5);
  EXPECT_EQ(word(before, program_word(37)), kProgramArea + 9);
  EXPECT_EQ(lcd_row(asked, 0), "Prgm2TWO");
  EXPECT_EQ(lcd_row(asked, 1), "Erase?");
  // After: slot 2 empty where slot 3 now starts, three bytes lower; every later word moved too.
  EXPECT_EQ(program_bytes(end, 1), kOne);
  EXPECT_EQ(program_bytes(end, 2), Bytes{});
  EXPECT_EQ(program_bytes(end, 3), kThree);
  EXPECT_EQ(word(end, program_word(0)), kProgramArea);
  EXPECT_EQ(word(end, program_word(1)), kProgramArea);
  EXPECT_EQ(word(end, program_word(2)), kProgramArea + 2);
  EXPECT_EQ(word(end, program_word(3)), kProgramArea + 2);
  for (int s = 4; s <= 37; ++s) EXPECT_EQ(word(end, program_word(s)), kProgramArea + 6) << "word " << s;
  EXPECT_EQ(slice(end, program_name(1), 8), kNameOne);
  EXPECT_EQ(slice(end, program_name(2), 8), kBlankName);
  EXPECT_EQ(slice(end, program_name(3), 8), kNameThree);
  EXPECT_EQ(end[kContext], 0);
}

TEST(EraseProgram, NoInTheConfirmationKeepsIt) {
  RunDir dir;
  RunResult r = dir.run(kStart + kThreePrograms + "{key PRGM}{key LEFT}2" + "1{ram end.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes end = dir.read("end.ram");
  EXPECT_EQ(program_bytes(end, 2), kTwo);
  EXPECT_EQ(word(end, program_word(37)), kProgramArea + 9);
}

// The programs typed in one run are in the memory file at EXIT and come back in the next run
// byte for byte, also when the run ended in the editor with a program open.
TEST(ProgramsInTheMemoryFile, SurviveExitAndRestart) {
  for (const std::string& last : {std::string(), std::string("{key PRGM}{key RIGHT}2{key DOWN}{key RIGHT}")}) {
    SCOPED_TRACE(last.empty() ? "exit at home" : "exit in the editor");
    RunDir dir;
    ASSERT_EQ(dir.run(kStart + kThreePrograms + last + "{F10}").status, 0);
    Bytes saved = image_of(dir.read("VEXA.MEM"));
    RunResult r = dir.run("{ram back.ram}{F10}");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("not found or is invalid"), std::string::npos);
    Bytes back = dir.read("back.ram");
    ASSERT_EQ(back.size(), 7728u);
    EXPECT_EQ(program_bytes(back, 1), kOne);
    EXPECT_EQ(program_bytes(back, 2), kTwo);
    EXPECT_EQ(program_bytes(back, 3), kThree);
    EXPECT_EQ(word(back, program_word(37)), kProgramArea + 9);
    EXPECT_EQ(slice(back, program_name(3), 8), kNameThree);
    if (last.empty()) {
      // Nothing was open: the area and its tables are saved as they were.
      EXPECT_EQ(slice(saved, kProgramArea, 9), slice(back, kProgramArea, 9));
      EXPECT_EQ(slice(saved, vexa::ram::kProgramNames, 296 + 76),
                slice(back, vexa::ram::kProgramNames, 296 + 76));
    }
  }
}

// A run that ends while a program waits for Input leaves no program running: the next run
// still calls ten levels deep.
TEST(ProgramsInTheMemoryFile, ExitDuringInputLeavesNoNesting) {
  RunDir dir;
  // Program 3 asks and calls itself: EXIT comes at the fourth Input, four calls deep.
  std::string programs = write_program("2", "[IS>(]N,9|[Prgm2]") + write_program("3", "[Input]A|[Prgm3]");
  ASSERT_EQ(dir.run(kStart + programs + run_program("3") + "1=1=1={F10}").status, 0);
  EXPECT_EQ(image_of(dir.read("VEXA.MEM"))[kNesting], 4);
  RunResult r = dir.run("0{key STO}N={key PRGM}2={ram end.ram}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes end = dir.read("end.ram");
  EXPECT_EQ(lcd_row(end, 3), "            Done");
  EXPECT_EQ(Bytes(end.begin() + letter('N'), end.begin() + letter('N') + 8), stored_integer(10));
}

// A memory file whose program area is damaged is not loaded: the start-up says so and the
// memory is reset (the programs are gone), whatever the damage.
TEST(DamagedProgramArea, IsRefusedAtStartUp) {
  struct Damage {
    const char* what;
    void (*apply)(Bytes& image);
  };
  const Damage damages[] = {
      {"table words out of order", [](Bytes& m) { m[program_word(3)] = 0x40; }},  // below word 2
      {"the first word not at the area's start", [](Bytes& m) { m[program_word(0)] = 0x48; }},
      {"a body running past the area",
       [](Bytes& m) {
         for (int s = 4; s <= 37; ++s) {
           m[program_word(s)] = 0xA8;  // ram::kProgramAreaEnd + 1, one past the area
           m[program_word(s) + 1] = 0x1C;
         }
       }},
      {"a byte that is no token", [](Bytes& m) { m[kProgramArea + 3] = 0x02; }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    RunDir dir;
    ASSERT_EQ(dir.run(kStart + kThreePrograms + "{F10}").status, 0);
    Bytes file = dir.read("VEXA.MEM");
    Bytes image = image_of(file);
    d.apply(image);
    std::copy(image.begin(), image.end(), file.begin() + kHeader);
    {
      std::ofstream out(dir.path() / "VEXA.MEM", std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    RunResult r = dir.run(std::string(kStart) + "{ram end.ram}{F10}");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("not found or is invalid"), std::string::npos);
    Bytes end = dir.read("end.ram");
    ASSERT_EQ(end.size(), 7728u);
    EXPECT_EQ(word(end, program_word(37)), kProgramArea);
  }
}

}  // namespace
