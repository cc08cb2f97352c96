// RowSwap(, Row+(, *Row( and *Row+( with their arguments in the argument buffer (last argument
// first): the rows changed, the source kept, the row-number and argument-kind errors.
#include <variant>

#include "core/matstat/matrix_ops.h"
#include "matstat_fixture.h"

namespace mstest {
namespace {

using namespace vexa::matstat;

// An argument: a number given as decimal text, or the matrix [A].
struct MatrixA {};
using Arg = std::variant<const char*, MatrixA>;

// The matrix has 3 rows and 2 columns, so code that mixes up the two dimensions gives a visibly
// wrong result or accepts a wrong row number.
class RowOperations : public MatStatTest {
 protected:
  void SetUp() override {
    // The base class resets the memory, so it must run before [A] is stored.
    MatStatTest::SetUp();
    put_matrix(ram::kMatrixA, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
  }
  // The argument buffer := the arguments in the order written, the last one at
  // ram::kArgumentBuffer.
  void arguments(std::vector<Arg> args) {
    for (size_t i = 0; i < args.size(); ++i) {
      // The slots are 8 bytes each and filled from the far end. With three arguments the first
      // goes to offset 16, the second to 8 and the last to 0, the order in which the operations
      // expect them.
      int slot = ram::kArgumentBuffer + 8 * static_cast<int>(args.size() - 1 - i);
      if (std::holds_alternative<MatrixA>(args[i])) {
        refer_to(slot, ram::kMatrixA);
      } else {
        store_decimal_real(slot, std::get<const char*>(args[i]));
      }
    }
  }
  std::vector<uint8_t> matrix_a() { return bytes(ram::kMatrixA, ram::kMatrixA + ram::kMatrixRecordSize); }
};

struct RowCase {
  const char* what;
  void (*operation)();
  std::vector<Arg> args;
  Rows result;
};

// The last row number names the row that changes. Row+ with 3, 1 gives 1 + 5 = 6 and 2 + 6 = 8 in
// row 1. *Row+ with -5, 1, 3 gives -5 + 5 = 0 and -10 + 6 = -4 in row 3. Onto itself, row 2
// becomes 0.5 x 3 + 3 = 4.5 and 0.5 x 4 + 4 = 6.
const RowCase kRowCases[] = {
    {"RowSwap", matrix_row_swap, {MatrixA{}, "1", "3"}, {{"5", "6"}, {"3", "4"}, {"1", "2"}}},
    {"RowSwap of a row with itself", matrix_row_swap, {MatrixA{}, "2", "2"}, {{"1", "2"}, {"3", "4"}, {"5", "6"}}},
    {"Row+ into the second row", matrix_row_add, {MatrixA{}, "3", "1"}, {{"6", "8"}, {"3", "4"}, {"5", "6"}}},
    {"*Row", matrix_row_multiply, {"-2.5", MatrixA{}, "2"}, {{"1", "2"}, {"-7.5", "-10"}, {"5", "6"}}},
    {"*Row+ into the last row", matrix_row_multiply_add, {"-5", MatrixA{}, "1", "3"}, {{"1", "2"}, {"3", "4"}, {"0", "-4"}}},
    {"*Row+ of a row onto itself", matrix_row_multiply_add, {"0.5", MatrixA{}, "2", "2"}, {{"1", "2"}, {"4.5", "6"}, {"5", "6"}}},
};

TEST_F(RowOperations, RowsChangeInACopyOfTheMatrix) {
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(c.what);
    // [A] is not stored again between cases; each case relies on the one before having left it
    // intact.
    const auto before = matrix_a();
    arguments(c.args);
    c.operation();
    EXPECT_EQ(result_matrix(), expected(c.result));
    EXPECT_EQ(matrix_a(), before) << "source changed";
  }
}

TEST_F(RowOperations, TheCopyDropsTheGraphReadTagAndKeepsTheOtherSlots) {
  store_decimal_real(ram::matrix_element(ram::kMatrixA, 6, 6), "42");  // outside the 3 x 2
  // Every slot read by the last graph, those outside the dimensions too.
  for (int r = 1; r <= ram::kMatrixMaxDim; ++r)
    for (int c = 1; c <= ram::kMatrixMaxDim; ++c)
      g_ram[ram::matrix_element(ram::kMatrixA, r, c) + real::kLastByte] |= ram::kTagGraphRead;
  arguments({MatrixA{}, "2", "3"});
  matrix_row_swap();
  EXPECT_EQ(result_matrix(), expected(Rows{{"1", "2"}, {"5", "6"}, {"3", "4"}}));
  EXPECT_EQ(stored_text(ram::kResultArea + 5 * 48 + 5 * 8), expected("42"));
  for (int i = 0; i < ram::kMatrixMaxDim * ram::kMatrixMaxDim; ++i)
    EXPECT_EQ(g_ram[ram::kResultArea + ram::kRealSize * i + real::kLastByte] & ram::kTagGraphRead, 0)
        << "slot " << i;
}

// Ans follows the result area in memory; a row operation leaves it as it was, its digits
// with the graph-read tag bit set among them too.
TEST_F(RowOperations, AnsAfterTheResultAreaIsKept) {
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(c.what);
    store_decimal_real(ram::kAnsReal, "3.333333333333");
    const auto before = bytes(ram::kAns, ram::kAns + 64);
    arguments(c.args);
    c.operation();
    EXPECT_EQ(bytes(ram::kAns, ram::kAns + 64), before);
  }
}

struct RowErrorCase {
  const char* what;
  void (*operation)();
  std::vector<Arg> args;
  int error;
};

// A row number of the right kind but out of range is a dimension error; an argument of the wrong
// kind is a syntax error. In the overflow case 5e99 x 1 still fits and 5e99 x 2 = 1e100 does not,
// so the failure comes in the middle of a row.
const RowErrorCase kRowErrorCases[] = {
    {"row 0", matrix_row_swap, {MatrixA{}, "0", "1"}, err::kDimMismatch},
    {"row past the last", matrix_row_add, {MatrixA{}, "1", "4"}, err::kDimMismatch},
    {"row not an integer", matrix_row_multiply, {"2", MatrixA{}, "1.5"}, err::kDimMismatch},
    {"negative row", matrix_row_multiply_add, {"2", MatrixA{}, "-1", "2"}, err::kDimMismatch},
    {"two-digit row", matrix_row_swap, {MatrixA{}, "1", "10"}, err::kDimMismatch},
    {"matrix as a row", matrix_row_swap, {MatrixA{}, MatrixA{}, "1"}, err::kSyntax},
    {"number as the matrix", matrix_row_add, {"1", "1", "2"}, err::kSyntax},
    {"matrix as the factor", matrix_row_multiply, {MatrixA{}, MatrixA{}, "1"}, err::kSyntax},
    {"product overflows", matrix_row_multiply, {"5e99", MatrixA{}, "1"}, err::kOverflow},
};

TEST_F(RowOperations, ErrorsLeaveTheMatrixAsItWas) {
  for (const RowErrorCase& c : kRowErrorCases) {
    SCOPED_TRACE(c.what);
    const auto before = matrix_a();
    arguments(c.args);
    EXPECT_EQ(error_of(c.operation), c.error);
    // Holds even for the overflow, where part of the row has already been multiplied.
    EXPECT_EQ(matrix_a(), before);
  }
}

}  // namespace
}  // namespace mstest
