/*
 * Translates a PC key into a calculator key code in three steps that share the shell's copy of the
 * shift flags. map_pc_key finds the key position, moves the highlight and, for typed characters,
 * overwrites the pending shift; apply_shift then uses up that shift and moves the position into
 * the 2nd or ALPHA range; lookup_key_code reads the code from the key table. The order matters,
 * because apply_shift acts on the flags map_pc_key has just left.
 */
#include "shell/key_map.h"

#include "core/base/flags.h"
#include "core/base/tokens.h"
#include "pc/pc.h"
#include "shell/highlight.h"
#include "shell/key_table.h"

namespace vexa {

namespace {

constexpr uint8_t kShift2nd = bit_of(flags::kSecond);
constexpr uint8_t kShiftAlpha = bit_of(flags::kAlpha);
constexpr uint8_t kShiftAlphaLock = bit_of(flags::kAlphaLock);
constexpr uint8_t kShiftAll = kShift2nd | kShiftAlpha | kShiftAlphaLock;
constexpr uint8_t kModeParametric = bit_of(flags::kParam);

// How a PC key treats the pending shift state before the key service applies it.
enum class ShiftRule { kPending, kPlain, kAlpha, kNone };

struct Mapped {
  int pos;
  ShiftRule rule;
};
constexpr Mapped kUnmapped{kNoKey, ShiftRule::kNone};

constexpr int kKeyPosOnKey = kKeyPosOn;
constexpr int kFirstLetterD = 20;  // D..Z run from position 20 to 42
// Indexed by the digit's value; positions count five to a row, so 1 is at 5 * 8 + 1 = 41 and 7 at
// 5 * 6 + 1 = 31.
constexpr int kDigitPos[10] = {46, 41, 42, 43, 36, 37, 38, 31, 32, 33};

struct CharKey {
  char ch;
  int pos;
  ShiftRule rule;
};
// One position can serve two characters, told apart by the rule: 44 is '+' when plain and '"' with
// ALPHA.
constexpr CharKey kCharKeys[] = {
    {'+', 44, ShiftRule::kPlain},  {'-', 39, ShiftRule::kPlain},
    {'*', 34, ShiftRule::kPlain},  {'/', 29, ShiftRule::kPlain},
    {'.', 47, ShiftRule::kPlain},  {'=', kKeyPosEnter, ShiftRule::kPlain},
    {'(', 27, ShiftRule::kPlain},  {')', 28, ShiftRule::kPlain},
    {'^', 24, ShiftRule::kPlain},  {'@', 43, ShiftRule::kAlpha},
    {'"', 44, ShiftRule::kAlpha},  {' ', 46, ShiftRule::kAlpha},
    {',', 47, ShiftRule::kAlpha},  {'?', 48, ShiftRule::kAlpha},
};

struct ExtendedKey {
  int pc_key;
  int pos;
  ShiftRule rule;
};
// kPending lets a 2nd or ALPHA pressed earlier act on these keys. The three buttons take no shift,
// and a pending one survives them.
constexpr ExtendedKey kExtendedKeys[] = {
    {pc::key_f(1), 0, ShiftRule::kPending},
    {pc::key_f(2), 1, ShiftRule::kPending},
    {pc::key_f(3), 2, ShiftRule::kPending},
    {pc::key_f(4), 3, ShiftRule::kPending},
    {pc::key_f(5), 4, ShiftRule::kPending},
    {pc::key_f(6), kKeyPos2nd, ShiftRule::kPending},
    {pc::key_f(7), kKeyPosAlpha, ShiftRule::kPending},
    {pc::key_f(8), kKeyPosDisplay, ShiftRule::kNone},
    {pc::key_f(9), kKeyPosUtils, ShiftRule::kNone},
    {pc::key_f(10), kKeyPosExit, ShiftRule::kNone},
    {pc::kKeyEsc, kKeyPosOnKey, ShiftRule::kPending},
    {pc::kKeyIns, 6, ShiftRule::kPending},
    {pc::kKeyDel, 7, ShiftRule::kPending},
};

struct CursorKey {
  int pc_key;
  int pos;  // the calculator arrow given with Shift held
  Direction dir;
};
constexpr CursorKey kCursorKeys[] = {
    {pc::kKeyLeft, kKeyPosLeft, Direction::kLeft},
    {pc::kKeyUp, kKeyPosUp, Direction::kUp},
    {pc::kKeyDown, kKeyPosDown, Direction::kDown},
    {pc::kKeyRight, kKeyPosRight, Direction::kRight},
};

Mapped map_character(int c) {
  if (c >= '0' && c <= '9') return {kDigitPos[c - '0'], ShiftRule::kPlain};
  // Both cases give the same key: 'm' becomes 'M', at 20 + 9 = 29.
  if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  // A..C sit apart from the other letters, at 15..17, so the alphabet needs two ranges.
  if (c >= 'A' && c <= 'C') return {15 + (c - 'A'), ShiftRule::kAlpha};
  if (c >= 'D' && c <= 'Z') return {kFirstLetterD + (c - 'D'), ShiftRule::kAlpha};
  for (const CharKey& k : kCharKeys)
    if (k.ch == c) return {k.pos, k.rule};
  return kUnmapped;
}

Mapped map_calculator_view(int pc_key) {
  for (const ExtendedKey& k : kExtendedKeys)
    if (k.pc_key == pc_key) return {k.pos, k.rule};
  // Enter presses whatever key is highlighted, and a pending shift applies to it as if it had been
  // clicked.
  if (pc_key == pc::kKeyEnter) return {g_shell.key_highlight, ShiftRule::kPending};
  if (pc_key > 0 && pc_key < 256) return map_character(pc_key);
  return kUnmapped;
}

// Digits, letters and the other function keys stay unmapped in this view.
Mapped map_display_view(int pc_key) {
  switch (pc_key) {
    case pc::key_f(8): return {kKeyPosDisplay, ShiftRule::kNone};
    case pc::key_f(9): return {kKeyPosUtils, ShiftRule::kNone};
    case pc::key_f(10): return {kKeyPosExit, ShiftRule::kNone};
    case '=': return {kKeyPosEnter, ShiftRule::kPlain};
    case pc::kKeyEnter: return {g_shell.key_highlight, ShiftRule::kPending};
    default: return kUnmapped;
  }
}

}  // namespace

int map_pc_key(int pc_key, bool shift_held) {
  const bool display = g_shell.current_view == View::kDisplay;
  for (const CursorKey& k : kCursorKeys) {
    if (k.pc_key != pc_key) continue;
    // With Shift the cursor key presses the calculator's arrow and the highlight jumps there;
    // without it only the highlight moves, and kNoKey tells the caller that nothing was pressed.
    if (shift_held) {
      g_shell.key_highlight = k.pos;
      return k.pos;
    }
    g_shell.key_highlight = display ? highlight_step_display(g_shell.key_highlight, k.dir)
                                    : highlight_step_calculator(g_shell.key_highlight, k.dir);
    return kNoKey;
  }
  const Mapped m = display ? map_display_view(pc_key) : map_calculator_view(pc_key);
  if (m.pos == kNoKey) return kNoKey;
  // A typed character must come out as itself whatever was pending. With 2nd pending, '5' clears
  // it and stays 37; 'a' leaves just the ALPHA bit, so an ALPHA-lock ends here too. The other two
  // rules leave the flags alone.
  if (m.rule == ShiftRule::kPlain || m.rule == ShiftRule::kAlpha)
    g_shell.shift_flags_copy &= static_cast<uint8_t>(~kShiftAll);
  if (m.rule == ShiftRule::kAlpha) g_shell.shift_flags_copy |= kShiftAlpha;
  g_shell.key_highlight = m.pos;
  return m.pos;
}

int apply_shift(int pos) {
  // Buttons and kNoKey pass through without using up a pending shift.
  if (pos < 0 || pos >= kGridKeys) return pos;
  uint8_t& s = g_shell.shift_flags_copy;
  if (s & kShift2nd) {
    s &= static_cast<uint8_t>(~kShift2nd);
    // Pressing 2nd twice cancels it, since the bit is already cleared.
    if (pos == kKeyPos2nd) return pos;
    if (pos == kKeyPosAlpha) {
      // 2nd then ALPHA locks. Both bits are set because the ALPHA branch below tests kShiftAlpha,
      // and the lock bit merely stops it from being cleared.
      s |= kShiftAlpha | kShiftAlphaLock;
      return pos;
    }
    return pos + kSecondOffset;
  }
  if (s & kShiftAlpha) {
    if (pos == kKeyPosAlpha) {
      s &= static_cast<uint8_t>(~(kShiftAlpha | kShiftAlphaLock));
      return pos;
    }
    if (pos == kKeyPos2nd) {
      // 2nd replaces ALPHA and drops the lock, so ALPHA does not return after the 2nd function.
      s &= static_cast<uint8_t>(~(kShiftAlpha | kShiftAlphaLock));
      s |= kShift2nd;
      return pos;
    }
    if (!(s & kShiftAlphaLock)) s &= static_cast<uint8_t>(~kShiftAlpha);
    return pos + kAlphaOffset;
  }
  // The shift keys arm their bit and still return their own position, so they get a key code like
  // other keys.
  if (pos == kKeyPos2nd) s |= kShift2nd;
  if (pos == kKeyPosAlpha) s |= kShiftAlpha;
  return pos;
}

int lookup_key_code(int shifted_pos) {
  if (shifted_pos < 0 || shifted_pos >= kShiftedPositions) return 0;
  // The quotient picks the code column and the remainder the key, so the 2nd and ALPHA offsets
  // must be multiples of kKeyPositions.
  const uint16_t code = kKeyTable[shifted_pos % kKeyPositions].codes[shifted_pos / kKeyPositions];
  // This table entry is a marker, not a code to hand out; the mode flags decide at each press
  // which token it becomes.
  if (code == kCodeXorT) return (g_shell.mode_flags_copy & kModeParametric) ? tok::kT : tok::kX;
  return code;
}

}  // namespace vexa
