// Sum, difference, products, negation, rounding and transpose: element digits, dimensions of
// the result, operands that are the result area itself, and the errors.
#include "core/matstat/matrix_ops.h"
#include "matstat_fixture.h"

namespace mstest {
namespace {

using namespace vexa::matstat;

// The operations take no matrices as arguments: they find their operands through the registers W1
// and W2, so each helper first writes the elements to RAM and then points a register at them.
class MatrixArithmetic : public MatStatTest {
 protected:
  // W1 := [A] = a, W2 := [B] = b.
  void operands(const Rows& a, const Rows& b) {
    put_matrix(ram::kMatrixA, a);
    put_matrix(ram::kMatrixB, b);
    refer_to(W1, ram::kMatrixA);
    refer_to(W2, ram::kMatrixB);
  }
  // W1 := [A] = a.
  void operand(const Rows& a) {
    put_matrix(ram::kMatrixA, a);
    refer_to(W1, ram::kMatrixA);
  }
  // The result area := m (as if a previous operation had left it), referred to by `reg`.
  void in_result_area(int reg, const Rows& m) {
    // [C] serves as a staging place and is overwritten, so a test cannot keep a matrix of its own
    // there. m needs at least one row, since the column count is read from m[0].
    put_matrix(ram::kMatrixC, m);
    // Only the elements are copied, from behind the record's dimension bytes; the dimensions go
    // into the reference instead.
    std::memcpy(ram_ptr(ram::kResultArea), ram_ptr(ram::kMatrixC + ram::kMatrixElements), ram::kResultAreaSize);
    put_reference(reg, static_cast<int>(m.size()), static_cast<int>(m[0].size()), ram::kResultArea);
  }
};

TEST_F(MatrixArithmetic, ProductIsSummedFromTheLastTerm) {
  // From the first term 10^13 + 1 rounds to 10^13 and the sum would be 0.
  operands({{"1e13", "1", "-1e13"}}, {{"1"}, {"1"}, {"1"}});
  // From the last term, -10^13 + 1 is -9999999999999, which just fits 13 digits, and adding 10^13
  // leaves exactly 1.
  matrix_multiply();
  EXPECT_EQ(result_matrix(), expected(Rows{{"1"}}));
}

// 2x3 times 3x2 gives 2x2. Element (1,1) is 1*7 + 2*9 + 3*11 = 58 and (2,2) is 4*8 + 5*10 + 6*12 =
// 154.
TEST_F(MatrixArithmetic, ProductHasTheRowsOfTheLeftAndTheColumnsOfTheRight) {
  operands({{"1", "2", "3"}, {"4", "5", "6"}}, {{"7", "8"}, {"9", "10"}, {"11", "12"}});
  matrix_multiply();
  EXPECT_EQ(result_matrix(), expected(Rows{{"58", "64"}, {"139", "154"}}));
}

// The result goes where the left operand lies. Element (1,1) is 1*1 + 2*3 = 7; written over the 1
// too early, it would make (1,2) 7*2 + 2*4 = 22 instead of 1*2 + 2*4 = 10.
TEST_F(MatrixArithmetic, ProductWithAnOperandInTheResultAreaUsesTheOperandsWhole) {
  in_result_area(W1, {{"1", "2"}, {"3", "4"}});
  put_matrix(ram::kMatrixB, {{"1", "2"}, {"3", "4"}});
  refer_to(W2, ram::kMatrixB);
  matrix_multiply();
  EXPECT_EQ(result_matrix(), expected(Rows{{"7", "10"}, {"15", "22"}}));

  // Now both factors are in the result area. Only W1 is set: with the [B] of the first half as
  // right factor, (1,2) would be 2*2 + 1*4 = 8 instead of 5.
  in_result_area(W1, {{"2", "1"}, {"1", "3"}});
  matrix_square();
  EXPECT_EQ(result_matrix(), expected(Rows{{"5", "5"}, {"5", "10"}}));
}

TEST_F(MatrixArithmetic, SquareIsTheProductWithItself) {
  operand({{"1", "2"}, {"3", "4"}});
  matrix_square();
  EXPECT_EQ(result_matrix(), expected(Rows{{"7", "10"}, {"15", "22"}}));
}

TEST_F(MatrixArithmetic, SumAndDifferenceElementByElement) {
  operands({{"2", "-1", "1e-5"}, {"0.1", "5", "1e-99"}}, {{"2", "1", "1"}, {"0.2", "-5", "-1e-99"}});
  matrix_add();
  EXPECT_EQ(result_matrix(), expected(Rows{{"4", "0", "1.00001"}, {"0.3", "0", "0"}}));
  // The registers are set again because an operation can leave its result in them, as the second
  // transpose further down relies on.
  refer_to(W1, ram::kMatrixA);
  refer_to(W2, ram::kMatrixB);
  matrix_subtract();
  // 1e-99 has the smallest exponent in use here: the sum above cancels it to a plain 0, and the
  // difference doubles it to 2e-99.
  EXPECT_EQ(result_matrix(), expected(Rows{{"0", "-2", "-0.99999"}, {"-0.1", "10", "2e-99"}}));
}

TEST_F(MatrixArithmetic, SumIntoTheResultAreaItself) {
  in_result_area(W1, {{"1", "2"}, {"3", "4"}});
  put_matrix(ram::kMatrixB, {{"10", "20"}, {"30", "40"}});
  refer_to(W2, ram::kMatrixB);
  matrix_add();
  EXPECT_EQ(result_matrix(), expected(Rows{{"11", "22"}, {"33", "44"}}));
}

TEST_F(MatrixArithmetic, NumberTimesMatrix) {
  put_matrix(ram::kMatrixB, {{"1", "-2"}, {"0.5", "0"}, {"3", "1e-3"}});
  // matrix_scale expects the number in W1 and the matrix in W2. The 0 in the matrix must give a
  // plain 0 although the factor is negative.
  put_number(W1, "-2.5");
  refer_to(W2, ram::kMatrixB);
  matrix_scale();
  EXPECT_EQ(result_matrix(), expected(Rows{{"-2.5", "5"}, {"-1.25", "0"}, {"-7.5", "-0.0025"}}));
}

// The sign is a bit of its own in a stored real, so turning it over without looking at the digits
// would make the 0 a negative zero.
TEST_F(MatrixArithmetic, NegationGivesPositiveZeros) {
  operand({{"1", "-2"}, {"0", "3.5"}});
  matrix_negate();
  EXPECT_EQ(result_matrix(), expected(Rows{{"-1", "2"}, {"0", "-3.5"}}));
}

TEST_F(MatrixArithmetic, RoundingToPlacesOrToTenSignificantDigits) {
  operand({{"3.14159", "-2.71828"}, {"0.05", "9.96"}});
  matrix_round(1);
  // 0.05 is a half and goes up to 0.1; 9.96 carries into a new leading digit and becomes 10.
  EXPECT_EQ(result_matrix(), expected(Rows{{"3.1", "-2.7"}, {"0.1", "10"}}));
  // No places at all is a count of places too, not the ten significant digits.
  operand({{"2.5", "-0.4"}, {"7.49", "1.23456789049"}});
  matrix_round(0);
  // A half goes away from zero, 2.5 to 3 and not to the even 2, and -0.4 becomes 0 without its
  // sign.
  EXPECT_EQ(result_matrix(), expected(Rows{{"3", "0"}, {"7", "1"}}));
  operand({{"1.23456789049", "0.6666666666667"}, {"-98765.432105", "1e-20"}});
  // -1 selects the ten significant digits. -98765.432105 has eleven, and its last 5 rounds the
  // tenth up to 1; 1e-20 stays, where a count of decimal places would make it 0.
  matrix_round(-1);
  EXPECT_EQ(result_matrix(), expected(Rows{{"1.23456789", "0.6666666667"}, {"-98765.43211", "1e-20"}}));
}

// No operand is set between the two calls: the first leaves W1 referring to its 3x2 result. In the
// second, (1,2) and (2,1) change places within the same area, so neither may be overwritten before
// it is read.
TEST_F(MatrixArithmetic, TransposeExchangesTheDimensions) {
  operand({{"1", "2", "3"}, {"4", "5", "6"}});
  matrix_transpose();
  EXPECT_EQ(result_matrix(), expected(Rows{{"1", "4"}, {"2", "5"}, {"3", "6"}}));
  // Again, from the result area onto itself.
  matrix_transpose();
  EXPECT_EQ(result_matrix(), expected(Rows{{"1", "2", "3"}, {"4", "5", "6"}}));
}

TEST_F(MatrixArithmetic, TransposeDropsTheGraphReadTag) {
  operand({{"1", "2"}});
  // Byte 7 is the last of the element's 8 and also holds the thirteenth digit and the sign, which
  // have to survive when the tag is dropped.
  g_ram[ram::matrix_element(ram::kMatrixA, 1, 2) + 7] |= ram::kTagGraphRead;
  matrix_transpose();
  EXPECT_EQ(result_matrix(), expected(Rows{{"1"}, {"2"}}));
  EXPECT_TRUE(g_ram[ram::matrix_element(ram::kMatrixA, 1, 2) + 7] & ram::kTagGraphRead) << "source changed";
}

// One failing call: a and b go to [A] and [B], operation is run on them and must end in error. An
// operation with one operand still needs some b, because operands() always stores both.
struct ErrorCase {
  const char* what;
  Rows a;
  Rows b;
  void (*operation)();
  int error;
};

// Sums need both dimensions equal; products need the columns of a to equal the rows of b, so a
// square needs a square matrix. The overflows both reach an exponent of 100: 1e99 * 10 = 1e100 and
// 9e99 + 9e99 = 1.8e100.
const ErrorCase kErrorCases[] = {
    {"sum, other column count", {{"1", "2"}, {"3", "4"}}, {{"1", "2", "3"}, {"4", "5", "6"}}, matrix_add, err::kDimMismatch},
    {"difference, other row count", {{"1", "2"}, {"3", "4"}}, {{"1", "2"}}, matrix_subtract, err::kDimMismatch},
    {"product, columns against rows", {{"1", "2"}, {"3", "4"}}, {{"1", "2"}}, matrix_multiply, err::kDimMismatch},
    {"square of 2x3", {{"1", "2", "3"}, {"4", "5", "6"}}, {{"0"}}, matrix_square, err::kDimMismatch},
    {"product overflows", {{"1e99"}}, {{"10"}}, matrix_multiply, err::kOverflow},
    {"sum overflows", {{"9e99"}}, {{"9e99"}}, matrix_add, err::kOverflow},
};

TEST_F(MatrixArithmetic, ErrorsLeaveTheMatricesAsTheyWere) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    operands(c.a, c.b);
    // Taken after the operands are stored. The span runs from [A] to the end of [C]'s record, so a
    // stray write to [C], which is no operand here, shows too.
    const auto matrices = bytes(ram::kMatrixA, ram::kMatrixC + ram::kMatrixRecordSize);
    EXPECT_EQ(error_of(c.operation), c.error);
    EXPECT_EQ(bytes(ram::kMatrixA, ram::kMatrixC + ram::kMatrixRecordSize), matrices);
  }
}

TEST_F(MatrixArithmetic, ANumberWhereAMatrixIsRequiredIsASyntaxError) {
  put_matrix(ram::kMatrixA, {{"1"}});
  refer_to(W1, ram::kMatrixA);
  put_number(W2, "1");
  EXPECT_EQ(error_of(matrix_add), err::kSyntax);
  // Transpose has W1 as its only operand, so the number has to be there to cause the error.
  put_number(W1, "1");
  EXPECT_EQ(error_of(matrix_transpose), err::kSyntax);
  // A number in W1 is right for matrix_scale, so here the one in W2 is the cause.
  put_number(W2, "1");
  EXPECT_EQ(error_of(matrix_scale), err::kSyntax);
}

}  // namespace
}  // namespace mstest
