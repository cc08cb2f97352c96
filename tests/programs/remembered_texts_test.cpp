// What the evaluator remembers of the texts it runs (number literals, simple statements,
// labels) changes nothing: a program run with it leaves every byte of the memory image, the
// error and the count of tick checks as the general path leaves them. Random programs of
// labels, Goto, If, IS>(, DS<(, stores and literals of every form run from the same image both
// ways, with the tick check called at random intervals; and programs edited in place after a
// run filled what is remembered run as the edited text says.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/access/core_entry.h"
#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/base/tokens.h"
#include "core/eval/evaluator.h"
#include "core/eval/shortcuts.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

namespace {

using namespace vexa;
using Tokens = std::vector<uint8_t>;
using Image = std::vector<uint8_t>;

// ---- Token texts from a readable form ----
// Digits, '.', 'E' (EE), '~' (negation), + - * / = < >, 'A'-'D', 'K', 'Y', '@' (theta), '>' after
// '-' (STO), ':' (line break), '[' (<=), ']' (>=), '#' (not equal); "L" "G" "I" "S" "R" start Lbl,
// Goto, If, IS>( and DS<(; "P" is Disp, "N" Ans, "X" {x}(, "^" the power,
// "Q" ^2, "!" the factorial, "V" ^-1, "(" ")" "," themselves.
Tokens text(const std::string& s) {
  Tokens t;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      t.push_back(static_cast<uint8_t>(tok::kDigit0 + (c - '0')));
    } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '>') {
      t.push_back(tok::kSto);
      ++i;
    } else if (c >= 'A' && c <= 'D') {
      t.push_back(static_cast<uint8_t>(tok::kA + (c - 'A')));
    } else {
      static const std::string kChars = ".E~+-*/=<>KY@:[]#LGISRPNX(),^Q!V";
      static const uint8_t kCodes[] = {
          tok::kPoint,     tok::kEE,        tok::kNegate,     tok::kPlus,
          tok::kMinus,     tok::kTimes,     tok::kDivide,     tok::kEqual,
          tok::kLess,      tok::kGreater,   tok::kK,          tok::kY,
          tok::kTheta,     tok::kLineBreak, tok::kLessEqual,  tok::kGreaterEqual,
          tok::kNotEqual,  tok::kLbl,       tok::kGoto,       tok::kIf,
          tok::kIsGreater, tok::kDsLess,    tok::kDisp,       tok::kAns,
          tok::kListX,     tok::kOpenParen, tok::kCloseParen, tok::kComma,
          tok::kPower,     tok::kSquared,   tok::kFactorial,  tok::kInverse};
      const size_t k = kChars.find(c);
      if (k == std::string::npos) {
        ADD_FAILURE() << "no token for " << c;
      } else {
        t.push_back(kCodes[k]);
      }
    }
  }
  return t;
}

// ---- The tick check: called at intervals from a seeded sequence; a break after a budget ----

std::mt19937 g_intervals;
long g_counted = 0, g_batch = 1, g_budget = 0;

void tick_check() {
  g_counted += g_batch;
  if (g_counted >= g_budget) set_flag(flags::kBreak);
  g_batch = std::uniform_int_distribution<long>(1, 40)(g_intervals);
  defer_tick_checks(g_batch);
}

struct Outcome {
  Image image;
  int error = 0;
  long checks = 0;
};

// Program 1 := `body` (the other slots empty after it), the entry "Prgm1", on the running
// program's screen.
void install_program(const Tokens& body) {
  std::memcpy(ram_ptr(ram::kProgramArea), body.data(), body.size());
  for (int s = 2; s <= ram::kProgramSlots; ++s)
    set_ram_word(ram::program_offset_word(s),
                 static_cast<uint16_t>(ram::kProgramArea + body.size()));
  set_ram_word(ram::program_offset_word(1), ram::kProgramArea);
  set_ram_byte(ram::kContext, ctx::kProgramInput);
  set_ram_byte(ram::kEntryLine, tok::kPrgm);
  set_ram_byte(ram::kEntryLine + 1, tok::kDigit1);
}

// Y1 := `body`, the other functions empty after it.
void install_y1(const Tokens& body) {
  std::memcpy(ram_ptr(ram::kFunctionArea), body.data(), body.size());
  for (int f = 1; f <= ram::kFunctionCount; ++f)
    set_ram_word(ram::function_offset_word(f),
                 static_cast<uint16_t>(ram::kFunctionArea + body.size()));
}

// Runs the entry line up to `end` with the hooks set: its image, error and tick checks. Then
// the hooks and what is remembered are back as the other tests expect them.
Outcome outcome_of_entry(int end) {
  Outcome r;
  r.error = with_error_trap(
      [end] {
        evaluate_text(ram::kEntryLine, end);
        return 0;
      },
      [](uint8_t code) { return int{code}; });
  r.checks = g_counted + g_batch - tick_checks_left();
  r.image.assign(g_ram, g_ram + kImageSize);
  set_core_hooks(CoreHooks{});
  eval::set_shortcuts(true);
  return r;
}

// Runs "Prgm1" from `start`, with or without what is remembered.
Outcome run_from(const Image& start, bool shortcuts, unsigned seed, long budget) {
  std::memcpy(g_ram, start.data(), start.size());
  eval::set_shortcuts(shortcuts);
  g_intervals.seed(seed);
  g_counted = 0;
  g_batch = 1;
  g_budget = budget;
  CoreHooks hooks;
  hooks.tick_check = tick_check;
  set_core_hooks(hooks);
  return outcome_of_entry(ram::kEntryLine + 2);
}

std::string hex(const Tokens& t) {
  std::string s;
  static const char kDigits[] = "0123456789ABCDEF";
  for (uint8_t b : t) s += std::string{kDigits[b >> 4], kDigits[b & 15], ' '};
  return s;
}

int first_difference(const Image& a, const Image& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return static_cast<int>(i);
  return -1;
}

// The run with what is remembered equals the general one: image, error and checks.
void expect_same(const Outcome& remembered, const Outcome& general, const std::string& what) {
  EXPECT_EQ(remembered.error, general.error) << what;
  EXPECT_EQ(remembered.checks, general.checks) << what;
  const int at = first_difference(remembered.image, general.image);
  EXPECT_EQ(at, -1) << what << "\n  first different byte at 0x" << std::hex << at;
}

class RememberedTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    install_core_modules();
    reset_memory();
  }
  void TearDown() override {
    set_core_hooks(CoreHooks{});
    eval::set_shortcuts(true);
    reset_memory();
  }
  Image image() const { return Image(g_ram, g_ram + kImageSize); }
};

// ---- Random programs ----

std::string pick(std::mt19937& rng, const std::vector<std::string>& from) {
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}

std::string literal(std::mt19937& rng) {
  static const std::vector<std::string> kForms = {"0",
                                                  "1",
                                                  "2",
                                                  "7",
                                                  "10",
                                                  "12",
                                                  "999",
                                                  "1000",
                                                  "0.5",
                                                  ".25",
                                                  "1.5",
                                                  "007",
                                                  "3.",
                                                  "1E3",
                                                  "2.5E~2",
                                                  "E2",
                                                  "1E99",
                                                  "9.999999999999E99",
                                                  "1E~99",
                                                  "12345678901234",
                                                  "0.000000000001",
                                                  "123456789012345678",
                                                  "1.E1",
                                                  "1..2",
                                                  "1E",
                                                  "1E~",
                                                  "5E1.5",
                                                  "1~2",
                                                  "99999999999999999999"};
  return pick(rng, kForms);
}

std::string operand(std::mt19937& rng) {
  static const std::vector<std::string> kLetters = {"A", "B", "K", "Y", "@"};
  std::string o =
      std::uniform_int_distribution<int>(0, 1)(rng) ? pick(rng, kLetters) : literal(rng);
  // Now and then a postfix operator or two.
  for (int n = std::uniform_int_distribution<int>(-4, 2)(rng); n > 0; --n)
    o += pick(rng, {"Q", "!", "V"});
  return o;
}

std::string letter(std::mt19937& rng) { return pick(rng, {"A", "B", "K", "Y", "@"}); }
std::string label(std::mt19937& rng) { return pick(rng, {"1", "2", "A"}); }

std::string statement(std::mt19937& rng) {
  static const std::vector<std::string> kOps = {"+", "-", "*", "/", "^"};
  static const std::vector<std::string> kRelations = {"=", "<", ">", "[", "]", "#"};
  static const std::vector<std::string> kNoise = {
      "(", ")", ",", "+", "*", "~", "N", "P", "X1)", ":", "2A", "A(", "->", "->A", "L", "G", "I"};
  const auto both = [&] { return pick(rng, {pick(rng, kOps), pick(rng, kRelations)}); };
  switch (std::uniform_int_distribution<int>(0, 12)(rng)) {
    case 0:
    case 1:
      return operand(rng) + both() + operand(rng) + "->" + letter(rng);
    case 2:
      return operand(rng) + both() + operand(rng);
    case 3:
      return literal(rng) + "->" + letter(rng);
    case 4:
      return "L" + label(rng);
    case 5:
      return "G" + label(rng);
    case 6:
    case 7:
      return "I" + operand(rng) + pick(rng, kRelations) + operand(rng);
    case 8:
      return pick(rng, {"S", "R"}) + letter(rng) + "," + operand(rng);
    case 9:
      return "P" + operand(rng);
    case 10:
      return operand(rng) + both() + operand(rng) + pick(rng, kOps) + operand(rng) + "->" +
             letter(rng);
    case 11: {
      // A letter stepped by itself, towards zero or overflow, and divided into.
      const std::string v = letter(rng);
      return pick(rng, {v + "*1E50->" + v, v + "-1->" + v, v + "*" + v + "->" + v,
                        "1/" + v + "->" + letter(rng)});
    }
    default: {
      std::string s = operand(rng);
      for (int n = std::uniform_int_distribution<int>(0, 3)(rng); n > 0; --n)
        s += pick(rng, kNoise) + operand(rng);
      return s;
    }
  }
}

std::string program(std::mt19937& rng) {
  std::string s = "0->A:0->K:L1";
  for (int n = std::uniform_int_distribution<int>(2, 10)(rng); n > 0; --n) {
    s += ':';
    s += statement(rng);
  }
  s += ":G1";
  if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) s += ":";  // a line break at the end
  return s;
}

TEST_F(RememberedTexts, RandomProgramsLeaveTheSameImageAsTheGeneralPath) {
  std::mt19937 rng(20270104);
  for (int i = 0; i < 4000; ++i) {
    const Tokens body = text(program(rng));
    reset_memory();
    install_program(body);
    const Image start = image();
    const unsigned seed = static_cast<unsigned>(rng());
    const long budget = std::uniform_int_distribution<long>(50, 3000)(rng);
    // The first run fills what is remembered (and meets what an earlier program left at the
    // same places), the second reads it back.
    const Outcome first = run_from(start, true, seed, budget);
    const Outcome again = run_from(start, true, seed, budget);
    const Outcome general = run_from(start, false, seed, budget);
    const std::string what = "program " + std::to_string(i) + ": " + hex(body);
    expect_same(first, general, what + " (first run)");
    expect_same(again, general, what + " (second run)");
    if (HasFailure()) return;
  }
}

// A statement that ran before raises an error once its operands have changed: the same error,
// tick checks and image, wherever the tick checks fall.
TEST_F(RememberedTexts, RememberedStatementsRaiseTheirErrorsWhereTheGeneralPathDoes) {
  const char* const kPrograms[] = {
      "3->A:L1:1/A->B:A-1->A:G1",  // division by zero
      "2->A:L1:A*A->A:G1",         // overflow
      "1->A:L1:A*1E50->A:G1",      // overflow with an exponent literal
      "3->A:L1:IA/A=1:A-1->A:G1",  // division by zero in a condition
      "5->K:L1:RK,1:G1:9/K",       // the division after the count
  };
  for (const char* p : kPrograms) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      reset_memory();
      install_program(text(p));
      const Image start = image();
      const Outcome remembered = run_from(start, true, seed, 1L << 20);
      const Outcome general = run_from(start, false, seed, 1L << 20);
      EXPECT_NE(general.error, 0) << p;
      expect_same(remembered, general, std::string(p) + " seed " + std::to_string(seed));
    }
  }
}

// A simple statement where the stacks are nearly full overflows where the general path does:
// Y1 := A+2 referred to from inside an expression that has filled them.
TEST_F(RememberedTexts, StatementsOnNearlyFullStacksOverflowWhereTheGeneralPathDoes) {
  install_y1(text("A+2"));
  const Image functions = image();
  for (int depth = 0; depth <= 14; ++depth) {
    // (1+(1+ ... (1+Y1: each level an open parenthesis, a pending value and an addition.
    Tokens entry;
    for (int d = 0; d < depth; ++d) {
      for (uint8_t t : text("(1+")) entry.push_back(t);
    }
    entry.push_back(tok::kY1);
    std::memcpy(g_ram, functions.data(), functions.size());
    std::memcpy(ram_ptr(ram::kEntryLine), entry.data(), entry.size());
    const Image start = image();
    const auto run_entry = [&](bool shortcuts) {
      std::memcpy(g_ram, start.data(), start.size());
      eval::set_shortcuts(shortcuts);
      Outcome r;
      r.error = with_error_trap(
          [&] {
            evaluate_text(ram::kEntryLine, ram::kEntryLine + static_cast<int>(entry.size()));
            return 0;
          },
          [](uint8_t code) { return int{code}; });
      r.image.assign(g_ram, g_ram + kImageSize);
      eval::set_shortcuts(true);
      return r;
    };
    run_entry(true);
    const Outcome remembered = run_entry(true), general = run_entry(false);
    expect_same(remembered, general, "depth " + std::to_string(depth));
    if (depth == 14) {
      EXPECT_EQ(general.error, err::kStackOverflow);
    }
  }
}

// A program edited in place after a run filled what is remembered (as the editor, an imported
// program file or a loaded memory leave it): the edited text runs as written.
struct Edit {
  const char* name;
  const char* before;
  const char* after;
};

const Edit kEdits[] = {
    {"ALiteralChanges", "0->A:L1:A+1->A:IA<50:G1", "0->A:L1:A+2->A:IA<50:G1"},
    {"ALiteralGrows", "0->A:L1:A+1->A:IA<50:G1", "0->A:L1:A+10->A:IA<50:G1"},
    {"AnExponentChanges", "0->A:L1:A+1E1->A:IA<500:G1", "0->A:L1:A+1E2->A:IA<500:G1"},
    {"TheOperatorChanges", "0->A:L1:A+3->A:IA<50:G1", "0->A:L1:A*3->A:IA<50:G1"},
    {"TheRelationChanges", "1->A:L1:A+1->A:IA<50:G1", "1->A:L1:A+1->A:IA>50:G1"},
    {"TheTargetChanges", "0->A:L1:A+1->A:IA<50:G1", "0->A:L1:A+1->B:IA<50:G1"},
    {"TheOperandBecomesALetter", "0->A:5->B:L1:A+7->A:IA<50:G1", "0->A:5->B:L1:A+B->A:IA<50:G1"},
    {"ASimpleStatementGrows", "0->A:L1:A+1->A:IA<50:G1", "0->A:L1:A+1*2->A:IA<50:G1"},
    {"AStatementBecomesSimple", "0->A:L1:A+1*2->A:IA<50:G1", "0->A:L1:A+1->A:IA<50:G1"},
    {"TheLastLiteralGrowsAtTheEnd", "0->A:L1:A+1->A:IA<5:G1:A+1", "0->A:L1:A+1->A:IA<5:G1:A+12"},
    {"TextFollowsTheLastStatement", "0->A:L1:A+1->A:IA<5:G1:A+1", "0->A:L1:A+1->A:IA<5:G1:A+1:A*3"},
    {"AnEarlierLabelAppears", "0->A:L2:L1:A+1->A:IA<50:G1", "0->A:L1:L1:A+1->A:IA<50:G1"},
    {"ALabelMoves", "0->A:L1:A+1->A:IA<50:G1:L2", "0->A:L2:A+1->A:IA<50:G1:L1"},
    {"TheCounterBoundChanges", "0->K:L1:SK,20:G1", "0->K:L1:SK,30:G1"},
    {"TheCountDirectionChanges", "40->K:L1:SK,20:G1", "40->K:L1:RK,20:G1"},
    {"ALiteralBecomesMalformed", "0->A:L1:A+1.5->A:IA<50:G1", "0->A:L1:A+1..->A:IA<50:G1"},
    {"TheProgramShrinks", "0->A:L1:A+1->A:IA<50:G1:A+100->B", "0->A:L1:A+1->A"},
};

class EditedPrograms : public RememberedTexts, public ::testing::WithParamInterface<Edit> {};

TEST_P(EditedPrograms, RunAsEditedAfterARunFilledWhatIsRemembered) {
  const Edit& e = GetParam();
  install_program(text(e.before));
  const Image before = image();
  const Outcome first = run_from(before, true, 1, 1L << 20);
  ASSERT_EQ(first.error, 0);
  // The edited text, the other slots after it, over the image the run left.
  std::memcpy(g_ram, first.image.data(), first.image.size());
  const Tokens after = text(e.after);
  std::memset(ram_ptr(ram::kProgramArea), 0, static_cast<size_t>(text(e.before).size()));
  install_program(after);
  const Image edited = image();
  const Outcome remembered = run_from(edited, true, 1, 1L << 20);
  const Outcome general = run_from(edited, false, 1, 1L << 20);
  expect_same(remembered, general, e.name);
}

INSTANTIATE_TEST_SUITE_P(Programs, EditedPrograms, ::testing::ValuesIn(kEdits),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A break on any token of a text read before, inside its literals too, leaves the image as the
// general path leaves it: W1 holds as much of a literal as the number reader had read.
TEST_F(RememberedTexts, ABreakOnAnyTokenLeavesTheImageOfTheGeneralPath) {
  const Tokens entry = text("1234567+7654321*2.5E3-8->A:A+12345->B");
  std::memcpy(ram_ptr(ram::kEntryLine), entry.data(), entry.size());
  const Image start = image();
  const int end = ram::kEntryLine + static_cast<int>(entry.size());
  // The tick check called at every check, the break set on check `at`.
  static long s_break_at = 0, s_checks = 0;
  const auto run = [&](bool shortcuts, long break_at) {
    std::memcpy(g_ram, start.data(), start.size());
    eval::set_shortcuts(shortcuts);
    s_break_at = break_at;
    s_checks = 0;
    CoreHooks hooks;
    hooks.tick_check = [] {
      if (++s_checks == s_break_at) set_flag(flags::kBreak);
    };
    set_core_hooks(hooks);
    Outcome r;
    r.error = with_error_trap(
        [&] {
          evaluate_text(ram::kEntryLine, end);
          return 0;
        },
        [](uint8_t code) { return int{code}; });
    r.checks = s_checks;
    r.image.assign(g_ram, g_ram + kImageSize);
    set_core_hooks(CoreHooks{});
    eval::set_shortcuts(true);
    return r;
  };
  const Outcome whole = run(false, 0);
  ASSERT_EQ(whole.error, 0);
  for (long k = 1; k <= whole.checks; ++k) {
    run(true, 0);  // all remembered
    const Outcome remembered = run(true, k), general = run(false, k);
    EXPECT_EQ(general.error, err::kBreak) << k;
    expect_same(remembered, general, "break on check " + std::to_string(k));
  }
}

// ---- Ticks on every check of a loop, and a break on each of them ----

// A tick check every g_period checks, the first after g_phase; each one marks the LCD (as the
// busy mark does), so that a tick the remembered path ran where the general path never comes
// shows in the image; tick number g_break_on raises the break.
long g_period = 1, g_phase = 1, g_break_on = 0, g_ticks = 0;

void marking_tick_check() {
  g_counted += g_batch;
  ++g_ticks;
  set_ram_byte(ram::kLcd, static_cast<uint8_t>(ram_byte(ram::kLcd) + 1));
  if (g_ticks == g_break_on) set_flag(flags::kBreak);
  g_batch = g_period;
  defer_tick_checks(g_batch);
}

// Runs the entry line up to `end` from `start` ("Prgm1" by default).
Outcome run_with_ticks(const Image& start, bool shortcuts, long period, long phase, long break_on,
                       int end = ram::kEntryLine + 2) {
  std::memcpy(g_ram, start.data(), start.size());
  eval::set_shortcuts(shortcuts);
  g_period = period;
  g_phase = phase;
  g_break_on = break_on;
  g_ticks = 0;
  g_counted = 0;
  CoreHooks hooks;
  hooks.tick_check = marking_tick_check;
  set_core_hooks(hooks);
  g_batch = phase;
  defer_tick_checks(phase);
  return outcome_of_entry(end);
}

// Loops whose remembered statements and literals the ticks fall inside: a condition and a
// counter bound with long literals, chains with literals, a power and postfix operators, a
// literal inside a statement the token machine runs, and statements that fail once a letter
// reaches zero (the ticks after the failing operation must not run).
const char* const kTickedLoops[] = {
    "999995->A:L1:A+1->A:IA<1000000:G1",
    "999995->K:L1:SK,999999:G1",
    "0->B:1->K:L1:B+1/K^2->B:K+1->K:IK[5:G1",
    "0->A:L1:A+2.5E~1*3Q->A:IA<3:G1",
    "0->A:L1:(A+12345)*1->A:IA<40000:G1",
    "3->A:0->B:L1:B+12/A->B:A-1->A:G1",
    "3->A:L1:1234/A->B:A-1->A:G1",
    "3->A:L1:A-1->A:25/A^2!->B:G1",
    "3->A:L1:A-1->A:B+A!*2->B:G1",
};

// With the tick check on every check of the run in turn (every phase of a few periods), and
// a break on every tick: the same image, error and checks as the general path.
TEST_F(RememberedTexts, TicksAndBreaksOnEveryCheckLeaveTheImageOfTheGeneralPath) {
  for (const char* p : kTickedLoops) {
    reset_memory();
    install_program(text(p));
    const Image start = image();
    run_with_ticks(start, true, 1L << 20, 1L << 20, 0);  // remembers the loop's texts
    for (const long period : {1L, 2L, 3L, 5L, 7L, 13L, 32L, 40L}) {
      for (long phase = 1; phase <= period; ++phase) {
        const Outcome whole = run_with_ticks(start, false, period, phase, 0);
        const long ticks = g_ticks;
        for (long tick = 0; tick <= ticks; ++tick) {
          const Outcome remembered = run_with_ticks(start, true, period, phase, tick);
          const Outcome general = run_with_ticks(start, false, period, phase, tick);
          if (tick > 0 && whole.error == 0) {
            EXPECT_EQ(general.error, err::kBreak) << p;
          }
          expect_same(remembered, general,
                      std::string(p) + " ticks every " + std::to_string(period) + " from " +
                          std::to_string(phase) + ", break on tick " + std::to_string(tick));
          if (HasFailure()) return;
        }
      }
    }
  }
}

// A chain whose pushes overflow the nearly full stacks, with the tick check on each of its
// checks: no tick runs ahead of the push that fails. Y1 := A+2*B-1 referred to from inside an
// expression that has filled the stacks.
TEST_F(RememberedTexts, TicksInAChainOnNearlyFullStacksFallWhereTheGeneralPathMakesThem) {
  install_y1(text("A+2*B-1"));
  const Image functions = image();
  bool overflowed = false;
  // Open parentheses first fill the operator stack faster than the value stack, so that the
  // two stacks meet before either is full.
  for (const int opens : {0, 6}) {
    for (int depth = 0; depth <= 14; ++depth) {
      Tokens entry(static_cast<size_t>(opens), tok::kOpenParen);
      for (int d = 0; d < depth; ++d) {
        for (uint8_t t : text("(1+")) entry.push_back(t);
      }
      entry.push_back(tok::kY1);
      std::memcpy(g_ram, functions.data(), functions.size());
      std::memcpy(ram_ptr(ram::kEntryLine), entry.data(), entry.size());
      const Image start = image();
      const int end = ram::kEntryLine + static_cast<int>(entry.size());
      run_with_ticks(start, true, 1L << 20, 1L << 20, 0, end);  // remembers Y1
      for (const long period : {1L, 2L, 3L, 5L, 8L}) {
        for (long phase = 1; phase <= period; ++phase) {
          const Outcome remembered = run_with_ticks(start, true, period, phase, 0, end);
          const Outcome general = run_with_ticks(start, false, period, phase, 0, end);
          overflowed = overflowed || general.error == err::kStackOverflow;
          expect_same(remembered, general,
                      std::to_string(opens) + " opened, depth " + std::to_string(depth) +
                          ", ticks every " + std::to_string(period) + " from " +
                          std::to_string(phase));
        }
      }
    }
  }
  EXPECT_TRUE(overflowed);
}

// A memory loaded over the running one: another program at the same place, other variables.
TEST_F(RememberedTexts, ALoadedMemoryRunsItsOwnProgram) {
  install_program(text("0->A:L1:A+1->A:IA<30:G1"));
  const Outcome first = run_from(image(), true, 3, 1L << 20);
  ASSERT_EQ(first.error, 0);
  reset_memory();
  install_program(text("9->A:L1:A-2->A:IA>1:G1:A*7->B"));
  const Image loaded = image();
  expect_same(run_from(loaded, true, 3, 1L << 20), run_from(loaded, false, 3, 1L << 20), "loaded");
}

}  // namespace
