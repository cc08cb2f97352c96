// Pasted text in the key wait: each token typed as the key that gives it, and what stops a
// paste.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/contexts.h"
#include "core/base/hook.h"
#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "shell/paste.h"
#include "shell/shell_state.h"
#include "shell_fixture.h"
#include "utilities/clipboard_text.h"

using namespace vexa;

namespace {

constexpr uint8_t kShiftBits = 0x38;  // 2nd, ALPHA, ALPHA-lock

class Paste : public ShellFixture {
 protected:
  void begin(const std::string& script) {
    start(script);
    install_clipboard_text();
  }
  // The key codes of the next n key waits.
  std::vector<int> codes(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(core_wait_key());
    return out;
  }
};

}  // namespace

TEST_F(Paste, EachTokenComesAsTheKeyThatGivesIt) {
  struct Case {
    const char* script;
    std::vector<int> codes;
    int highlight;  // key position of the last key
  };
  const Case cases[] = {
      {"{paste 2+3\\n}", {tok::kDigit2, tok::kPlus, tok::kDigit3, key::kEnter}, 49},
      {"{paste sqrt 4}", {tok::kSqrt, tok::kDigit4}, 36},        // 2nd x^2, then 4
      {"{paste 1->A}", {tok::kDigit1, tok::kSto, tok::kA}, 15},  // STO, then ALPHA MATH
      {"{paste ~Ans}", {tok::kNegate, tok::kAns}, 48},           // (-), then 2nd (-)
      {"{paste @\"A B\"Pi}",
       {tok::kTheta, tok::kQuote, tok::kA, tok::kSpace, tok::kB, tok::kQuote, tok::kPi},
       24},                                                                       // 2nd ^ last
      {"{paste \\{x\\}(1)}", {tok::kListX, tok::kDigit1, tok::kCloseParen}, 28},  // 2nd 0
      {"{paste Disp X}", {tok::kDisp, tok::kX}, 11},  // from the PRGM menu, then X|T
      {"{F6}{F7}{paste 7}", {tok::kDigit7}, 31},      // ALPHA-lock on: still the 7
      {"{F6}{paste 8}", {tok::kDigit8}, 32},          // 2nd pending: still the 8
  };
  for (const Case& c : cases) {
    begin(c.script);
    EXPECT_EQ(codes(static_cast<int>(c.codes.size())), c.codes) << c.script;
    EXPECT_EQ(flag_byte(1) & kShiftBits, 0) << c.script;
    EXPECT_EQ(g_shell.key_highlight, c.highlight) << c.script;
  }
}

// What people type and the LCD shows reads as the tokens it means, beside the program texts'
// names.
TEST_F(Paste, TypedAndShownSpellingsReadAsTheirTokens) {
  struct Case {
    const char* script;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"{paste sin(30)}", {0x38, 0x1F, 0x13, 0x10, 0x1D}},  // sin without its blank
      {"{paste 2 + 3}", {0x12, 0x26, 0x13}},                // blanks between tokens skipped
      {"{paste 5 nCr 2}", {0x15, 0x2A, 0x12}},              // ... but not a name's own
      {"{paste 2nCr3}", {0x12, 0x2A, 0x13}},
      {"{paste 2→C}", {tok::kDigit2, tok::kSto, tok::kC}},
      {"{paste −5−2}",
       {tok::kNegate, tok::kDigit5, tok::kMinus, tok::kDigit2}},  // negation, then subtraction
      {"{paste -5-2}", {tok::kNegate, tok::kDigit5, tok::kMinus, tok::kDigit2}},
      {"{paste (-2)*-A-B}",
       {tok::kOpenParen, tok::kNegate, tok::kDigit2, tok::kCloseParen, tok::kTimes, tok::kNegate,
        tok::kA, tok::kMinus, tok::kB}},
      {"{paste 3×4÷2}", {tok::kDigit3, tok::kTimes, tok::kDigit4, tok::kDivide, tok::kDigit2}},
      {"{paste √4+π²+X⁻¹+X³}",
       {tok::kSqrt, tok::kDigit4, tok::kPlus, tok::kPi, tok::kSquared, tok::kPlus, tok::kX,
        tok::kInverse, tok::kPlus, tok::kX, tok::kCubed}},
      {"{paste 1.5E-7}",
       {tok::kDigit1, tok::kPoint, tok::kDigit5, tok::kEE, tok::kNegate,
        tok::kDigit7}},  // E inside a number
      {"{paste .5E2}", {tok::kPoint, tok::kDigit5, tok::kEE, tok::kDigit2}},
      {"{paste AE2+2E}",
       {tok::kA, tok::kE, tok::kDigit2, tok::kPlus, tok::kDigit2,
        tok::kE}},  // E after a letter, or last
      {"{paste 2EX}", {tok::kDigit2, tok::kE, tok::kX}},
      {"{paste x+y*a}",
       {tok::kX, tok::kPlus, tok::kY, tok::kTimes,
        tok::kRegA}},  // x and y capitals, a the statistic
      {"{paste 2e~3}",
       {tok::kDigit2, tok::kEE, tok::kNegate, tok::kDigit3}},  // the program texts' own names
      {"{paste 1|2}", {tok::kDigit1, tok::kDigit2}},
  };
  for (const Case& c : cases) {
    begin(c.script);
    EXPECT_EQ(codes(static_cast<int>(c.codes.size())), c.codes) << c.script;
    EXPECT_FALSE(paste_running()) << c.script;
    EXPECT_EQ(pc_->bells(), 0) << c.script;
  }
}

// A minus after any kind of value subtracts, the first of each kind too; an exponent may
// begin with either minus.
TEST_F(Paste, AMinusAfterAValueSubtracts) {
  struct Case {
    const char* script;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"{paste 0-1}", {0x10, 0x27, 0x11}},
      {"{paste 9−1}", {0x19, 0x27, 0x11}},
      {"{paste .-1}", {0x1A, 0x27, 0x11}},
      {"{paste (2)-1}", {0x1F, 0x12, 0x1D, 0x27, 0x11}},
      {"{paste 2⁻¹−1}", {0x12, 0x47, 0x27, 0x11}},
      {"{paste Ans-1}", {0x57, 0x27, 0x11}},
      {"{paste [A]-[B]}", {0x86, 0x27, 0x87}},
      {"{paste Y1-2}", {0xC1, 0x27, 0x12}},
      {"{paste 2E−3}", {0x12, 0x1B, 0x30, 0x13}},
      {"{paste 2ᴇ−3}", {0x12, 0x1B, 0x30, 0x13}},
  };
  for (const Case& c : cases) {
    begin(c.script);
    EXPECT_EQ(codes(static_cast<int>(c.codes.size())), c.codes) << c.script;
    EXPECT_EQ(pc_->bells(), 0) << c.script;
  }
}

// A paste that fills the paste buffer at a line break stops there and says so for that line.
TEST_F(Paste, APasteFullAtALineBreakStopsThere) {
  begin("{paste " + std::string(kPasteCapacity, '1') + "\\n2}5");
  EXPECT_EQ(codes(kPasteCapacity), std::vector<int>(kPasteCapacity, 0x11));
  EXPECT_EQ(core_wait_key(), 0x15);
  EXPECT_EQ(pc_->note(), "paste stopped at line 1: a paste holds at most " +
                             std::to_string(kPasteCapacity) + " tokens");
  EXPECT_EQ(pc_->bells(), 1);
}

// Where a paste stops, the note says where and why.
TEST_F(Paste, AStoppedPasteSaysWhereAndWhy) {
  struct Case {
    const char* script;
    int keys;  // pasted keys before it stops
    const char* note;
  };
  const Case cases[] = {
      {"{paste 1+#2}", 2, "paste stopped at line 1, column 3: no token is written \"#2\""},
      {"{paste 1\\n2→π→$$$$$$$$$$$$$$$$}", 6,
       "paste stopped at line 2, column 5: no token is written \"$$$$$$$$$$$$...\""},
      {"{paste 3\\nReset\\n4}", 2,
       "paste stopped at line 2, column 1: a menu choice, which no key types"},
      {"{paste 1\\G1}", 1, "paste stopped at line 1, column 2: no token is written \"\\G1\""},
      {"{paste 1\\1G}", 1, "paste stopped at line 1, column 2: no token is written \"\\1G\""},
      {"{paste [ 1 2]\\n[ 3 4]}", 0,
       "paste stopped at the start: a matrix pastes into the matrix editor (MATRX, EDIT), at its "
       "dimensions"},
  };
  for (const Case& c : cases) {
    begin(std::string(c.script) + "5");
    codes(c.keys);
    EXPECT_EQ(pc_->note(), "") << c.script;  // not before the typed part is done
    EXPECT_EQ(core_wait_key(), 0x15) << c.script;
    EXPECT_EQ(pc_->note(), c.note) << c.script;
    EXPECT_EQ(pc_->bells(), 1) << c.script;
  }
}

TEST_F(Paste, XComesFromAlphaStoInParametricMode) {
  begin("{paste X}");
  set_flag(flags::kParam);  // X|T gives T now
  EXPECT_EQ(core_wait_key(), 0x70);
  EXPECT_EQ(g_shell.key_highlight, 40);
}

TEST_F(Paste, TextWithNoTokenStopsThereWithTheBell) {
  struct Case {
    const char* script;
    std::vector<int> codes;  // the pasted keys, then the key typed after the paste
  };
  const Case cases[] = {
      {"{paste 1+#2}5", {0x11, 0x26, 0x15}},
      {"{paste $1}5", {0x15}},             // no token at the start: nothing of it
      {"{paste 1\\F5+2}5", {0x11, 0x15}},  // the MATH key's code is no token
      {"{paste 3\\nReset\\n4}5", {0x13, 0xEC, 0x15}},  // a menu choice, not text
  };
  for (const Case& c : cases) {
    begin(c.script);
    EXPECT_EQ(codes(static_cast<int>(c.codes.size())), c.codes) << c.script;
    EXPECT_EQ(pc_->bells(), 1) << c.script;
  }
  begin("{paste 12}5");
  EXPECT_EQ(codes(3), (std::vector<int>{0x11, 0x12, 0x15}));
  EXPECT_EQ(pc_->bells(), 0);
}

TEST_F(Paste, EscOnAKeyOrAnErrorStopsIt) {
  struct Case {
    const char* script;
    int after_first;  // what the next key wait gives
  };
  const Case cases[] = {
      {"{paste 123}{Esc}4", 0x14},            // ESC only stops the paste
      {"{paste 123}9", 0x19},                 // a key typed takes over
      {"{paste 123}{rclick 100 100}", 0x00},  // ON stops it too
  };
  for (const Case& c : cases) {
    begin(c.script);
    EXPECT_EQ(core_wait_key(), 0x11) << c.script;
    deliver(1);  // typed while the calculator works on the first key
    EXPECT_EQ(core_wait_key(), c.after_first) << c.script;
    EXPECT_FALSE(paste_running()) << c.script;
  }
  begin("{paste 123}4");
  EXPECT_EQ(core_wait_key(), 0x11);
  set_ram_byte(ram::kContext, ctx::kErrorMenu);  // the key raised an error
  EXPECT_EQ(core_wait_key(), 0x14);
  EXPECT_EQ(pc_->bells(), 0);
}

TEST_F(Paste, AKeyTypedWhileAPastedLineComputesStopsIt) {
  for (const char* key : {"{Esc}", "9"}) {
    begin(std::string("{paste 1\\n2}") + key);
    EXPECT_EQ(core_wait_key(), 0x11);
    EXPECT_EQ(core_wait_key(), 0xEC);
    // ENTER computes; the user types the key meanwhile and the tick service sees it.
    g_shell.core_running = 1;
    set_flag(flags::kBusy);
    deliver(1);
    for (int i = 0; i < 40; ++i) core_tick_check();  // tick checks enough for one tick
    EXPECT_EQ(flag(flags::kBreak), key[0] == '{') << key;  // only ESC breaks
    EXPECT_FALSE(paste_running()) << key;
  }
}
