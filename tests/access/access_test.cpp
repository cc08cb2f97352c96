/*
 * Checks the functions that read and rearrange calculator memory, working directly on the global
 * RAM image. The program tests lay out slots back to back, insert a body through a transfer buffer
 * and then compare offsets and contents. Each slot is filled with its own byte value, so a body
 * that was moved wrongly or overwritten shows up. Later tests cover sizes, copies, matrix
 * dimensions and the editing context. Since the image is shared by all tests, each one starts with
 * a reset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/access/access.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"

using namespace vexa;

namespace {

// A freshly reset memory with helpers to lay out programs and statistics points the way
// the program editor would leave them.
class ProgramMemory : public ::testing::Test {
 protected:
  void SetUp() override { reset_memory(); }

  // Packs programs of the given sizes into the slots; slot s's bytes are all fill(s).
  void lay_out(const std::vector<std::pair<int, int>>& slot_sizes) {
    // Slots not named stay at size 0. For {7, 30} and {20, 45}, slots 0 to 7 start at the area's
    // beginning, 8 to 20 start 30 bytes later, and the rest 75 bytes later.
    int size[ram::kProgramSlots] = {};
    for (auto [slot, n] : slot_sizes) size[slot] = n;
    int off = ram::kProgramArea;
    for (int s = 0; s < ram::kProgramSlots; ++s) {
      set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(off));
      for (int i = 0; i < size[s]; ++i) set_ram_byte(off + i, fill(s));
      off += size[s];
    }
    // The end word closes the last slot, whose size would otherwise have no upper bound.
    set_ram_word(ram::kProgramEndWord, static_cast<uint16_t>(off));
  }
  static uint8_t fill(int slot) { return static_cast<uint8_t>(0x10 + slot); }

  void set_points(int n) {
    char text[8];
    // The count goes through text because the dimension is kept as a stored real, not as a binary
    // integer.
    std::snprintf(text, sizeof text, "%d", n);
    store_decimal_real(ram::kDimX, text);
  }

  // Inserts a body of n bytes of `value` named "NEWPROG" into the slot.
  void insert(int slot, int n, uint8_t value) {
    // Sized for the largest body plus the fields before it, so a test may insert as much as the
    // free memory allows.
    transfer.assign(ram::kProgramAreaSize + 20, 0);
    std::memset(transfer.data() + kTransferNamePos, 0x60, ram::kProgramNameSize);
    std::memset(transfer.data() + kTransferBodyPos, value, n);
    // The sizes come from memory as it is at this moment, since insert_program refuses arguments
    // that don't match it. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(insert_program(program_tail_size(slot), free_program_memory(), program_size(slot),
                               n, slot, transfer.data()));
  }

  bool program_is(int slot, int n, uint8_t value) {
    if (program_size(slot) != n) return false;
    // Read anew each time, because an insert into an earlier slot moves this one.
    int off = ram_word(ram::program_offset_word(slot));
    for (int i = 0; i < n; ++i)
      if (ram_byte(off + i) != value) return false;
    return true;
  }

  std::vector<uint8_t> transfer;
};

}  // namespace

TEST_F(ProgramMemory, InsertIntoEmptySlotMovesLaterProgramsUp) {
  lay_out({{7, 30}, {20, 45}});
  uint16_t before[ram::kProgramSlots + 1];
  // Runs one past the last slot, so the word that ends the last program is compared too.
  for (int s = 0; s <= ram::kProgramSlots; ++s) before[s] = ram_word(ram::program_offset_word(s));
  insert(5, 100, 0xAA);
  // Slot 5 keeps its start and grows upward, so only the offsets from 6 on move by 100.
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(ram_word(ram::program_offset_word(s)), before[s]) << s;
  for (int s = 6; s <= ram::kProgramSlots; ++s)
    EXPECT_EQ(ram_word(ram::program_offset_word(s)), before[s] + 100) << s;
  EXPECT_TRUE(program_is(5, 100, 0xAA));
  EXPECT_TRUE(program_is(7, 30, fill(7)));
  EXPECT_TRUE(program_is(20, 45, fill(20)));
  for (int i = 0; i < ram::kProgramNameSize; ++i) EXPECT_EQ(ram_byte(ram::program_name(5) + i), 0x60);
}

TEST_F(ProgramMemory, ReplacingWithSmallerBodyShrinksLaterOffsets) {
  lay_out({{3, 50}, {4, 10}, {36, 7}});
  int end = ram_word(ram::kProgramEndWord);
  insert(3, 30, 0xBB);
  // 30 bytes replace 50, so everything behind slot 3 moves down by 20.
  EXPECT_EQ(ram_word(ram::kProgramEndWord), end - 20);
  EXPECT_TRUE(program_is(3, 30, 0xBB));
  EXPECT_TRUE(program_is(4, 10, fill(4)));
  EXPECT_TRUE(program_is(36, 7, fill(36)));
}

TEST_F(ProgramMemory, InsertFillingFreeMemoryExactlyEndsAtTheStatisticsData) {
  set_points(10);
  lay_out({{0, 100}, {2, 200}});
  int n = free_program_memory();
  insert(1, n, 0xCC);
  // Points take 16 bytes each from the top of the area, so ten of them lower the limit for
  // programs by 160.
  EXPECT_EQ(ram_word(ram::kProgramEndWord), ram::kProgramAreaEnd - 16 * 10);
  EXPECT_EQ(free_program_memory(), 0);
  EXPECT_TRUE(program_is(1, n, 0xCC));
  EXPECT_TRUE(program_is(2, 200, fill(2)));
}

TEST_F(ProgramMemory, StatisticsPointsAreNotTouchedByAnInsert) {
  set_points(3);
  for (int i = 1; i <= 3; ++i) store_decimal_real(ram::stat_point_x(i), "7");
  lay_out({{9, 40}});
  // Higher-numbered points lie at lower addresses: from point 3 to the area's end is the data of
  // all three.
  std::vector<uint8_t> points(ram_ptr(ram::stat_point_x(3)), ram_ptr(ram::kProgramAreaEnd));
  insert(2, free_program_memory(), 0x33);
  EXPECT_EQ(std::vector<uint8_t>(ram_ptr(ram::stat_point_x(3)), ram_ptr(ram::kProgramAreaEnd)), points);
  EXPECT_TRUE(program_is(9, 40, fill(9)));
}

TEST_F(ProgramMemory, FullProgramAreaFromStatisticsLeavesNoFreeMemory) {
  set_points(150);
  // 150 points of 16 bytes are 2400, which must leave exactly 0 and not a negative size.
  EXPECT_EQ(free_program_memory(), 0);
  EXPECT_EQ(variable_as_integer(tok::kDimX), 150);
}

TEST_F(ProgramMemory, ArgumentsThatDoNotDescribeMemoryChangeNothing) {
  lay_out({{1, 20}});
  std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
  transfer.assign(3000, 0x42);
  int free = free_program_memory();
  struct Case {
    int tail, free, old_size, new_size, slot;
  };
  // Only slot 1 has content, 20 bytes. The true tail is therefore 20 for slot 0 and 0 for slots 1
  // and 5, which leaves one wrong value in each row.
  const Case cases[] = {
      {0, free, 0, free + 1, 5},     // does not fit
      {0, free, 0, 10, 37},          // no such slot
      {0, free, 0, 10, -1},
      {0, free, 5, 10, 1},           // wrong old size
      {7, free, 0, 10, 5},           // wrong tail size
      {20, free + 100, 0, 10, 0},    // wrong free memory
      {20, free, 0, -4, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(insert_program(c.tail, c.free, c.old_size, c.new_size, c.slot, transfer.data()))
        << "slot " << c.slot;
    // Compares the whole image, so a partial move before the refusal is noticed. It stops at the
    // first difference because the later rows rely on the same starting state.
    ASSERT_EQ(std::vector<uint8_t>(g_ram, g_ram + ram::kImageSize), before);
  }
}

TEST(MemoryAccess, SizesNamesAndCopies) {
  reset_memory();
  set_ram_word(ram::function_offset_word(1), ram::kFunctionArea + 5);
  // The remaining offsets are equal, so function 1 spans 12 - 5 = 7 bytes and those after it are
  // empty.
  for (int f = 2; f <= ram::kFunctionCount; ++f)
    set_ram_word(ram::function_offset_word(f), ram::kFunctionArea + 12);
  EXPECT_EQ(function_size(0), 5);
  EXPECT_EQ(function_size(1), 7);
  EXPECT_EQ(function_size(9), 0);
  set_ram_byte(ram::kFunctionArea + ram::kFunctionAreaSize - 1, 0x77);
  std::vector<uint8_t> copy(kAreaCopySize, 0);
  copy_function_area(copy.data());
  EXPECT_EQ(copy[ram::kFunctionAreaSize - 1], 0x77);
  // The copy must end with the area; one byte more would overwrite this 0.
  EXPECT_EQ(copy[ram::kFunctionAreaSize], 0);
  set_ram_byte(ram::kProgramAreaEnd - 1, 0x99);
  copy_program_area(copy.data());
  EXPECT_EQ(copy[kAreaCopySize - 1], 0x99);

  uint8_t transfer[32] = {};
  set_ram_byte(ram::program_name(36) + 7, 0x73);
  // Eight name bytes land at positions 4 to 11; the zeros at 3 and 12 show that the neighbours
  // were left alone.
  EXPECT_EQ(copy_program_name(36, transfer, 4), 8);
  EXPECT_EQ(transfer[3], 0);
  EXPECT_EQ(transfer[4], 0x56);
  EXPECT_EQ(transfer[11], 0x73);
  EXPECT_EQ(transfer[12], 0);
}

TEST(MemoryAccess, DimensionVariablesReadTheMatrixRecords) {
  reset_memory();
  set_ram_byte(ram::kMatrixB + ram::kMatrixRows, 2);
  set_ram_byte(ram::kMatrixC + ram::kMatrixCols, 4);
  // Rows and columns alternate for A, B and C. The 2 and the 4 are the bytes set above, the sixes
  // come from the reset.
  const int expected[] = {6, 6, 2, 6, 6, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(variable_as_integer(tok::kArow + i), expected[i]) << i;
  store_decimal_real(ram::kDimX, "37");
  EXPECT_EQ(variable_as_integer(tok::kDimX), 37);
}

TEST(MemoryAccess, StatFlagsAndEditingContext) {
  reset_memory();
  set_flag_byte(1, 0xFF);
  // All bits are set, yet only the top two may come back.
  EXPECT_EQ(stat_result_flags(), 0xC0);
  struct Case {
    uint8_t context, previous;
    int expected;
  };
  // The previous context counts only under context 11: there 2 and 3 are passed on and 1 gives 0.
  // Under context 1 a previous 3 is ignored.
  const Case cases[] = {{0, 2, 0}, {2, 0, 2}, {3, 0, 3}, {11, 2, 2}, {11, 3, 3}, {11, 1, 0}, {1, 3, 0}};
  for (const Case& c : cases) {
    set_ram_byte(ram::kContext, c.context);
    set_ram_byte(ram::kPrevContext, c.previous);
    EXPECT_EQ(editing_context(), c.expected) << int(c.context) << "/" << int(c.previous);
  }
}
