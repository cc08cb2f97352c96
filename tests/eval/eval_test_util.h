// Helpers for the evaluator tests: token texts from readable strings, evaluation of a text put
// into the entry line, results as display text.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/base/chars.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/command_table.h"
#include "core/eval/evaluator.h"
#include "core/eval/math_errors.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "core/real/format.h"
#include "core/real/real.h"
#include "support/error_text.h"

namespace evaltest {

using namespace vexa;
using vexa::test::error_text;
using vexa::test::error_text_of;

// Token text from a readable form: digits, '.', '#' (EE), '~' (negation), + - * / ^ ( ) , = < >
// '"', ':' (line break), A-Z, '@' (theta) and [A]-[C] stand for their tokens; "{name}" is the token of a
// longer name from the table below; spaces are ignored.
struct NamedToken {
  // Written exactly as it stands between the braces; the comparison is whole and case-sensitive,
  // so "Int" and "IPart" cannot be mistaken for each other.
  const char* name;
  uint8_t code;
};

inline constexpr NamedToken kNames[] = {
    {"->", tok::kSto},        {"<>", tok::kNotEqual},   {"<=", tok::kLessEqual},
    {">=", tok::kGreaterEqual}, {"nCr", tok::kNcr},     {"nPr", tok::kNpr},
    {"IPart", tok::kIPart},   {"Int", tok::kInt},       {"FPart", tok::kFPart},
    {"abs", tok::kAbs},       {"sqrt", tok::kSqrt},     {"cbrt", tok::kCbrt},
    {"ln", tok::kLn},         {"e^", tok::kExp},        {"log", tok::kLog},
    {"10^", tok::kPow10},     {"sin", tok::kSin},       {"cos", tok::kCos},       {"tan", tok::kTan},
    {"arctan", tok::kArctan}, {"tanh", tok::kTanh},     {"(rad)", tok::kRadianMark},
    {"(deg)", tok::kDegreeMark},
    {"det", tok::kDet},       {"?", tok::kQuestion},    {"^-1", tok::kInverse},
    {"^2", tok::kSquared},    {"'", tok::kTranspose},   {"^3", tok::kCubed},
    {"!", tok::kFactorial},   {"Round(", tok::kRound},  {"R>P(", tok::kRtoP},
    {"P>R(", tok::kPtoR},     {"RowSwap(", tok::kRowSwap}, {"NDeriv(", tok::kNDeriv},
    {"Row+(", tok::kRowPlus}, {"*Row(", tok::kTimesRow}, {"*Row+(", tok::kTimesRowPlus},
    {"Ans", tok::kAns},       {"Rand", tok::kRand},     {"Arow", tok::kArow},
    {"Acol", tok::kAcol},     {"Brow", tok::kBrow},     {"Tmin", tok::kTmin},
    {"Tstep", tok::kTstep},   {"Xmin", tok::kXmin},     {"Xmax", tok::kXmax},
    {"Xscl", tok::kXscl},     {"Ymax", tok::kYmax},     {"Xres", tok::kXres},
    {"{x}(", tok::kListX},    {"{y}(", tok::kListY},    {"[A]", tok::kMatA},
    {"[B]", tok::kMatB},      {"Sumx", tok::kSumX},     {"Sumy", tok::kSumY},
    {"n", tok::kStatN},       {"r", tok::kRegR},        {"DimX", tok::kDimX},
    {"pi", tok::kPi},         {"1-Var", tok::kOneVar},  {"ClrStat", tok::kClrStat},
    {"LinReg", tok::kLinReg}, {"xSort", tok::kXSort},   {"ySort", tok::kYSort},
    {"a", tok::kRegA},        {"b", tok::kRegB},
    {"RegEQ", tok::kRegEQ},   {"Rad", tok::kRad},       {"Deg", tok::kDeg},
    {"Sci", tok::kSci},       {"Eng", tok::kEng},       {"Float", tok::kFloat},
    {"Fix", tok::kFix},       {"Function", tok::kFunction}, {"Param", tok::kParam},
    {"Dot", tok::kDot},       {"Connected", tok::kConnected}, {"Polar", tok::kPolar},
    {"Grid On", tok::kGridOn}, {"Disp", tok::kDisp},    {"Y1", tok::kY1},
    {"Y2", tok::kY2},         {"Y4", tok::kY4},         {"X1t", tok::kX1t},
    {"All-On", tok::kAllOn},  {"All-Off", tok::kAllOff}, {"Y2-On", tok::kY2On},
    {"X2t-On", tok::kX2tOn},  {"Y2-Off", tok::kY2Off},  {"Line(", tok::kLine},
    {"Prgm", tok::kPrgm},     {"Box", tok::kBox},       {"Reset", tok::kReset},
    {"Hist", tok::kHist},     {"xyLine", tok::kXyLine}, {"Scatter", tok::kScatter},
    {"PT-On(", tok::kPtOn},   {"DrawF", tok::kDrawF},   {"Shade(", tok::kShade},
    {"ClrDraw", tok::kClrDraw}, {"ClrHome", tok::kClrHome}, {"DispHome", tok::kDispHome},
    {"DispGraph", tok::kDispGraph},
};

// Works from left to right and appends one code per symbol, without checking syntax, so malformed
// expressions can be built on purpose for the error tests. "2{->}A B" gives kDigit2, kSto, kA, kA
// + 1. Text it does not know fails the running test, adds nothing and lets the scan go on.
inline std::vector<uint8_t> tokens(const std::string& text) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ') continue;
    if (c == '{') {
      size_t close = text.find('}', i + 1);
      // "{x}(" and "{y}(" contain braces themselves.
      std::string name = text.substr(i + 1, close - i - 1);
      // The first '}' cuts "{x}(" down to "x", so a '(' right behind it marks the list token. For
      // "{x}(" at position 0, close is 2; the full name is put together again and close moves to
      // 3, so the parenthesis is not read a second time as kOpenParen.
      if ((name == "x" || name == "y") && close + 1 < text.size() && text[close + 1] == '(') {
        name = "{" + name + "}(";
        close += 1;
      }
      bool found = false;
      for (const NamedToken& n : kNames) {
        if (name == n.name) {
          out.push_back(n.code);
          found = true;
        }
      }
      if (!found) ADD_FAILURE() << "unknown token name {" << name << "}";
      // The loop's own increment then steps past the closing character.
      i = close;
      continue;
    }
    // Relies on the matrix tokens having consecutive codes: "[B]" becomes kMatA + 1. The spelling
    // "{[A]}" never gets here, because the brace branch takes it first and finds it in the table.
    if (c == '[' && i + 2 < text.size() && text[i + 2] == ']') {
      out.push_back(static_cast<uint8_t>(tok::kMatA + (text[i + 1] - 'A')));
      i += 2;
      continue;
    }
    if (c >= '0' && c <= '9') out.push_back(static_cast<uint8_t>(tok::kDigit0 + (c - '0')));
    else if (c >= 'A' && c <= 'Z') out.push_back(static_cast<uint8_t>(tok::kA + (c - 'A')));
    else {
      // The string and the code array run in parallel: '~' is at index 2 and so is tok::kNegate. A
      // new character has to go into both at the same position, or every later one changes its
      // meaning.
      static const std::string kSingles = ".#~+-*/^(),=<>\":@";
      static const uint8_t kCodes[] = {tok::kPoint, tok::kEE,    tok::kNegate,    tok::kPlus,
                                       tok::kMinus, tok::kTimes, tok::kDivide,    tok::kPower,
                                       tok::kOpenParen, tok::kCloseParen, tok::kComma, tok::kEqual,
                                       tok::kLess,  tok::kGreater, tok::kQuote,   tok::kLineBreak,
                                       tok::kTheta};
      size_t k = kSingles.find(c);
      if (k == std::string::npos) ADD_FAILURE() << "unknown character " << c;
      else out.push_back(kCodes[k]);
    }
  }
  return out;
}

// Puts the token text into the home entry line.
inline int put_entry(const std::vector<uint8_t>& t) {
  EXPECT_LE(t.size(), static_cast<size_t>(ram::kEntryLineSize));
  // An empty text has nothing to copy, and data() of an empty vector may be null. Bytes behind the
  // text keep what an earlier entry left there; only the returned end, one past the last token,
  // bounds the evaluation.
  if (!t.empty()) std::memcpy(g_ram + ram::kEntryLine, t.data(), t.size());
  return ram::kEntryLine + static_cast<int>(t.size());
}

// Evaluates the text; 0 when it completed, else the error code it raised.
inline int run(const std::string& text) {
  int end = put_entry(tokens(text));
  // Memory is not reset here, so variables, Ans, flags and mode settings carry over from one run
  // to the next within a test, and can be inspected after an error too.
  return with_error_trap(
      [&] {
        evaluate_text(ram::kEntryLine, end);
        return 0;
      },
      [](uint8_t code) { return int{code}; });
}

// The stored real at `off` (or W1) as plain display text (Normal Float, 13 digits), e.g. "-4",
// ".3333333333333", "1E-5".
inline std::string text_of(int off) {
  // The formatter works on W1, so the value has to pass through it. The register is saved whole
  // and put back at the end, which lets a test read several variables without disturbing the
  // result that is waiting there.
  uint8_t saved[ram::kWorkRegSize];
  std::memcpy(saved, g_ram + W1, sizeof saved);
  std::memcpy(g_ram + W1, g_ram + off, ram::kRealSize);
  format_real(numfmt::kMaxWidth, false);
  std::string s;
  for (int i = 0; i < numfmt::kMaxWidth; ++i) {
    // The end-of-string mark is a bit within a character cell, so it is masked off before the
    // comparisons. Skipping blanks makes the result independent of padding and alignment.
    uint8_t c = g_ram[ram::kDisplayText + i] & static_cast<uint8_t>(~ch::kStringEnd);
    if (c == ch::kBlank) continue;
    if (c == ch::kNegative) s += '-';
    else if (c == ch::kPoint) s += '.';
    else if (c == ch::kExponentMark) s += 'E';
    else s += static_cast<char>('0' + c - ch::kDigit0);
  }
  std::memcpy(g_ram + W1, saved, sizeof saved);
  return s;
}

// The value of a completed text, "no value" when it left none, or "error 0xNN".
inline std::string value_of(const std::string& text) {
  int code = run(text);
  if (code != 0) return error_text_of(static_cast<uint8_t>(code)).text;
  if (!flag(flags::kValuePending)) return "no value";
  if (g_ram[W1 + real::kLastByte] & ram::kTagMatrixRef) return "matrix";
  return text_of(W1);
}

// Writes decimal text into a variable's stored real.
inline void set_var(int off, const char* text) { store_decimal_real(off, text); }

// Fresh memory and the evaluator alone for every test, whatever the tests before it in the same
// process installed.
class EvalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_memory();
    eval::remove_commands();
  }
};

}  // namespace evaltest
