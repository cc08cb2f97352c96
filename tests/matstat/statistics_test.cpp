// 1-Var and the regressions: the 15 results digit for digit, the transformations of each
// model, the order of accumulation, frequencies and every error, which leaves the data as it
// was and the working copy as far as it was computed.
#include <utility>

#include "core/matstat/statistics.h"
#include "core/real/logarithm.h"
#include "matstat_fixture.h"

namespace mstest {
namespace {

using matstat::compute_statistics;

// Results in the working copy, in the order of the result variables.
enum Result { kSumX, kSumXSq, kSumXY, kSumY, kSumYSq, kN, kXBar, kSigmaX, kSx, kYBar, kSigmaY, kSy, kB, kA, kR };
constexpr int kResults = 15;
constexpr int work(int r) { return vexa::ram::kStatWorkCopy + 8 * r; }

enum Model { kLinReg = 0, kExpReg = 1, kLnReg = 2, kPwrReg = 3 };

class Statistics : public MatStatTest {
 protected:
  // As the command handler does: model byte and one-variable flag.
  void regression(Model m) {
    set_ram_byte(ram::kStatModel, m);
    clear_flag(flags::kStatOneVar);
  }
  void one_variable() {
    set_ram_byte(ram::kStatModel, 0);
    set_flag(flags::kStatOneVar);
  }
  // The working copy := 7 in every result, to see what a computation wrote.
  void mark_working_copy() {
    for (int r = 0; r < kResults; ++r) store_decimal_real(work(r), "7");
  }
  std::vector<std::string> results() {
    std::vector<std::string> t;
    for (int r = 0; r < kResults; ++r) t.push_back(stored_text(work(r)));
    return t;
  }
  std::vector<std::string> expected_results(std::vector<const char*> values) {
    std::vector<std::string> t;
    for (const char* v : values) t.push_back(expected(v));
    return t;
  }
  std::vector<uint8_t> data_area() { return bytes(ram::stat_point_x(150), ram::kProgramAreaEnd); }
};

TEST_F(Statistics, LinRegOnAnExactLine) {
  data({{"1", "2"}, {"2", "4"}, {"3", "6"}});
  regression(kLinReg);
  compute_statistics();
  // Dx = 3 x 14 - 36 = 6, Dy = 24, Dxy = 12; sigma x = sqrt(0.6666666666667), sigma y =
  // sqrt(2.666666666667); r = 12 / (2.449489742783 x 4.898979485566) = 12 / 12.00000000000.
  EXPECT_EQ(results(), expected_results({"6", "14", "28", "12", "56", "3", "2", "0.8164965809277", "1", "4",
                                         "1.632993161856", "2", "2", "0", "1"}));
}

TEST_F(Statistics, ExpRegOnPowersOfTwoIsExact) {
  data({{"0", "1"}, {"1", "2"}, {"2", "4"}});
  regression(kExpReg);
  compute_statistics();
  const auto r = results();
  EXPECT_EQ(r[kSumX], expected("3"));
  EXPECT_EQ(r[kSumXSq], expected("5"));
  EXPECT_EQ(r[kN], expected("3"));
  EXPECT_EQ(r[kSx], expected("1"));
  EXPECT_EQ(r[kA], expected("1"));
  EXPECT_EQ(r[kB], expected("2"));
  EXPECT_EQ(r[kR], expected("1"));
}

TEST_F(Statistics, PwrRegOnAProportionalLineIsExact) {
  // ln x and ln y are the same values, so Dxy = Dx whatever their digits: b = 1, a = e^0.
  data({{"1", "1"}, {"2", "2"}, {"4", "4"}});
  regression(kPwrReg);
  compute_statistics();
  const auto r = results();
  EXPECT_EQ(r[kB], expected("1"));
  EXPECT_EQ(r[kA], expected("1"));
  EXPECT_EQ(r[kSumX], r[kSumY]);
  EXPECT_EQ(r[kSumXSq], r[kSumXY]);
}

TEST_F(Statistics, LnRegIsLinRegOnTheLogarithmsOfX) {
  const Pairs pairs = {{"1", "3"}, {"2", "1.5"}, {"5", "-2"}, {"10", "0"}};
  data(pairs);
  regression(kLnReg);
  compute_statistics();
  const auto ln_reg = results();
  // The same data with ln x entered as x.
  for (size_t i = 0; i < pairs.size(); ++i) {
    int n = static_cast<int>(i + 1);
    real_load(W1, ram::stat_point_x(n));
    real_ln();
    real_store(ram::stat_point_x(n));
  }
  regression(kLinReg);
  compute_statistics();
  EXPECT_EQ(ln_reg, results());
  EXPECT_NE(ln_reg[kA], expected("0"));
}

TEST_F(Statistics, CorrelationIsLimitedToOneKeepingItsSign) {
  // sqrt 115 = 10.72380529476 squares to 114.9999999999, so Dxy / that is -1.000000000001.
  data({{"1", "-1"}, {"2", "-2"}, {"4", "-4"}, {"8", "-8"}});
  regression(kLinReg);
  compute_statistics();
  const auto r = results();
  EXPECT_EQ(r[kR], expected("-1"));
  EXPECT_EQ(r[kB], expected("-1"));
  EXPECT_EQ(r[kA], expected("0"));
}

TEST_F(Statistics, OnePairStopsAtTheSampleDeviation) {
  data({{"3", "5"}});
  regression(kLinReg);
  mark_working_copy();
  store_decimal_real(ram::stat_result(tok::kSumX), "123");
  EXPECT_EQ(error_of(compute_statistics), err::kStatData);
  auto want = expected_results({"3", "9", "15", "5", "25", "1", "3", "0"});
  for (int r = kSx; r < kResults; ++r) want.push_back(expected("7"));
  EXPECT_EQ(results(), want);
  EXPECT_EQ(stored_text(ram::stat_result(tok::kSumX)), expected("123"))
      << "result variables changed";
}

TEST_F(Statistics, OneVarCountsEachXByItsFrequency) {
  data({{"1", "2"}, {"2", "0"}, {"3", "1"}});
  one_variable();
  mark_working_copy();
  compute_statistics();
  // Sumx = 2 + 3, Sumx^2 = 2 + 9, n = 3; Dx = 33 - 25 = 8: sqrt(8 / 9) and sqrt(8 / 6).
  EXPECT_EQ(results(), expected_results({"5", "11", "0", "0", "0", "3", "1.666666666667", "0.9428090415821",
                                         "1.154700538379", "0", "0", "0", "0", "0", "0"}));
  // A frequency of 0 counts nothing: the same results without that pair.
  const auto with_zero = results();
  data({{"1", "2"}, {"3", "1"}});
  compute_statistics();
  EXPECT_EQ(results(), with_zero);
}

TEST_F(Statistics, PairsAreSummedFromTheFirst) {
  // 10^13 + 1 rounds to 10^13; from the last pair the sum would be 1.
  data({{"1e13", "1"}, {"1", "1"}, {"-1e13", "1"}});
  one_variable();
  compute_statistics();
  const auto r = results();
  EXPECT_EQ(r[kSumX], expected("0"));
  EXPECT_EQ(r[kSumXSq], expected("2e26"));
  EXPECT_EQ(r[kSigmaX], expected("8.164965809277e12"));
  EXPECT_EQ(r[kSx], expected("1e13"));
}

struct ErrorCase {
  const char* what;
  bool one_variable;
  Model model;
  Pairs pairs;
  int error;
};

const ErrorCase kErrorCases[] = {
    {"1-Var, frequency 2.5", true, kLinReg, {{"1", "1"}, {"2", "2.5"}}, err::kStatData},
    {"1-Var, frequency -1", true, kLinReg, {{"1", "1"}, {"2", "-1"}, {"3", "1"}}, err::kStatData},
    {"1-Var, all frequencies 0", true, kLinReg, {{"1", "0"}, {"2", "0"}}, err::kStatData},
    {"1-Var, one counted value", true, kLinReg, {{"4", "1"}, {"5", "0"}}, err::kStatData},
    {"no data", false, kLinReg, {}, err::kStatData},
    {"Dx zero", false, kLinReg, {{"2", "1"}, {"2", "3"}}, err::kDivideByZero},
    {"Dy zero", false, kLnReg, {{"1", "3"}, {"2", "3"}, {"4", "3"}}, err::kDivideByZero},
    {"ExpReg, y = 0", false, kExpReg, {{"1", "1"}, {"2", "0"}}, err::kDomain},
    {"LnReg, x = 0", false, kLnReg, {{"0", "1"}, {"1", "2"}}, err::kDomain},
    {"PwrReg, y negative", false, kPwrReg, {{"1", "1"}, {"2", "-2"}}, err::kDomain},
    {"PwrReg, x negative", false, kPwrReg, {{"-1", "1"}, {"2", "2"}}, err::kDomain},
    {"sum overflows", false, kLinReg, {{"1e60", "1"}, {"2", "2"}}, err::kOverflow},
};

TEST_F(Statistics, ErrorsLeaveTheDataAndTheResultVariablesAsTheyWere) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    data(c.pairs);
    if (c.one_variable) {
      one_variable();
    } else {
      regression(c.model);
    }
    const auto before = data_area();
    const auto variables = bytes(ram::kStatResults, ram::kStatModel + 1);
    EXPECT_EQ(error_of(compute_statistics), c.error);
    EXPECT_EQ(data_area(), before);
    EXPECT_EQ(bytes(ram::kStatResults, ram::kStatModel + 1), variables);
  }
}

struct AcceptedCase {
  const char* what;
  Model model;
  Pairs pairs;
};

// Values the model does not take the logarithm of may be zero or negative.
const AcceptedCase kAcceptedCases[] = {
    {"LinReg", kLinReg, {{"0", "-1"}, {"-1", "0"}, {"2", "1"}}},
    {"ExpReg, x <= 0", kExpReg, {{"-1", "1"}, {"0", "2"}, {"1", "4"}}},
    {"LnReg, y <= 0", kLnReg, {{"1", "-1"}, {"2", "0"}, {"3", "5"}}},
};

TEST_F(Statistics, OnlyTheTransformedValuesMustBePositive) {
  for (const AcceptedCase& c : kAcceptedCases) {
    SCOPED_TRACE(c.what);
    reset_memory();
    data(c.pairs);
    regression(c.model);
    EXPECT_EQ(error_of(compute_statistics), 0);
    EXPECT_EQ(results()[kN], expected("3"));
  }
}

TEST_F(Statistics, DataCountOfTenThousandIsOutOfRange) {
  store_decimal_real(ram::kDimX, "10000");
  one_variable();
  EXPECT_EQ(error_of(compute_statistics), err::kOutOfRange);
}

TEST_F(Statistics, ADataCountBeyondTheAreaReadsOnlyTheAreasPairs) {
  for (int i = 1; i <= 150; ++i) {
    store_decimal_real(ram::stat_point_x(i), "2");
    store_decimal_real(ram::stat_point_y(i), "1");
  }
  store_decimal_real(ram::kDimX, "9999");
  one_variable();
  compute_statistics();
  EXPECT_EQ(results()[kN], expected("150"));
  EXPECT_EQ(results()[kSumX], expected("300"));
}

}  // namespace
}  // namespace mstest
