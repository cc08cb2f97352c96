// Determinant and inverse: digits from the rounded factorisation, pivot choice, the
// permutation of the result's columns and the errors of singular and non-square matrices.
#include "core/matstat/matrix_ops.h"
#include "matstat_fixture.h"

namespace mstest {
namespace {

using matstat::matrix_det;
using matstat::matrix_inverse;

// One determinant check. `det` is decimal text that `expected` rounds to 13 digits, so a result
// off by one in the last digit fails.
struct DetCase {
  const char* what;
  Rows matrix;
  const char* det;
};

// Expected values keep the rounding of each step instead of the mathematical result. For {{1, 2},
// {3, 4}} the 3 becomes the pivot: 1/3 = 0.3333333333333, times 4 = 1.333333333333, 2 minus that =
// 0.666666666667, times 3 = 2.000000000001, and the row exchange makes it negative. A singular
// matrix is no error here: its determinant is 0.
const DetCase kDetCases[] = {
    {"2x2, rows exchanged, last digit from rounding", {{"1", "2"}, {"3", "4"}}, "-2.000000000001"},
    {"3x3, last digit from rounding", {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}}, "-3.000000000001"},
    {"3x3, exact", {{"2", "0", "1"}, {"1", "3", "2"}, {"1", "1", "2"}}, "6"},
    {"zero first column", {{"0", "1"}, {"0", "2"}}, "0"},
    {"zero last pivot", {{"1", "2"}, {"2", "4"}}, "0"},
    {"one exchange", {{"0", "1"}, {"1", "0"}}, "-1"},
    {"two exchanges", {{"0", "1", "0"}, {"0", "0", "1"}, {"1", "0", "0"}}, "1"},
    {"1x1 is its element", {{"-7.5"}}, "-7.5"},
};

TEST_F(MatStatTest, DeterminantsDigitForDigit) {
  for (const DetCase& c : kDetCases) {
    SCOPED_TRACE(c.what);
    // A fresh image for each case, because `put_matrix` leaves elements outside the new dimensions
    // as they were.
    reset_memory();
    put_matrix(ram::kMatrixA, c.matrix);
    // The copy spans the whole record, dimensions included, and is taken after the matrix is
    // stored, so it catches a factorisation done in the operand itself.
    const auto before = bytes(ram::kMatrixA, ram::kMatrixA + ram::kMatrixRecordSize);
    refer_to(W1, ram::kMatrixA);
    matrix_det();
    // `register_text` appends digits 14 to 16 when one of them is not zero, so equality also
    // proves that the result was rounded to 13 digits.
    EXPECT_EQ(register_text(W1), expected(c.det));
    EXPECT_EQ(bytes(ram::kMatrixA, ram::kMatrixA + ram::kMatrixRecordSize), before) << "source changed";
  }
}

struct InverseCase {
  const char* what;
  Rows matrix;
  Rows inverse;
};

// The {{4, 7}, {2, 6}} case has no rounding: factor 0.5, second pivot 6 - 3.5 = 2.5, so its
// inverse is exact. The first and third cases pin digits that depend on the order of the
// operations; rearranging the arithmetic can change them although the mathematics stays the same.
const InverseCase kInverseCases[] = {
    {"2x2 with an exchange",
     {{"1", "2"}, {"3", "4"}},
     {{"-1.999999999998", "0.9999999999994"}, {"1.499999999999", "-0.4999999999997"}}},
    {"2x2 without an exchange", {{"4", "7"}, {"2", "6"}}, {{"0.6", "-0.7"}, {"-0.2", "0.4"}}},
    {"3x3",
     {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}},
     {{"-0.6666666666633", "-1.333333333336", "1.000000000001"},
      {"-0.6666666666700", "3.666666666668", "-2"},
      {"1.000000000001", "-2", "0.9999999999996"}}},
    // |1| = |-1|: the first row stays the pivot; the second would give ...426 and ...574.
    {"equal pivot magnitudes",
     {{"1", "1"}, {"-1", "6"}},
     {{"0.8571428571429", "-0.1428571428571"}, {"0.1428571428571", "0.1428571428571"}}},
    // Rows exchanged twice: the columns of the result follow the row permutation.
    {"permutation", {{"0", "1", "0"}, {"0", "0", "1"}, {"1", "0", "0"}}, {{"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}}},
    {"1x1", {{"3"}}, {{"0.3333333333333"}}},
};

TEST_F(MatStatTest, InversesDigitForDigit) {
  for (const InverseCase& c : kInverseCases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    put_matrix(ram::kMatrixB, c.matrix);
    const auto before = bytes(ram::kMatrixB, ram::kMatrixB + ram::kMatrixRecordSize);
    refer_to(W1, ram::kMatrixB);
    matrix_inverse();
    // `result_matrix` also checks that W1 now refers to the result area, so an inverse left
    // elsewhere fails even with the right digits.
    EXPECT_EQ(result_matrix(), expected(c.inverse));
    EXPECT_EQ(bytes(ram::kMatrixB, ram::kMatrixB + ram::kMatrixRecordSize), before) << "source changed";
  }
}

TEST_F(MatStatTest, InverseOfAResultInTheResultAreaIsFactoredInPlace) {
  put_matrix(ram::kMatrixA, {{"4", "7"}, {"2", "6"}});
  // The full element area is copied, not just four elements, because the elements of a row are 8
  // bytes apart and rows 48 bytes apart whatever the dimensions.
  std::memcpy(ram_ptr(ram::kResultArea), ram_ptr(ram::kMatrixA + ram::kMatrixElements), ram::kResultAreaSize);
  // The reference is built by hand: `refer_to` reads the dimensions from a matrix record, and the
  // result area starts directly with element (1, 1).
  put_reference(W1, 2, 2, ram::kResultArea);
  matrix_inverse();
  EXPECT_EQ(result_matrix(), expected(Rows{{"0.6", "-0.7"}, {"-0.2", "0.4"}}));
}

struct SingularCase {
  const char* what;
  Rows matrix;
  void (*operation)();
  int error;
};

// The error depends on where the zero turns up. A first column without a pivot gives the dimension
// error, while a zero in the last diagonal place gives the division error: for {{1, 2}, {2, 4}}
// that is 2 - 0.5 x 4 = 0. A 1x1 zero has only that last place.
const SingularCase kSingularCases[] = {
    {"inverse, zero pivot column", {{"0", "0"}, {"0", "1"}}, matrix_inverse, err::kDimMismatch},
    {"inverse, zero last diagonal", {{"1", "2"}, {"2", "4"}}, matrix_inverse, err::kDivideByZero},
    {"inverse of 1x1 zero", {{"0"}}, matrix_inverse, err::kDivideByZero},
    {"inverse of 2x3", {{"1", "2", "3"}, {"4", "5", "6"}}, matrix_inverse, err::kDimMismatch},
    {"det of 3x2", {{"1", "2"}, {"3", "4"}, {"5", "6"}}, matrix_det, err::kDimMismatch},
};

TEST_F(MatStatTest, SingularAndNonSquareMatricesRaiseTheirErrorsAndChangeNoMatrix) {
  for (const SingularCase& c : kSingularCases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    put_matrix(ram::kMatrixC, c.matrix);
    // One range from [A] to the end of [C] covers the operand and whatever lies before it, so a
    // stray write to another matrix is noticed too.
    const auto matrices = bytes(ram::kMatrixA, ram::kMatrixC + ram::kMatrixRecordSize);
    const auto ans = bytes(ram::kAns, ram::kAns + ram::kMatrixRecordSize);
    refer_to(W1, ram::kMatrixC);
    // `error_of` returns 0 when nothing is raised, so an operation that wrongly succeeds fails
    // here as well.
    EXPECT_EQ(error_of(c.operation), c.error);
    EXPECT_EQ(bytes(ram::kMatrixA, ram::kMatrixC + ram::kMatrixRecordSize), matrices);
    EXPECT_EQ(bytes(ram::kAns, ram::kAns + ram::kMatrixRecordSize), ans);
  }
}

TEST_F(MatStatTest, DetAndInverseOfANumberOrAnImpossibleReferenceAreRefused) {
  // A plain number is an argument of the wrong kind, hence the syntax error; the references below
  // are of the right kind but have unusable dimensions or addresses.
  put_number(W1, "2");
  EXPECT_EQ(error_of(matrix_det), err::kSyntax);
  // A row takes 48 bytes, which is six elements of 8 bytes, so a seventh column has no place.
  put_reference(W1, 7, 7, ram::kMatrixA + ram::kMatrixElements);
  EXPECT_EQ(error_of(matrix_inverse), err::kDimMismatch);
  put_reference(W1, 0, 0, ram::kMatrixA + ram::kMatrixElements);
  EXPECT_EQ(error_of(matrix_det), err::kDimMismatch);
  // Elements that would run past the end of the image.
  put_reference(W1, 2, 2, ram::kImageSize - 100);
  EXPECT_EQ(error_of(matrix_det), err::kDimMismatch);
}

}  // namespace
}  // namespace mstest
