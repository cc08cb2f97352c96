// The four operations and the square root against the digit-by-digit model, over many
// generated operands: stored reals as loaded, and raw registers with digits 14-16 in use.
#include <gtest/gtest.h>

#include <random>

#include "real_model.h"
#include "real_test_util.h"
#include "support/case_name.h"

namespace {

using namespace realtest;

constexpr int kCases = 40000;

// Operand generator. Digits favour 0 and 9 so that carries, borrows and rounding run through
// long chains; exponents cluster so that alignment shifts of 0-15 digits all occur, with
// some at the ends of the byte range for overflow and underflow.
class Operands {
 public:
  explicit Operands(uint64_t seed) : rng_(seed) {}

  int digit() {
    switch (pick(10)) {
      case 0: case 1: case 2: return 9;
      case 3: case 4: case 5: return 0;
      default: return pick(10);
    }
  }
  int pick(int n) { return static_cast<int>(rng_() % n); }

  // A register: loaded stored real (digits 14-16 zero) or raw (all 16 digits used).
  void make(uint8_t* r, int exponent, bool raw) {
    model::Reg m;
    m.exp = exponent;
    int used = raw ? 16 : 13;
    for (int i = 1; i <= used; ++i) m.d[i] = digit();
    if (m.d[1] == 0) m.d[1] = 1 + pick(9);
    if (pick(40) == 0) m = model::Reg{};  // zero now and then
    m.tag = pick(2) ? 8 : 0;
    if (m.zero()) m.tag = 0;
    m.to_bytes(r);
  }

  int exponent_near(int base) {
    int e = base + pick(33) - 16;
    return std::clamp(e, 0, 0xFF);
  }
  int exponent() {
    switch (pick(8)) {
      case 0: return pick(0x28);          // tiny
      case 1: return 0xFF - pick(0x28);   // huge
      default: return 0x50 + pick(0x60);  // everyday
    }
  }

 private:
  std::mt19937_64 rng_;
};

std::string bytes(const uint8_t* r) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02X|%02X %02X %02X %02X %02X %02X %02X|%02X|%02X", r[0], r[1], r[2], r[3], r[4],
                r[5], r[6], r[7], r[8], r[9]);
  return buf;
}

void expect_reg(int reg, const model::Reg& want, const std::string& what) {
  uint8_t w[10];
  want.to_bytes(w);
  EXPECT_EQ(bytes(g_ram + reg), bytes(w)) << what;
}

enum class Op { kAdd, kSub, kMul, kMulUnrounded, kDiv, kSqrt };

struct OpCase {
  const char* name;
  Op op;
  bool raw;
};

class ModelTest : public RealTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(ModelTest, AgreesWithModelByteForByte) {
  const OpCase& c = GetParam();
  Operands gen(0x5EED0000u + static_cast<unsigned>(c.op) * 2 + c.raw);
  int mismatches = 0;
  for (int i = 0; i < kCases && mismatches < 5; ++i) {
    uint8_t a[10], b[10];
    int ea = gen.exponent();
    gen.make(a, ea, c.raw);
    gen.make(b, gen.pick(3) ? gen.exponent_near(ea) : gen.exponent(), c.raw);
    std::memcpy(g_ram + W1, a, 10);
    std::memcpy(g_ram + W2, b, 10);
    std::memset(g_ram + W3, 0x5A, 10);  // W3 starts with junk the operation must not show
    model::Reg ma = model::Reg::from_bytes(a), mb = model::Reg::from_bytes(b);
    model::Reg m3 = model::Reg::from_bytes(g_ram + W3);
    model::Outcome want;
    int got_error = 0;
    switch (c.op) {
      case Op::kAdd:
        want = model::add(ma, mb);
        got_error = error_of([] { real_add(); });
        break;
      case Op::kSub: {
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
        want = model::div(ma, mb);
        got_error = error_of([] { real_div(); });
        break;
      case Op::kSqrt:
        want = model::sqrt(ma);
        got_error = error_of([] { real_sqrt(); });
        break;
    }
    std::string what = std::string(c.name) + " W1=" + bytes(a) + " W2=" + bytes(b);
    int want_error = want.error.value_or(0);
    EXPECT_EQ(got_error, want_error) << what;
    if (got_error != want_error) {
      ++mismatches;
      continue;
    }
    if (want_error != 0) continue;  // registers after an error are not part of the result
    int before = ::testing::Test::HasFailure();
    expect_reg(W1, want.w1, what + " (W1)");
    if (c.op == Op::kAdd || c.op == Op::kSub) expect_reg(W2, want.w2, what + " (W2)");
    if (c.op == Op::kMul || c.op == Op::kMulUnrounded || c.op == Op::kDiv) {
      EXPECT_EQ(bytes(g_ram + W2), bytes(b)) << what << " (W2 must stay intact)";
    }
    if ((c.op == Op::kMul || c.op == Op::kMulUnrounded) && !ma.zero() && !mb.zero())
      expect_reg(W3, want.w3, what + " (W3 accumulator)");
    if (::testing::Test::HasFailure() && !before) ++mismatches;
  }
}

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

}  // namespace
