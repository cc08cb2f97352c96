/*
 * Checks the access functions against the global RAM image: a test resets it, writes offsets,
 * records, counts or flags straight into it, then compares what the functions return or how
 * store_program has moved the bytes. The program tests share a fixture that lays bodies out back
 * to back, stores one more and checks offsets and contents together. Programs grow up from the
 * start of their area while statistics points take room from its end, so the point count has to be
 * set before free memory is measured.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/access/access.h"
#include "core/base/contexts.h"
#include "core/memory/areas.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"

using namespace vexa;

namespace {

// A freshly reset memory with helpers to lay out programs and statistics points the way
// the program editor would leave them.
class ProgramMemory : public ::testing::Test {
 protected:
  // The RAM image is global, so without this reset a test would start with the programs and points
  // the one before it left.
  void SetUp() override { reset_memory(); }

  // Packs programs of the given sizes into the slots; slot s's bytes are all fill(s).
  void lay_out(const std::vector<std::pair<int, int>>& slot_sizes) {
    // Slots that are not listed stay at size 0 and share the offset of the next slot. With {7, 30}
    // and {20, 45}, slots 0-7 start at the area's start, 8-20 at 30 bytes past it, and 21 onward
    // at 75.
    int size[ram::kProgramSlots] = {};
    for (auto [slot, n] : slot_sizes) size[slot] = n;
    int off = ram::kProgramArea;
    for (int s = 0; s < ram::kProgramSlots; ++s) {
      set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(off));
      for (int i = 0; i < size[s]; ++i) set_ram_byte(off + i, fill(s));
      off += size[s];
    }
    // A slot's size is the distance to the next offset, so the last slot needs this end word to
    // have a size at all.
    set_ram_word(ram::kProgramEndWord, static_cast<uint16_t>(off));
  }
  // Differs from slot to slot, 0x10 for slot 0 up to 0x34 for slot 36, so a body that ended up
  // under the wrong slot is noticed.
  static uint8_t fill(int slot) { return static_cast<uint8_t>(0x10 + slot); }

  // Sets only the count, which the calculator keeps as a decimal real; the points' own bytes stay
  // as they are. Each point takes 16 bytes from the free program memory.
  void set_points(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", n);
    store_decimal_real(ram::kDimX, text);
  }

  // Stores a body of n bytes of `value` under a name of 0x60 tokens into the slot.
  void insert(int slot, int n, uint8_t value) {
    const std::vector<uint8_t> name(ram::kProgramNameSize, 0x60);
    body.assign(n, value);
    // A failed assertion leaves only this helper, so the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(store_program(slot, ProgramName(name.data(), ram::kProgramNameSize), body));
  }

  // Finds the body through the slot's offset word, so it holds only when offsets and bytes were
  // moved by the same amount.
  bool program_is(int slot, int n, uint8_t value) {
    if (program_size(slot) != n) return false;
    int off = ram_word(ram::program_offset_word(slot));
    for (int i = 0; i < n; ++i)
      if (ram_byte(off + i) != value) return false;
    return true;
  }

  std::vector<uint8_t> body;
};

}  // namespace

TEST_F(ProgramMemory, InsertIntoEmptySlotMovesLaterProgramsUp) {
  lay_out({{7, 30}, {20, 45}});
  uint16_t before[ram::kProgramSlots + 1];
  // One entry more than there are slots: the last is the end of the programs, which has to move
  // too.
  for (int s = 0; s <= ram::kProgramSlots; ++s) before[s] = ram_word(ram::program_offset_word(s));
  insert(5, 100, 0xAA);
  // Slot 5 still begins where it did, as only what follows its new body moves. The empty slots
  // after it rise by 100 as well, or they would gain a size.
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
  // The new body is 50 - 30 = 20 bytes shorter, so the bodies behind it close up by 20.
  EXPECT_EQ(ram_word(ram::kProgramEndWord), end - 20);
  EXPECT_TRUE(program_is(3, 30, 0xBB));
  EXPECT_TRUE(program_is(4, 10, fill(4)));
  EXPECT_TRUE(program_is(36, 7, fill(36)));
}

TEST_F(ProgramMemory, InsertFillingFreeMemoryExactlyEndsAtTheStatisticsData) {
  set_points(10);
  lay_out({{0, 100}, {2, 200}});
  int n = free_program_memory();
  // Slot 1 lies between two filled slots, so slot 2's 200 bytes must move up until they end right
  // below the 10 points, 160 bytes under the area's end.
  insert(1, n, 0xCC);
  EXPECT_EQ(ram_word(ram::kProgramEndWord), ram::kProgramAreaEnd - 16 * 10);
  EXPECT_EQ(free_program_memory(), 0);
  EXPECT_TRUE(program_is(1, n, 0xCC));
  EXPECT_TRUE(program_is(2, 200, fill(2)));
}

TEST_F(ProgramMemory, StatisticsPointsAreNotTouchedByAnInsert) {
  set_points(3);
  for (int i = 1; i <= 3; ++i) store_decimal_real(ram::stat_point_x(i), "7");
  lay_out({{9, 40}});
  // Points are laid downwards from the area's end, so point 3 is the lowest and this range holds
  // all three.
  std::vector<uint8_t> points(ram_ptr(ram::stat_point_x(3)), ram_ptr(ram::kProgramAreaEnd));
  // Taking all the free memory brings the programs right up against point 3, where a move one byte
  // too long would show.
  insert(2, free_program_memory(), 0x33);
  EXPECT_EQ(std::vector<uint8_t>(ram_ptr(ram::stat_point_x(3)), ram_ptr(ram::kProgramAreaEnd)), points);
  EXPECT_TRUE(program_is(9, 40, fill(9)));
}

TEST_F(ProgramMemory, FullProgramAreaFromStatisticsLeavesNoFreeMemory) {
  set_points(150);
  EXPECT_EQ(free_program_memory(), 0);
  EXPECT_EQ(variable_as_integer(tok::kDimX), 150);
}

TEST_F(ProgramMemory, ProgramsThatDoNotFitChangeNothing) {
  lay_out({{1, 20}});
  std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
  // The 3000 bytes must cover the largest size tried, free + 21, because the span below takes its
  // length from the case and not from the vector.
  const std::vector<uint8_t> name(ram::kProgramNameSize, 0x60), bytes(3000, 0x42);
  int free = free_program_memory();
  struct Case {
    int new_size, slot;
  };
  const Case cases[] = {
      {free + 1, 5},   // does not fit
      {free + 21, 1},  // not even in the old body's room
      {10, 37},        // no such slot
      {10, -1},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(store_program(c.slot, ProgramName(name.data(), ram::kProgramNameSize),
                               {bytes.data(), static_cast<size_t>(c.new_size)}))
        << "slot " << c.slot;
    // The whole image is compared, so a refused store may not leave even a changed name or offset
    // behind.
    ASSERT_EQ(std::vector<uint8_t>(g_ram, g_ram + ram::kImageSize), before);
  }
}

TEST_F(ProgramMemory, ABodyMayTakeTheFreeMemoryAndItsOldRoom) {
  lay_out({{1, 20}, {4, 8}});
  // The largest size that fits when slot 1 is replaced, as its old 20 bytes are given up; one byte
  // more is refused.
  const int room = free_program_memory() + 20;
  insert(1, room, 0x44);
  EXPECT_EQ(free_program_memory(), 0);
  EXPECT_TRUE(program_is(1, room, 0x44));
  EXPECT_TRUE(program_is(4, 8, fill(4)));
}

// Name and body are views into RAM, not copies, so a later store can change what they show. Slot
// 2's body starts 3 bytes into the area, after slot 0's three bytes and the empty slot 1.
TEST_F(ProgramMemory, StoredProgramsAreTheirNameAndBody) {
  lay_out({{0, 3}, {2, 5}});
  set_ram_byte(ram::program_name(2), 0x61);
  const StoredProgram p = stored_program(2);
  EXPECT_EQ(p.name.data(), ram_ptr(ram::program_name(2)));
  EXPECT_EQ(p.name[0], 0x61);
  ASSERT_EQ(p.body.size(), 5u);
  EXPECT_EQ(p.body.data(), ram_ptr(ram::kProgramArea + 3));
  EXPECT_EQ(p.body[4], fill(2));
  EXPECT_TRUE(stored_program(1).body.empty());
  // Sizes that would reach outside the program area give an empty body.
  set_ram_word(ram::program_offset_word(3), ram::kProgramArea + ram::kProgramAreaSize + 50);
  EXPECT_TRUE(stored_program(2).body.empty());
}

TEST(MemoryAccess, SizesNamesAndCopies) {
  reset_memory();
  set_ram_word(ram::function_offset_word(1), ram::kFunctionArea + 5);
  // Function 0 starts at the area's start, 1 at 5 and the rest at 12, which gives sizes of 5, 7
  // and 0. The loop includes the entry after the last function, its end.
  for (int f = 2; f <= ram::kFunctionCount; ++f)
    set_ram_word(ram::function_offset_word(f), ram::kFunctionArea + 12);
  EXPECT_EQ(function_size(0), 5);
  EXPECT_EQ(function_size(1), 7);
  EXPECT_EQ(function_size(9), 0);
  EXPECT_EQ(stored_function(0).data(), ram_ptr(ram::kFunctionArea));
  EXPECT_EQ(stored_function(1).data(), ram_ptr(ram::kFunctionArea + 5));
  EXPECT_EQ(stored_function(1).size(), 7u);
  EXPECT_TRUE(stored_function(9).empty());

  set_ram_byte(ram::program_name(36) + 7, 0x73);
  const ProgramName name = stored_program(36).name;
  // This byte comes from the reset, since the test writes only the name's last one.
  EXPECT_EQ(name[0], 0x56);
  EXPECT_EQ(name[7], 0x73);
}

TEST(MemoryAccess, DimensionVariablesReadTheMatrixRecords) {
  reset_memory();
  set_ram_byte(ram::kMatrixB + ram::kMatrixRows, 2);
  set_ram_byte(ram::kMatrixC + ram::kMatrixCols, 4);
  // The tokens run through rows and then columns of A, B and C. B's rows are third and C's columns
  // sixth; the other 6s are the sizes after a reset.
  const int expected[] = {6, 6, 2, 6, 6, 4};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(variable_as_integer(static_cast<uint8_t>(tok::kArow + i)), expected[i]) << i;
  store_decimal_real(ram::kDimX, "37");
  EXPECT_EQ(variable_as_integer(tok::kDimX), 37);
}

TEST(MemoryAccess, StatFlagsAndEditingContext) {
  reset_memory();
  // Bits count when clear: 0xBF clears bit 6 for two-variable results, and 0x7F clears bit 7,
  // which makes them not valid.
  set_flag_byte(1, 0xFF);
  EXPECT_EQ(stat_results(), StatResults::kOneVariable);
  set_flag_byte(1, 0xBF);
  EXPECT_EQ(stat_results(), StatResults::kTwoVariable);
  set_flag_byte(1, 0x7F);
  EXPECT_EQ(stat_results(), StatResults::kNotValid);
  struct Case {
    uint8_t context, previous;
    int expected;
  };
  // Context 11 passes on the previous context when that is 2 or 3 and otherwise gives 0. Context 1
  // gives 0 even after 3.
  const Case cases[] = {{0, 2, 0}, {2, 0, 2}, {3, 0, 3}, {11, 2, 2}, {11, 3, 3}, {11, 1, 0}, {1, 3, 0}};
  for (const Case& c : cases) {
    set_ram_byte(ram::kContext, c.context);
    set_ram_byte(ram::kPrevContext, c.previous);
    EXPECT_EQ(editing_context(), c.expected) << int(c.context) << "/" << int(c.previous);
  }
}

// Values in range come back as stored, while 9 columns and 400 points are cut to their limits, so
// callers can index with the result.
TEST(MemoryAccess, MatrixSizesAndPointCountsAreClamped) {
  reset_memory();
  set_ram_byte(ram::kMatrixA + ram::kMatrixRows, 2);
  set_ram_byte(ram::kMatrixA + ram::kMatrixCols, 9);  // a damaged record
  EXPECT_EQ(matrix_size(0).rows, 2);
  EXPECT_EQ(matrix_size(0).cols, ram::kMatrixMaxDim);
  store_decimal_real(ram::kDimX, "37");
  EXPECT_EQ(stat_point_count(), 37);
  store_decimal_real(ram::kDimX, "400");
  EXPECT_EQ(stat_point_count(), kMaxStatPoints);
}
