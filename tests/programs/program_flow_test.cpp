// Program flow in process, over texts evaluated as a home entry: IS>( and DS<( step every kind of
// variable they take, each stored by its own rules, and Lbl and Goto take every identifier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../eval/eval_test_util.h"
#include "../graph/graph_fixture.h"
#include "core/access/core_entry.h"
#include "core/graph/redraw.h"
#include "core/programs/program_text.h"

namespace {

using namespace vexa;
using evaltest::text_of;
using graphtest::var;
using Tokens = std::vector<uint8_t>;

class ProgramFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_memory();
    install_core_modules();
    programs::forget_labels();
  }
  void TearDown() override { programs::forget_labels(); }

  static int run(const Tokens& t) {
    int end = evaltest::put_entry(t);
    return graphtest::error_of([&] { evaluate_text(ram::kEntryLine, end); });
  }
  // `command`(variable, 100): the variable steps, no skip.
  static int step(uint8_t command, uint8_t variable) {
    return run({command, variable, tok::kComma, tok::kDigit0 + 1, tok::kDigit0, tok::kDigit0,
                tok::kCloseParen});
  }
};

TEST_F(ProgramFlow, IncrementAndDecrementStepEveryKindOfVariable) {
  struct Case {
    uint8_t variable;
    const char* before;
    const char* up;    // after IS>(
    const char* down;  // after DS<( from the same value
  };
  const Case cases[] = {
      {tok::kA, "5", "6", "4"},     {tok::kTheta, "-.5", ".5", "-1.5"},
      {tok::kY, "2", "3", "1"},     {tok::kXmax, "10", "11", "9"},
      {tok::kTmin, "0", "1", "-1"}, {tok::kXres, "2", "3", "1"},
  };
  for (const Case& c : cases) {
    for (uint8_t command : {tok::kIsGreater, tok::kDsLess}) {
      SetUp();
      graphtest::set_real(var(c.variable), c.before);
      const int off = var(c.variable);
      uint8_t image[sizeof g_ram];
      std::memcpy(image, g_ram, sizeof g_ram);
      ASSERT_EQ(step(command, c.variable), 0) << int{c.variable};
      EXPECT_EQ(text_of(off), command == tok::kIsGreater ? c.up : c.down)
          << int{c.variable} << " " << int{command};
      // The letters and the range variables around it keep their values.
      for (int other = var(tok::kA); other < var(tok::kA) + 27 * ram::kRealSize;
           other += ram::kRealSize) {
        if (other == off) continue;
        EXPECT_EQ(std::memcmp(g_ram + other, image + other, ram::kRealSize), 0) << int{c.variable};
      }
      for (uint8_t r = tok::kTmin; r <= tok::kXres; ++r) {
        if (var(r) == off) continue;
        EXPECT_EQ(std::memcmp(g_ram + var(r), image + var(r), ram::kRealSize), 0)
            << int{c.variable};
      }
    }
  }
}

// The bound may be a variable or an expression, not only a number: IS>(A,bound) with A = 5
// steps A to 6 and skips the next statement (1->C) only when 6 is above the bound.
TEST_F(ProgramFlow, TheBoundIsAnyValue) {
  struct Case {
    Tokens bound;
    const char* b;  // B's value
    bool skips;
  };
  const Case cases[] = {
      {{tok::kB}, "5", true},
      {{tok::kB}, "7", false},
      {{tok::kB, tok::kPlus, tok::kDigit0 + 1}, "4", true},
      {{tok::kOpenParen, tok::kB, tok::kCloseParen, tok::kTimes, tok::kDigit0 + 2}, "3", false},
  };
  for (const Case& c : cases) {
    SetUp();
    graphtest::set_real(var(tok::kA), "5");
    graphtest::set_real(var(tok::kB), c.b);
    Tokens t = {tok::kIsGreater, tok::kA, tok::kComma};
    t.insert(t.end(), c.bound.begin(), c.bound.end());
    for (uint8_t k :
         {tok::kCloseParen, tok::kLineBreak, uint8_t{tok::kDigit0 + 1}, tok::kSto, tok::kC})
      t.push_back(k);
    ASSERT_EQ(run(t), 0) << c.b;
    EXPECT_EQ(text_of(var(tok::kA)), "6") << c.b;
    EXPECT_EQ(text_of(var(tok::kC)), c.skips ? "0" : "1") << c.b;
  }
}

// A function may not store into Y, and stepping Y is a store.
TEST_F(ProgramFlow, SteppingYInsideAFunctionIsRefused) {
  for (uint8_t command : {tok::kIsGreater, tok::kDsLess}) {
    SetUp();
    Tokens y1 = {command,          tok::kY,         tok::kComma, tok::kDigit0 + 5,
                 tok::kCloseParen, tok::kLineBreak, tok::kX};
    int at = ram::kFunctionArea;
    for (int f = 0; f < ram::kFunctionCount; ++f) {
      set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(at));
      if (f == 0) {
        std::memcpy(g_ram + at, y1.data(), y1.size());
        at += static_cast<int>(y1.size());
      }
    }
    set_ram_word(ram::kFunctionEndWord, static_cast<uint16_t>(at));
    graphtest::select_functions({0});
    EXPECT_EQ(graphtest::error_of([] { graph_redraw(); }), err::kNotAllowed) << int{command};
  }
}

TEST_F(ProgramFlow, GotoFindsALabelOfEveryKindOfIdentifier) {
  // 1->A : Goto id : 2->A : Lbl id : A+10->A  leaves A = 11.
  for (uint8_t id : {uint8_t{tok::kDigit0}, uint8_t{tok::kDigit0 + 9}, uint8_t{tok::kA},
                     uint8_t{tok::kA + 25}, uint8_t{tok::kTheta}}) {
    SetUp();
    const uint8_t one = tok::kDigit0 + 1, two = tok::kDigit0 + 2, br = tok::kLineBreak;
    Tokens t = {one,     tok::kSto,  tok::kA, br,           tok::kGoto, id,     br,
                two,     tok::kSto,  tok::kA, br,           tok::kLbl,  id,     br,
                tok::kA, tok::kPlus, one,     tok::kDigit0, tok::kSto,  tok::kA};
    ASSERT_EQ(run(t), 0) << int{id};
    EXPECT_EQ(text_of(var(tok::kA)), "11") << int{id};
  }
}

}  // namespace
