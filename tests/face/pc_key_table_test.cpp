// The PC keys of the README's table in the calculator view, each in every shift state (none,
// 2nd pending, ALPHA pending, ALPHA-lock): the key code the calculator receives and the shift
// state left behind, taken one key at a time through map_pc_key, apply_shift and
// lookup_key_code as the key service takes them. The codes are those of the calculator's key
// table: the plain code, the code with 2nd, the code with ALPHA.
#include <gtest/gtest.h>

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "pc/pc.h"
#include "shell/key_map.h"

namespace vexa {
namespace {

constexpr uint8_t k2nd = 0x08, kAlpha = 0x10, kLock = 0x20;
constexpr uint8_t kStates[] = {0, k2nd, kAlpha, kAlpha | kLock};
const char* const kStateNames[] = {"none", "2nd", "ALPHA", "ALPHA-lock"};

struct Pressed {
  int code;  // -1: no key position at all
  uint8_t shift_after;
};

Pressed press(int pc_key, bool shift_held, uint8_t state) {
  g_shell = ShellState{};
  g_shell.current_view = View::kCalculator;
  g_shell.key_highlight = 24;  // the ^ key, for Enter
  g_shell.shift_flags_copy = state;
  const int pos = map_pc_key(pc_key, shift_held);
  if (pos == kNoKey) return {-1, g_shell.shift_flags_copy};
  const int code = lookup_key_code(apply_shift(pos));
  return {code, g_shell.shift_flags_copy};
}

// Characters: the plain ones always give the unshifted key, the ALPHA ones always the ALPHA
// key, and either leaves no shift pending, whatever was pending before.
struct CharacterCase {
  char c;
  int code;
};

constexpr CharacterCase kCharacters[] = {
    {'+', 0x26}, {'-', 0x27}, {'*', 0x28}, {'/', 0x29}, {'^', 0x46}, {'(', 0x1F}, {')', 0x1D},
    {'.', 0x1A}, {'=', 0xEC}, {'0', 0x10}, {'1', 0x11}, {'2', 0x12}, {'3', 0x13}, {'4', 0x14},
    {'5', 0x15}, {'6', 0x16}, {'7', 0x17}, {'8', 0x18}, {'9', 0x19},
    {'A', 0x59}, {'B', 0x5A}, {'C', 0x5B}, {'D', 0x5C}, {'E', 0x5D}, {'F', 0x5E}, {'G', 0x5F},
    {'H', 0x60}, {'I', 0x61}, {'J', 0x62}, {'K', 0x63}, {'L', 0x64}, {'M', 0x65}, {'N', 0x66},
    {'O', 0x67}, {'P', 0x68}, {'Q', 0x69}, {'R', 0x6A}, {'S', 0x6B}, {'T', 0x6C}, {'U', 0x6D},
    {'V', 0x6E}, {'W', 0x6F}, {'X', 0x70}, {'Y', 0x71}, {'Z', 0x72},
    {'a', 0x59}, {'b', 0x5A}, {'c', 0x5B}, {'d', 0x5C}, {'e', 0x5D}, {'f', 0x5E}, {'g', 0x5F},
    {'h', 0x60}, {'i', 0x61}, {'j', 0x62}, {'k', 0x63}, {'l', 0x64}, {'m', 0x65}, {'n', 0x66},
    {'o', 0x67}, {'p', 0x68}, {'q', 0x69}, {'r', 0x6A}, {'s', 0x6B}, {'t', 0x6C}, {'u', 0x6D},
    {'v', 0x6E}, {'w', 0x6F}, {'x', 0x70}, {'y', 0x71}, {'z', 0x72},
    {'@', 0x73}, {'"', 0x2C}, {' ', 0x56}, {',', 0x1E}, {'?', 0x45},
};

TEST(PcKeyTable, CharactersGiveTheirKeyInEveryShiftState) {
  for (const CharacterCase& k : kCharacters) {
    for (int s = 0; s < 4; ++s) {
      const Pressed p = press(static_cast<unsigned char>(k.c), false, kStates[s]);
      EXPECT_EQ(p.code, k.code) << "'" << k.c << "' with " << kStateNames[s];
      EXPECT_EQ(p.shift_after, 0) << "'" << k.c << "' with " << kStateNames[s];
    }
  }
}

TEST(PcKeyTable, OtherCharactersGiveNoKey) {
  for (int c = 1; c < 256; ++c) {
    bool listed = c == pc::kKeyEnter || c == pc::kKeyEsc;
    for (const CharacterCase& k : kCharacters) listed = listed || static_cast<unsigned char>(k.c) == c;
    if (listed) continue;
    for (int s = 0; s < 4; ++s) {
      const Pressed p = press(c, false, kStates[s]);
      EXPECT_EQ(p.code, -1) << c;
      EXPECT_EQ(p.shift_after, kStates[s]) << c;
    }
  }
}

// Keys that take the pending shift as it stands: codes and the shift state after, by state.
// A key with a code uses up 2nd and ALPHA; ALPHA-lock stays.
struct PendingCase {
  const char* name;
  int pc_key;
  bool shift_held;
  int code[4];
  uint8_t after[4];
};

using namespace key;  // the codes of the keys that are no tokens

const PendingCase kPending[] = {
    {"F1",
     pc::key_f(1),
     false,
     {kYEquals, kYEquals, kYEquals, kYEquals},
     {0, 0, 0, kAlpha | kLock}},
    {"F2", pc::key_f(2), false, {kRange, kRange, kRange, kRange}, {0, 0, 0, kAlpha | kLock}},
    {"F3", pc::key_f(3), false, {kZoom, kZoom, kZoom, kZoom}, {0, 0, 0, kAlpha | kLock}},
    {"F4", pc::key_f(4), false, {kTrace, kTrace, kTrace, kTrace}, {0, 0, 0, kAlpha | kLock}},
    {"F5", pc::key_f(5), false, {kGraph, kGraph, kGraph, kGraph}, {0, 0, 0, kAlpha | kLock}},
    // 2nd: sets 2nd, again clears it, after ALPHA it replaces ALPHA and the lock.
    {"F6", pc::key_f(6), false, {0, 0, 0, 0}, {k2nd, 0, k2nd, k2nd}},
    // ALPHA: sets ALPHA, after 2nd locks it, again clears ALPHA and the lock.
    {"F7", pc::key_f(7), false, {0, 0, 0, 0}, {kAlpha, kAlpha | kLock, 0, 0}},
    // ON has no code (the key service handles it, and OFF with 2nd).
    {"Esc", pc::kKeyEsc, false, {0, 0, 0, 0}, {0, 0, 0, kAlpha | kLock}},
    {"Ins", pc::kKeyIns, false, {kIns, kIns, kIns, kIns}, {0, 0, 0, kAlpha | kLock}},
    {"Del", pc::kKeyDel, false, {kDel, kDel, kDel, kDel}, {0, 0, 0, kAlpha | kLock}},
    {"S-Left", pc::kKeyLeft, true, {kLeft, kLeft, kLeft, kLeft}, {0, 0, 0, kAlpha | kLock}},
    {"S-Up", pc::kKeyUp, true, {kUp, kUp, kUp, kUp}, {0, 0, 0, kAlpha | kLock}},
    {"S-Down", pc::kKeyDown, true, {kDown, kDown, kDown, kDown}, {0, 0, 0, kAlpha | kLock}},
    {"S-Right", pc::kKeyRight, true, {kRight, kRight, kRight, kRight}, {0, 0, 0, kAlpha | kLock}},
    // Enter presses the highlighted key (^ here): ^, pi with 2nd, H with ALPHA.
    {"Enter",
     pc::kKeyEnter,
     false,
     {tok::kPower, tok::kPi, tok::kH, tok::kH},
     {0, 0, 0, kAlpha | kLock}},
    // The buttons take no shift and leave it pending.
    {"F8", pc::key_f(8), false, {0, 0, 0, 0}, {0, k2nd, kAlpha, kAlpha | kLock}},
    {"F9", pc::key_f(9), false, {0, 0, 0, 0}, {0, k2nd, kAlpha, kAlpha | kLock}},
    {"F10", pc::key_f(10), false, {0, 0, 0, 0}, {0, k2nd, kAlpha, kAlpha | kLock}},
};

TEST(PcKeyTable, KeysThatTakeThePendingShift) {
  for (const PendingCase& k : kPending) {
    for (int s = 0; s < 4; ++s) {
      const Pressed p = press(k.pc_key, k.shift_held, kStates[s]);
      EXPECT_EQ(p.code, k.code[s]) << k.name << " with " << kStateNames[s];
      EXPECT_EQ(p.shift_after, k.after[s]) << k.name << " with " << kStateNames[s];
    }
  }
}

}  // namespace
}  // namespace vexa
