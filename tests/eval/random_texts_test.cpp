// Random token texts, as an imported program or a damaged memory file could hold them, in the
// entry line and in Y1: every one completes or raises a calculator error, the stacks stay
// within their limits, and the program memory is never touched. Run it under the sanitizers.
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "core/memory/error_state.h"
#include "eval_test_util.h"

namespace evaltest {
namespace {

// Mostly tokens of expressions, so that texts get deep into the machine; now and then any byte.
uint8_t random_token(std::mt19937& rng) {
  static const std::vector<uint8_t> kCommon = tokens(
      "0123456789.#~+-*/^(),=<>\":@AXY{->}{<>}{sqrt}{sin}{ln}{^2}{^-1}{!}{Round(}{NDeriv(}{Ans}{Rand}"
      "{Xmin}{Xres}{Arow}[A][B]{x}({pi}{Y1}{Y2}{DimX}{Sumx}{Fix}{Deg}{All-On}{R>P(}{'}{det}");
  std::uniform_int_distribution<int> pick(0, 9);
  if (pick(rng) == 0) return static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
  return kCommon[std::uniform_int_distribution<size_t>(0, kCommon.size() - 1)(rng)];
}

std::vector<uint8_t> random_text(std::mt19937& rng, int max_length) {
  std::vector<uint8_t> t(std::uniform_int_distribution<int>(0, max_length)(rng));
  for (uint8_t& b : t) b = random_token(rng);
  return t;
}

void put_y1(const std::vector<uint8_t>& t) {
  if (!t.empty()) std::memcpy(g_ram + ram::kFunctionArea, t.data(), t.size());
  for (int f = 1; f <= ram::kFunctionCount; ++f) {
    set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(ram::kFunctionArea + t.size()));
  }
}

TEST_F(EvalTest, RandomTextsCompleteOrRaiseCalculatorErrors) {
  const std::set<int> kCodes = {err::kOverflow,      err::kDivideByZero,   err::kNegativeRoot,
                                err::kDomain,        err::kDimMismatch,    err::kSyntax,
                                err::kStackOverflow, err::kOutOfRange,     err::kMemoryFull,
                                err::kBreak,         err::kNestingTooDeep, err::kInvalidValue,
                                err::kNotAllowed,    err::kStatData,       err::kNoValue};
  std::vector<uint8_t> programs(g_ram + ram::kProgramNames, g_ram + ram::kProgramAreaEnd);
  std::mt19937 rng(20261218);
  for (int i = 0; i < 20000; ++i) {
    put_y1(random_text(rng, 24));
    std::vector<uint8_t> entry = random_text(rng, 40);
    int end = put_entry(entry);
    int code = with_error_trap(
        [&] {
          evaluate_text(ram::kEntryLine, end);
          return 0;
        },
        [](uint8_t c) { return int{c}; });
    ASSERT_TRUE(code == 0 || kCodes.count(code)) << "text " << i << " raised " << code;
    ASSERT_LE(g_ram[ram::kEvalValueCount], ram::kEvalMaxValues);
    ASSERT_LE(g_ram[ram::kEvalOperatorCount], ram::kEvalMaxOperators);
    ASSERT_EQ(g_ram[ram::kProgramNesting], 0) << i;
    ASSERT_EQ(g_ram[ram::kNDerivNesting], 0) << i;
    ASSERT_EQ(ram_word(ram::kErrorTrapPos), 0) << i;
    if (code == 0) {
      EXPECT_EQ(g_ram[ram::kEvalValueCount], 0) << "values left after text " << i;
      EXPECT_EQ(g_ram[ram::kEvalOperatorCount], 0) << "operators left after text " << i;
    }
    ASSERT_TRUE(std::equal(programs.begin(), programs.end(), g_ram + ram::kProgramNames)) << i;
  }
}

}  // namespace
}  // namespace evaltest
