// Matrix results that wait while another matrix result is computed: on the value stack, in the
// argument buffer, under the power function's use of the result area. Each must come out as
// worked by hand, and programs and data must not move.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/access/core_entry.h"
#include "eval_test_util.h"

using namespace evaltest;

namespace {

using Grid = std::vector<std::vector<std::string>>;

void set_matrix(int record, const Grid& m) {
  g_ram[record + ram::kMatrixRows] = static_cast<uint8_t>(m.size());
  g_ram[record + ram::kMatrixCols] = static_cast<uint8_t>(m[0].size());
  for (size_t r = 0; r < m.size(); ++r)
    for (size_t c = 0; c < m[r].size(); ++c)
      set_var(ram::matrix_element(record, static_cast<int>(r + 1), static_cast<int>(c + 1)), m[r][c].c_str());
}

Grid ans_matrix() {
  Grid m(g_ram[ram::kAns + ram::kMatrixRows], std::vector<std::string>(g_ram[ram::kAns + ram::kMatrixCols]));
  for (size_t r = 0; r < m.size(); ++r)
    for (size_t c = 0; c < m[r].size(); ++c)
      m[r][c] = text_of(ram::matrix_element(ram::kAns, static_cast<int>(r + 1), static_cast<int>(c + 1)));
  return m;
}

// [A] = [[1,2],[3,4]], [B] = [[5,6],[7,8]], [C] = [[1,0],[0,2]]; [A][B] = [[19,22],[43,50]],
// [A][C] = [[1,4],[3,8]], [B][C] = [[5,12],[7,16]]. One program of 3 tokens and two data
// points lie in the program area.
class MatrixResults : public EvalTest {
 protected:
  void SetUp() override {
    EvalTest::SetUp();
    install_core_modules();
    set_matrix(ram::kMatrixA, {{"1", "2"}, {"3", "4"}});
    set_matrix(ram::kMatrixB, {{"5", "6"}, {"7", "8"}});
    set_matrix(ram::kMatrixC, {{"1", "0"}, {"0", "2"}});
    const uint8_t program[] = {tok::kDigit1, tok::kPlus, tok::kDigit2};
    std::memcpy(g_ram + ram::kProgramArea, program, sizeof program);
    for (int w = 1; w <= ram::kProgramSlots; ++w) {
      g_ram[ram::program_offset_word(w)] = static_cast<uint8_t>((ram::kProgramArea + 3) & 0xFF);
      g_ram[ram::program_offset_word(w) + 1] = static_cast<uint8_t>((ram::kProgramArea + 3) >> 8);
    }
    set_var(ram::kDimX, "2");
    set_var(ram::stat_point_x(1), "1");
    set_var(ram::stat_point_y(1), "2");
    set_var(ram::stat_point_x(2), "3");
    set_var(ram::stat_point_y(2), "4");
    std::memcpy(kept_, g_ram + ram::kProgramArea, 3);
    std::memcpy(kept_ + 3, g_ram + ram::stat_point_x(2), 2 * ram::kStatPointSize);
  }
  // Programs fill all but `bytes` of the program area (the two data points take 32).
  void leave_free(int bytes) {
    int end = ram::kProgramAreaEnd - 2 * ram::kStatPointSize - bytes;
    std::memset(g_ram + ram::kProgramArea, tok::kDigit7, end - ram::kProgramArea);
    for (int w = 1; w <= ram::kProgramSlots; ++w) {
      g_ram[ram::program_offset_word(w)] = static_cast<uint8_t>(end & 0xFF);
      g_ram[ram::program_offset_word(w) + 1] = static_cast<uint8_t>(end >> 8);
    }
  }
  void expect_programs_and_data_kept() {
    EXPECT_EQ(std::memcmp(kept_, g_ram + ram::kProgramArea, 3), 0);
    EXPECT_EQ(std::memcmp(kept_ + 3, g_ram + ram::stat_point_x(2), 2 * ram::kStatPointSize), 0);
  }

 private:
  uint8_t kept_[3 + 2 * ram::kStatPointSize];
};

struct Case {
  const char* text;
  Grid ans;
};

const Case kCases[] = {
    {"[A][B]+[A][C]", {{"20", "26"}, {"46", "58"}}},
    {"[A][B]-[A][C]", {{"18", "18"}, {"40", "42"}}},
    {"[A][B]+[A][C]+[B][C]", {{"25", "38"}, {"53", "74"}}},
    // Two results set aside at once, in blocks of their own.
    {"[A][B]+([A][C]+[B][C])", {{"25", "38"}, {"53", "74"}}},
    // Three products pending at once: ([A][C][B])[C] = [[33,76],[71,164]].
    {"[A][B]+[A][C][B][C]", {{"52", "98"}, {"114", "214"}}},
    // x^y keeps its exponent at the start of the result area.
    {"[A][B]+2^3[C]", {{"27", "22"}, {"43", "66"}}},
    {"{RowSwap(}[A][B],1,2)", {{"43", "50"}, {"19", "22"}}},
    {"{Row+(}[A][B],1,2)", {{"19", "22"}, {"62", "72"}}},
    {"{*Row(}3,[A][B],2)", {{"19", "22"}, {"129", "150"}}},
    {"{*Row+(}2,[A][B],1,2)", {{"19", "22"}, {"81", "94"}}},
    {"{Round(}[A][B],2)", {{"19", "22"}, {"43", "50"}}},
    {"{Round(}[A][B])", {{"19", "22"}, {"43", "50"}}},
    {"{Round(}[A][B]+[A][C],2)", {{"20", "26"}, {"46", "58"}}},
    {"{RowSwap(}{Round(}[A][B],1),1,2)", {{"43", "50"}, {"19", "22"}}},
    {"[A][B]{->}[C]:[C]+[A][B]", {{"38", "44"}, {"86", "100"}}},
};

TEST_F(MatrixResults, WaitingResultsKeepTheirElements) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    SetUp();
    ASSERT_EQ(value_of(c.text), "matrix");
    EXPECT_EQ(ans_matrix(), c.ans);
    expect_programs_and_data_kept();
  }
}

TEST_F(MatrixResults, NoRoomToWaitIsMemoryFullAndChangesNothing) {
  leave_free(200);
  std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
  EXPECT_EQ(run("[A][B]+[A][C]"), err::kMemoryFull);
  EXPECT_EQ(std::memcmp(before.data() + ram::kMatrixA, g_ram + ram::kMatrixA, 3 * ram::kMatrixRecordSize), 0);
  EXPECT_EQ(std::memcmp(before.data() + ram::kProgramArea, g_ram + ram::kProgramArea, ram::kProgramAreaSize), 0);
  // A result that waits for nothing needs no room.
  ASSERT_EQ(value_of("[A][B]"), "matrix");
  EXPECT_EQ(ans_matrix(), (Grid{{"19", "22"}, {"43", "50"}}));
}

// Results set aside one after another reuse the one block; results aside at once take one
// block each. Free memory of exactly that many blocks is enough, one byte less is not.
TEST_F(MatrixResults, ExactlyTheRoomOfTheBlocksIsEnough) {
  struct RoomCase {
    const char* text;
    int blocks;
    Grid ans;
  };
  const RoomCase cases[] = {
      {"[A][B]+[A][C]", 1, {{"20", "26"}, {"46", "58"}}},
      {"[A][B]+[A][C]+[B][C]", 1, {{"25", "38"}, {"53", "74"}}},
      {"([A][B]+[A][C])+[B][C]", 1, {{"25", "38"}, {"53", "74"}}},
      // The slot above the pending values still refers to the block the first result used.
      {"[C]+([A][B]+[A][C])+[B][C]", 1, {{"26", "38"}, {"53", "76"}}},
      {"[C]+[C]+([A][B]+[A][C])+[B][C]", 2, {{"27", "38"}, {"53", "78"}}},
      {"[A][B]+([A][C]+[B][C])", 2, {{"25", "38"}, {"53", "74"}}},
  };
  for (const RoomCase& c : cases) {
    for (int less : {0, 1}) {
      SCOPED_TRACE(std::string(c.text) + (less ? " one byte short" : " in exactly its room"));
      SetUp();
      leave_free(c.blocks * ram::kResultAreaSize - less);
      if (less) {
        EXPECT_EQ(run(c.text), err::kMemoryFull);
      } else {
        ASSERT_EQ(value_of(c.text), "matrix");
        EXPECT_EQ(ans_matrix(), c.ans);
      }
    }
  }
}

// A computed matrix that waits only while stored matrices and numbers are read stays in the
// result area: no room is needed, with the left operand read from where the result goes. One
// that waits while another matrix, a power or an argument list is computed needs 288 bytes.
TEST_F(MatrixResults, OnlyAResultThatWaitsForAComputationNeedsRoom) {
  struct RoomCase {
    const char* text;
    Grid ans;
    bool needs_room;
  };
  const RoomCase cases[] = {
      {"[A]+[B]+[C]", {{"7", "8"}, {"10", "14"}}, false},
      {"[A][B][C]", {{"19", "44"}, {"43", "100"}}, false},
      {"[A][B]-[C]", {{"18", "22"}, {"43", "48"}}, false},
      {"[A]{'}+[B]", {{"6", "9"}, {"9", "12"}}, false},
      {"[A]{'}[B]", {{"26", "30"}, {"38", "44"}}, false},
      {"[A]{^2}+[B]", {{"12", "16"}, {"22", "30"}}, false},
      {"2[A]+[B]", {{"7", "10"}, {"13", "16"}}, false},
      {"~[A]+[B]", {{"4", "4"}, {"4", "4"}}, false},
      {"([A]+[B])[C]", {{"6", "16"}, {"10", "24"}}, false},
      {"[A]+[B]+2[C]", {{"8", "8"}, {"10", "16"}}, true},
      {"[A]+[B]+[A]{'}", {{"7", "11"}, {"12", "16"}}, true},
      // The power keeps its exponent in the result area before the product with [C] is made.
      {"[A]+[B]+2^3[C]", {{"14", "8"}, {"10", "28"}}, true},
      {"[A]+[B]+({cbrt}8)[C]", {{"8", "8"}, {"10", "16"}}, true},
      // det works in the result area too.
      {"[A]+[B]+({det}[C])[C]", {{"8", "8"}, {"10", "16"}}, true},
      {"{Round(}[A]+[B],2)", {{"6", "8"}, {"10", "12"}}, true},
  };
  for (bool room : {true, false}) {
    for (const RoomCase& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (room ? " with room" : " without room"));
      SetUp();
      leave_free(room ? 300 : 287);
      std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
      if (!room && c.needs_room) {
        EXPECT_EQ(run(c.text), err::kMemoryFull);
      } else {
        ASSERT_EQ(value_of(c.text), "matrix");
        EXPECT_EQ(ans_matrix(), c.ans);
      }
      EXPECT_EQ(std::memcmp(before.data() + ram::kMatrixA, g_ram + ram::kMatrixA, 3 * ram::kMatrixRecordSize), 0);
      EXPECT_EQ(std::memcmp(before.data() + ram::kProgramArea, g_ram + ram::kProgramArea,
                            ram::kProgramAreaEnd - 2 * ram::kStatPointSize - (room ? 300 : 287) - ram::kProgramArea),
                0);
    }
  }
}

}  // namespace
