// The four operations and the square root against the digit-by-digit model, over many
// generated operands: stored reals as loaded, and raw registers with digits 14-16 in use.
#include <gtest/gtest.h>

#include <random>

#include "operand_generator.h"
#include "real_model.h"
#include "real_test_util.h"
#include "support/case_name.h"

namespace {

using namespace realtest;

// Operand pairs tried for one operation with one kind of operand; every instance of the suite runs
// its own loop up to this count.
constexpr int kCases = 40000;

// Compares the text of all ten bytes, so a failure prints both registers whole, and tag, exponent
// and digits must all agree at once.
void expect_reg(int reg, const model::Reg& want, const std::string& what) {
  uint8_t w[10];
  want.to_bytes(w);
  EXPECT_EQ(bytes(g_ram + reg), bytes(w)) << what;
}

// The position of an enumerator goes into the generator seed below, so reordering these changes
// which operands each case gets.
enum class Op { kAdd, kSub, kMul, kMulUnrounded, kDiv, kSqrt };

struct OpCase {
  const char* name;
  Op op;
  bool raw;
};

class ModelTest : public RealTest, public ::testing::WithParamInterface<OpCase> {};

// Runs the same operand bytes through the model and through the real routine on g_ram, then
// compares the error first and the registers after it.
TEST_P(ModelTest, AgreesWithModelByteForByte) {
  const OpCase& c = GetParam();
  // Twice the operation plus the raw flag gives every instance its own fixed seed: div_raw adds 4
  // * 2 + 1 = 9, sqrt_raw 5 * 2 + 1 = 11.
  Operands gen(0x5EED0000u + static_cast<unsigned>(c.op) * 2 + c.raw);
  int mismatches = 0;
  for (int i = 0; i < kCases && mismatches < 5; ++i) {
    uint8_t a[10], b[10];
    int ea = gen.exponent();
    gen.make(a, ea, c.raw);
    // pick(3) is non-zero about two times in three, so most pairs have exponents close together.
    // In a sum, operands far apart would hardly overlap in their digits.
    gen.make(b, gen.pick(3) ? gen.exponent_near(ea) : gen.exponent(), c.raw);
    std::memcpy(g_ram + W1, a, 10);
    std::memcpy(g_ram + W2, b, 10);
    std::memset(g_ram + W3, 0x5A, 10);  // W3 starts with junk the operation must not show
    model::Reg ma = model::Reg::from_bytes(a), mb = model::Reg::from_bytes(b);
    // Read after the fill, so the model's product and quotient start from the same junk in W3 as
    // the real routine.
    model::Reg m3 = model::Reg::from_bytes(g_ram + W3);
    model::Outcome want;
    int got_error = 0;
    switch (c.op) {
      case Op::kAdd:
        want = model::add(ma, mb);
        got_error = error_of([] { real_add(); });
        break;
      case Op::kSub: {
        // a - b is modelled as a + (-b) by flipping the sign bit, 8, in a copy of the tag. The W2
        // expected after real_sub is therefore the one this addition leaves.
        model::Reg nb = mb;
        nb.tag ^= 8;
        want = model::add(ma, nb);
        got_error = error_of([] { real_sub(); });
        break;
      }
      case Op::kMul:
      case Op::kMulUnrounded: {
        bool rounded = c.op == Op::kMul;
        want = model::mul(ma, mb, m3, rounded);
        got_error = error_of([rounded] { rounded ? real_mul() : real_mul_unrounded(); });
        break;
      }
      case Op::kDiv:
        want = model::div(ma, mb, m3);
        got_error = error_of([] { real_div(); });
        break;
      // The root takes W1 alone; W2 is loaded all the same, but is not compared afterwards.
      case Op::kSqrt:
        want = model::sqrt(ma);
        got_error = error_of([] { real_sqrt(); });
        break;
    }
    std::string what = std::string(c.name) + " W1=" + bytes(a) + " W2=" + bytes(b);
    // An empty error in the model stands for success, which error_of reports as 0.
    int want_error = want.error.value_or(0);
    EXPECT_EQ(got_error, want_error) << what;
    // When the two sides disagree on the error, their registers are not comparable, so the pair
    // counts as one mismatch and is dropped.
    if (got_error != want_error) {
      ++mismatches;
      continue;
    }
    if (want_error != 0) continue;  // registers after an error are not part of the result
    int before = ::testing::Test::HasFailure();
    expect_reg(W1, want.w1, what + " (W1)");
    if (c.op == Op::kAdd || c.op == Op::kSub) expect_reg(W2, want.w2, what + " (W2)");
    // Checked against the operand as loaded, not against the model's W2: these operations may not
    // change even a single digit of it.
    if (c.op == Op::kMul || c.op == Op::kMulUnrounded || c.op == Op::kDiv) {
      EXPECT_EQ(bytes(g_ram + W2), bytes(b)) << what << " (W2 must stay intact)";
    }
    // With a zero factor the contents of W3 are left open; W1 and W2 are still compared.
    if ((c.op == Op::kMul || c.op == Op::kMulUnrounded) && !ma.zero() && !mb.zero())
      expect_reg(W3, want.w3, what + " (W3 accumulator)");
    // Unlike the product, a zero dividend gets no exemption here: W3 must match whenever the
    // division ends without an error.
    if (c.op == Op::kDiv) expect_reg(W3, want.w3, what + " (W3 quotient digits)");
    if (::testing::Test::HasFailure() && !before) ++mismatches;
  }
}

// Each operation appears twice, with loaded and with raw operands. The switch in the test has no
// default, so a new Op needs a branch there as well as its entries here.
INSTANTIATE_TEST_SUITE_P(
    Operations, ModelTest,
    ::testing::Values(OpCase{"add", Op::kAdd, false}, OpCase{"add_raw", Op::kAdd, true},
                      OpCase{"sub", Op::kSub, false}, OpCase{"sub_raw", Op::kSub, true},
                      OpCase{"mul", Op::kMul, false}, OpCase{"mul_raw", Op::kMul, true},
                      OpCase{"mul_unrounded", Op::kMulUnrounded, false},
                      OpCase{"mul_unrounded_raw", Op::kMulUnrounded, true},
                      OpCase{"div", Op::kDiv, false}, OpCase{"div_raw", Op::kDiv, true},
                      OpCase{"sqrt", Op::kSqrt, false}, OpCase{"sqrt_raw", Op::kSqrt, true}),
    vexa::test::kCaseName);

// Operands the generator seldom or never makes, against the model: exponent sums at the top of
// the byte range, rounding carries at exponent 0xFF, a divisor of exactly 1, an unnormalised
// multiplicand (mantissa byte 1 = 01).
class EdgeOperands : public RealTest {};

// Builds each operand as a model register and writes it out to g_ram, so both sides start from the
// same digits, exponent and tag.
TEST_F(EdgeOperands, AgreeWithTheModel) {
  struct Case {
    Op op;
    int exp1;
    const char* digits1;  // 16 digits
    int exp2;
    const char* digits2;
    // 8 sets the sign bit, making the operand negative; 0 leaves it positive.
    int tag1, tag2;
  };
  // Exponent bytes are offset by 0x80. A product has 0xC0 + 0xC0 - 0x80 = 0x100, and 4 x 3 = 12
  // adds one more for its carry. A quotient has 0xC0 - 0x40 + 0x80 = 0x100, and 1 / 2 = 0.5 loses
  // one in the shift, giving 0xFF.
  const Case cases[] = {
      {Op::kMul, 0xC0, "2000000000000000", 0xC0, "3000000000000000", 0, 0},  // exponent byte 0x100
      {Op::kMul, 0xC0, "2000000000000000", 0xBF, "3000000000000000", 8, 0},  // 0xFF
      {Op::kMul, 0xC0, "4000000000000000", 0xBF, "3000000000000000", 0, 8},  // 0xFF, then a carry
      {Op::kMul, 0xFF, "9999999999999950", 0x80, "1000000000000000", 0, 0},  // rounds up past 0xFF
      {Op::kMul, 0xFE, "9999999999999950", 0x80, "1000000000000000", 0, 0},  // rounds up to 0xFF
      {Op::kMul, 0x80, "0100000000000000", 0x80, "2000000000000000", 0, 0},  // unnormalised
      {Op::kMul, 0x80, "2000000000000000", 0x80, "0100000000000000", 0, 8},
      {Op::kMul, 0x40, "1000000000000000", 0x40, "1000000000000000", 0, 0},  // exponent byte 0x00
      {Op::kMul, 0x40, "1000000000000000", 0x3F, "1000000000000000", 0, 0},  // below 0x00
      {Op::kDiv, 0x80, "3141592653589793", 0x80, "1000000000000000", 0, 0},  // divisor 1
      {Op::kDiv, 0x85, "1000000000000000", 0x80, "1000000000000000", 8, 0},
      {Op::kDiv, 0xFF, "9999999999999950", 0x80, "1000000000000000", 0, 0},  // rounds up past 0xFF
      {Op::kDiv, 0xC0, "1000000000000000", 0x40, "1000000000000000", 0, 0},  // exponent byte 0x100
      {Op::kDiv, 0xC0, "1000000000000000", 0x40, "2000000000000000", 0, 0},  // 0xFF after the shift
      {Op::kDiv, 0x40, "1000000000000000", 0xC0, "2000000000000000", 0, 0},  // below 0x00
      {Op::kAdd, 0xFF, "9999999999999000", 0xF2, "5000000000000000", 0, 0},  // rounds up past 0xFF
      {Op::kAdd, 0xFF, "9999999999999000", 0xF2, "4000000000000000", 8, 8},
      {Op::kAdd, 0xFF, "9000000000000000", 0xFF, "1000000000000000", 0, 0},  // carries past 0xFF
  };
  for (const Case& c : cases) {
    model::Reg a, b;
    a.exp = c.exp1;
    b.exp = c.exp2;
    // The model numbers its digits from 1, the string from 0.
    for (int i = 1; i <= 16; ++i) {
      a.d[i] = c.digits1[i - 1] - '0';
      b.d[i] = c.digits2[i - 1] - '0';
    }
    a.tag = c.tag1;
    b.tag = c.tag2;
    a.to_bytes(g_ram + W1);
    b.to_bytes(g_ram + W2);
    std::memset(g_ram + W3, 0x5A, 10);
    // Taken before the operation runs, since the operation may overwrite W3.
    const model::Reg m3 = model::Reg::from_bytes(g_ram + W3);
    model::Outcome want;
    int got_error = 0;
    switch (c.op) {
      case Op::kMul:
        want = model::mul(a, b, m3);
        got_error = error_of([] { real_mul(); });
        break;
      case Op::kDiv:
        want = model::div(a, b, m3);
        got_error = error_of([] { real_div(); });
        break;
      // Serves the kAdd rows, the only others in the table; a row with any other Op would run as
      // an addition unless it gets its own branch.
      default:
        want = model::add(a, b);
        got_error = error_of([] { real_add(); });
        break;
    }
    // Exponents print in decimal, so 0xC0 shows as E192; the tags are not printed.
    const std::string what = std::string(c.digits1) + " E" + std::to_string(c.exp1) + " and " +
                             c.digits2 + " E" + std::to_string(c.exp2);
    EXPECT_EQ(got_error, want.error.value_or(0)) << what;
    if (want.error) continue;
    expect_reg(W1, want.w1, what + " (W1)");
    expect_reg(W2, want.w2, what + " (W2)");
    // No zero check is needed as in the generated test, because no operand in the table is zero.
    if (c.op != Op::kAdd) expect_reg(W3, want.w3, what + " (W3)");
  }
}

}  // namespace
