/*
 * Follows a PC key on its way to a calculator key code: map_pc_key finds the key position and
 * moves the highlight, apply_shift turns the pending 2nd or ALPHA state into a shifted position,
 * and lookup_key_code reads the code for it. Positions 0 to 52 are the plain keys; the same keys
 * follow again from 53 for 2nd and from 106 for ALPHA. All three steps work on g_shell, so each
 * test resets it and, where PC keys are mapped, picks a view first. Some tests run the whole
 * chain, others check one step against a table of cases.
 */
#include <gtest/gtest.h>

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "pc/pc.h"
#include "shell/key_map.h"
#include "shell/key_table.h"

namespace vexa {
namespace {

// Bits of shift_flags_copy. The lock bit appears here only together with the ALPHA bit: ALPHA
// alone is used up by the next key, ALPHA with the lock stays.
constexpr uint8_t k2nd = 0x08, kAlpha = 0x10, kLock = 0x20;

class KeyMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_shell_state();
    g_shell.current_view = View::kCalculator;
  }
  // One key through map_pc_key, apply_shift and lookup_key_code, as the key service does.
  int press(int pc_key, bool shift = false) {
    const int pos = map_pc_key(pc_key, shift);
    // The -1 keeps an unmapped PC key apart from a key that is mapped but has no code, such as
    // 2nd, for which the lookup gives 0. Returning here also leaves a pending shift unused.
    if (pos == kNoKey) return -1;
    return lookup_key_code(apply_shift(pos));
  }
};

TEST_F(KeyMapTest, DigitWithAlphaLockGivesDigitAndEndsLock) {
  g_shell.shift_flags_copy = kAlpha | kLock;
  // apply_shift alone would keep the lock and give the ALPHA code, so the mapping of a digit has
  // to clear the shift state first.
  EXPECT_EQ(press('7'), 0x17);
  EXPECT_EQ(g_shell.shift_flags_copy, 0);
}

TEST_F(KeyMapTest, LetterIsAlphaWhateverTheShiftState) {
  // A PC letter acts as a single ALPHA press whatever was pending: it must not use a waiting 2nd,
  // and it must end a lock, not type under it.
  for (uint8_t shift : {uint8_t{0}, k2nd, kAlpha, uint8_t(kAlpha | kLock)}) {
    g_shell.shift_flags_copy = shift;
    EXPECT_EQ(press('x'), 0x70) << int(shift);
    EXPECT_EQ(g_shell.shift_flags_copy, 0) << int(shift);
  }
  // F6 (2nd) and then "x": still X, nothing pending afterwards.
  EXPECT_EQ(press(pc::key_f(6)), 0);
  EXPECT_EQ(g_shell.shift_flags_copy, k2nd);
  EXPECT_EQ(press('x'), 0x70);
  EXPECT_EQ(g_shell.shift_flags_copy, 0);
}

TEST_F(KeyMapTest, SecondThenAlphaLocksAlphaUntilAlphaAgain) {
  press(pc::key_f(6));
  press(pc::key_f(7));
  EXPECT_EQ(g_shell.shift_flags_copy, kAlpha | kLock);
  // Three face keys (positions, as mouse clicks give them) stay letters.
  EXPECT_EQ(lookup_key_code(apply_shift(15)), 0x59);  // A
  EXPECT_EQ(lookup_key_code(apply_shift(41)), 0x71);  // Y
  EXPECT_EQ(lookup_key_code(apply_shift(43)), 0x73);  // theta
  EXPECT_EQ(g_shell.shift_flags_copy, kAlpha | kLock);
  press(pc::key_f(7));
  EXPECT_EQ(g_shell.shift_flags_copy, 0);
}

// One call of apply_shift: the flags before it, the position given, the position expected back and
// the flags left behind.
struct ShiftCase {
  uint8_t before;
  int pos;
  int shifted;
  uint8_t after;
};

class ApplyShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ApplyShiftTest, ShiftRules) {
  const ShiftCase& c = GetParam();
  reset_shell_state();
  g_shell.shift_flags_copy = c.before;
  EXPECT_EQ(apply_shift(c.pos), c.shifted);
  EXPECT_EQ(g_shell.shift_flags_copy, c.after);
}

// Position 5 is 2nd and 10 is ALPHA; they change only the flags and come back unshifted. For other
// keys 2nd adds 53 and ALPHA adds 106, so 21 becomes 74 or 127, and 45 with 2nd becomes 98. A
// second press of 2nd cancels it, ALPHA after 2nd locks, and pressing 2nd during a lock replaces
// the lock.
INSTANTIATE_TEST_SUITE_P(
    Rules, ApplyShiftTest,
    ::testing::Values(ShiftCase{0, 5, 5, k2nd}, ShiftCase{0, 10, 10, kAlpha},
                      ShiftCase{0, 31, 31, 0}, ShiftCase{k2nd, 5, 5, 0},
                      ShiftCase{k2nd, 10, 10, kAlpha | kLock}, ShiftCase{k2nd, 21, 74, 0},
                      ShiftCase{kAlpha, 10, 10, 0}, ShiftCase{kAlpha | kLock, 10, 10, 0},
                      ShiftCase{kAlpha | kLock, 5, 5, k2nd}, ShiftCase{kAlpha, 21, 127, 0},
                      ShiftCase{kAlpha | kLock, 21, 127, kAlpha | kLock},
                      // 2nd takes precedence over a pending ALPHA-lock and leaves it.
                      ShiftCase{k2nd | kAlpha | kLock, 45, 98, kAlpha | kLock},
                      // The buttons pass unchanged and consume nothing.
                      ShiftCase{k2nd, 50, 50, k2nd}));

TEST(KeyTable, CodesOfShiftedPositions) {
  reset_shell_state();
  EXPECT_EQ(lookup_key_code(31), tok::kDigit7);
  EXPECT_EQ(lookup_key_code(53 + 24), tok::kPi);      // 2nd ^ : pi
  EXPECT_EQ(lookup_key_code(106 + 44), tok::kQuote);  // ALPHA + : quote
  EXPECT_EQ(lookup_key_code(53 + 19), key::kQuit);    // QUIT
  EXPECT_EQ(lookup_key_code(106 + 26), tok::kJ);      // J
  EXPECT_EQ(lookup_key_code(53 + 26), tok::kEE);      // EE has no 2nd function
  for (int block = 0; block < 3; ++block) {
    // 2nd, ALPHA, ON and the three buttons have no code in any of the three blocks.
    for (int pos : {5, 10, 45, 50, 51, 52}) EXPECT_EQ(lookup_key_code(pos + 53 * block), 0);
  }
  EXPECT_EQ(lookup_key_code(-1), 0);
  // Three blocks of 53 positions end at 158, so 159 is the first one past the table and has to
  // give 0, as -1 does.
  EXPECT_EQ(lookup_key_code(159), 0);
}

TEST(KeyTable, XorTFollowsParametricMode) {
  reset_shell_state();
  for (int block = 0; block < 3; ++block) {
    // Only bit 0 of the mode flags counts: 0x01 sets nothing else, and 0xFE sets every bit but
    // that one. The key ignores the shift, so all three blocks agree.
    g_shell.mode_flags_copy = 0x01;
    EXPECT_EQ(lookup_key_code(11 + 53 * block), 0x6C);
    g_shell.mode_flags_copy = 0xFE;
    EXPECT_EQ(lookup_key_code(11 + 53 * block), 0x70);
  }
}

struct PcKeyCase {
  int pc_key;
  bool shift;
  int pos;
};

class CalculatorPcKeyTest : public ::testing::TestWithParam<PcKeyCase> {};

TEST_P(CalculatorPcKeyTest, GivesPositionAndMovesHighlight) {
  const PcKeyCase& c = GetParam();
  reset_shell_state();
  g_shell.current_view = View::kCalculator;
  // Enter presses the highlighted key, so its row in the table expects 12 because of this start
  // value. For an unmapped key the highlight must still be 12 afterwards.
  g_shell.key_highlight = 12;
  EXPECT_EQ(map_pc_key(c.pc_key, c.shift), c.pos);
  EXPECT_EQ(g_shell.key_highlight, c.pos == kNoKey ? 12 : c.pos);
}

// Characters that share a face key give the same position: + and the quote both give 44, the
// period and the comma 47, 0 and the space 46. Letters work in either case. The cursor keys are
// listed with Shift, since without it they only move the highlight.
INSTANTIATE_TEST_SUITE_P(
    Assignments, CalculatorPcKeyTest,
    ::testing::Values(
        PcKeyCase{pc::key_f(1), false, 0}, PcKeyCase{pc::key_f(5), false, 4},
        PcKeyCase{pc::key_f(6), false, 5}, PcKeyCase{pc::key_f(7), false, 10},
        PcKeyCase{pc::key_f(8), false, 50}, PcKeyCase{pc::key_f(9), false, 51},
        PcKeyCase{pc::key_f(10), false, 52}, PcKeyCase{pc::kKeyEsc, false, 45},
        PcKeyCase{pc::kKeyIns, false, 6}, PcKeyCase{pc::kKeyDel, false, 7},
        PcKeyCase{pc::kKeyLeft, true, 8}, PcKeyCase{pc::kKeyUp, true, 9},
        PcKeyCase{pc::kKeyDown, true, 13}, PcKeyCase{pc::kKeyRight, true, 14},
        PcKeyCase{pc::kKeyEnter, false, 12}, PcKeyCase{'+', false, 44},
        PcKeyCase{'-', false, 39}, PcKeyCase{'*', false, 34}, PcKeyCase{'/', false, 29},
        PcKeyCase{'.', false, 47}, PcKeyCase{'=', false, 49}, PcKeyCase{'(', false, 27},
        PcKeyCase{')', false, 28}, PcKeyCase{'^', false, 24}, PcKeyCase{'0', false, 46},
        PcKeyCase{'1', false, 41}, PcKeyCase{'5', false, 37}, PcKeyCase{'9', false, 33},
        PcKeyCase{'A', false, 15}, PcKeyCase{'c', false, 17}, PcKeyCase{'D', false, 20},
        PcKeyCase{'z', false, 42}, PcKeyCase{'@', false, 43}, PcKeyCase{'"', false, 44},
        PcKeyCase{' ', false, 46}, PcKeyCase{',', false, 47}, PcKeyCase{'?', false, 48},
        PcKeyCase{'!', false, kNoKey}, PcKeyCase{'[', false, kNoKey},
        PcKeyCase{0x3B00 + 0x100 * 10, false, kNoKey},  // F11 scan code: not mapped
        PcKeyCase{0x4700, false, kNoKey}));             // Home

TEST_F(KeyMapTest, PlainAndAlphaKeysResetShiftsPendingKeysKeepThem) {
  g_shell.shift_flags_copy = k2nd;
  // F1 keeps the pending 2nd, so the code is the one of its shifted position, 0 + 53.
  EXPECT_EQ(press(pc::key_f(1)), 0xED);
  g_shell.key_highlight = 19;  // CLEAR; Enter with 2nd gives QUIT
  g_shell.shift_flags_copy = k2nd;
  // The highlighted position 19 is shifted as if it had been pressed itself: 19 + 53 = 72, the
  // position of QUIT.
  EXPECT_EQ(press(pc::kKeyEnter), 0xE6);
  g_shell.shift_flags_copy = kAlpha | kLock;
  EXPECT_EQ(press('a'), 0x59);
  EXPECT_EQ(g_shell.shift_flags_copy, 0);  // the ALPHA key ends the lock
  g_shell.shift_flags_copy = k2nd;
  EXPECT_EQ(press('+'), 0x26);  // plain: not RESET
}

TEST_F(KeyMapTest, LettersFollowTheFaceOrder) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    const int code = press(c);
    // The letter codes are consecutive, from 0x59 for A to 0x72 for Z, even though their positions
    // on the face have gaps.
    EXPECT_EQ(code, 0x59 + (c - 'A')) << c;
  }
}

TEST_F(KeyMapTest, CursorKeysWithoutShiftMoveOnlyTheHighlight) {
  g_shell.key_highlight = 2;
  EXPECT_EQ(map_pc_key(pc::kKeyUp, false), kNoKey);
  // The face is ten rows of five, so moving up from the top row lands in the same column of the
  // last row: 2 becomes 45 + 2 = 47.
  EXPECT_EQ(g_shell.key_highlight, 47);
  g_shell.key_highlight = 4;
  map_pc_key(pc::kKeyRight, false);
  EXPECT_EQ(g_shell.key_highlight, 50);
  g_shell.key_highlight = 0;
  map_pc_key(pc::kKeyLeft, false);
  EXPECT_EQ(g_shell.key_highlight, 52);
}

struct MoveCase {
  int from;
  int key;
  int to;
};

class CalculatorMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CalculatorMoveTest, Moves) {
  reset_shell_state();
  g_shell.current_view = View::kCalculator;
  g_shell.key_highlight = GetParam().from;
  map_pc_key(GetParam().key, false);
  EXPECT_EQ(g_shell.key_highlight, GetParam().to);
}

// Up and down step by 5 and wrap within the column. Left and right wrap within the row, as 15 to
// 19 does, except in the top row, which continues into the buttons 50 to 52 and from there back to
// 0. A vertical move from a button goes to 4, the last key of the top row.
INSTANTIATE_TEST_SUITE_P(
    Rules, CalculatorMoveTest,
    ::testing::Values(MoveCase{2, pc::kKeyUp, 47}, MoveCase{45, pc::kKeyDown, 0},
                      MoveCase{12, pc::kKeyUp, 7}, MoveCase{12, pc::kKeyDown, 17},
                      MoveCase{51, pc::kKeyUp, 4}, MoveCase{52, pc::kKeyDown, 4},
                      MoveCase{50, pc::kKeyLeft, 4}, MoveCase{0, pc::kKeyLeft, 52},
                      MoveCase{15, pc::kKeyLeft, 19}, MoveCase{16, pc::kKeyLeft, 15},
                      MoveCase{52, pc::kKeyLeft, 51}, MoveCase{4, pc::kKeyRight, 50},
                      MoveCase{50, pc::kKeyRight, 51}, MoveCase{52, pc::kKeyRight, 0},
                      MoveCase{19, pc::kKeyRight, 15}, MoveCase{7, pc::kKeyRight, 8},
                      MoveCase{49, pc::kKeyRight, 45}));

TEST(DisplayViewKeys, OnlyItsKeysAreRecognised) {
  reset_shell_state();
  g_shell.current_view = View::kDisplay;
  g_shell.key_highlight = 50;
  // These keys work in the calculator view but have no place in this one. They must not move the
  // highlight either, or it could end on a key that is not shown.
  for (int k : {int(pc::kKeyEsc), int('7'), int('a'), int('+'), pc::key_f(1), pc::key_f(6),
                pc::key_f(7), int(pc::kKeyIns), int(pc::kKeyDel)}) {
    EXPECT_EQ(map_pc_key(k, false), kNoKey) << k;
    EXPECT_EQ(g_shell.key_highlight, 50);
  }
  EXPECT_EQ(map_pc_key(pc::key_f(8), false), 50);
  EXPECT_EQ(map_pc_key(pc::key_f(9), false), 51);
  EXPECT_EQ(map_pc_key(pc::key_f(10), false), 52);
  EXPECT_EQ(map_pc_key(pc::kKeyDown, true), 13);
  // The = key clears a lock as it is mapped, without any call of apply_shift.
  g_shell.shift_flags_copy = kAlpha | kLock;
  EXPECT_EQ(map_pc_key('=', false), 49);
  EXPECT_EQ(g_shell.shift_flags_copy, 0);
  g_shell.key_highlight = 9;
  EXPECT_EQ(map_pc_key(pc::kKeyEnter, false), 9);
}

TEST(DisplayViewKeys, HighlightCyclesThroughItsKeys) {
  reset_shell_state();
  g_shell.current_view = View::kDisplay;
  const int cycle[] = {8, 9, 13, 14, 49, 50, 51, 52};
  g_shell.key_highlight = 8;
  // Down and Right both go forward, Up and Left both go back, so the loops alternate them. At i =
  // 8 the index 8 % 8 is 0, which checks the wrap from 52 to 8; the second loop starts there and
  // first steps back to 52.
  for (int i = 1; i <= 8; ++i) {
    map_pc_key(i % 2 ? pc::kKeyDown : pc::kKeyRight, false);
    EXPECT_EQ(g_shell.key_highlight, cycle[i % 8]);
  }
  for (int i = 7; i >= 0; --i) {
    map_pc_key(i % 2 ? pc::kKeyUp : pc::kKeyLeft, false);
    EXPECT_EQ(g_shell.key_highlight, cycle[i]);
  }
}

TEST(KeyNames, ByView) {
  EXPECT_EQ(key_position_by_name("Y=", View::kCalculator), 0);
  EXPECT_EQ(key_position_by_name("X|T", View::kCalculator), 11);
  EXPECT_EQ(key_position_by_name("(-)", View::kCalculator), 48);
  EXPECT_EQ(key_position_by_name("X^-1", View::kCalculator), 20);
  EXPECT_EQ(key_position_by_name("DISPLAY", View::kCalculator), 50);
  // The button at 50 leads to the other view and is named after it, so each name is known in one
  // view only.
  EXPECT_EQ(key_position_by_name("CALC", View::kCalculator), kNoKey);
  EXPECT_EQ(key_position_by_name("CALC", View::kDisplay), 50);
  EXPECT_EQ(key_position_by_name("DISPLAY", View::kDisplay), kNoKey);
  EXPECT_EQ(key_position_by_name("ENTER", View::kDisplay), 49);
  EXPECT_EQ(key_position_by_name("DOWN", View::kDisplay), 13);
  EXPECT_EQ(key_position_by_name("7", View::kDisplay), kNoKey);
  EXPECT_EQ(key_position_by_name("EXIT", View::kDisplay), 52);
  EXPECT_EQ(key_position_by_name("nonsense", View::kCalculator), kNoKey);
  // Every key has a distinct name.
  for (int a = 0; a < kKeyPositions; ++a)
    EXPECT_EQ(key_position_by_name(kKeyTable[a].script_name, View::kCalculator), a);
}

}  // namespace
}  // namespace vexa
