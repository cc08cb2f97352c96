#include "shell/paste.h"

#include "core/base/flags.h"
#include "core/base/tokens.h"
#include "shell/console.h"
#include "shell/key_map.h"
#include "shell/key_table.h"
#include "shell/shell_state.h"

namespace vexa {
namespace {

constexpr uint8_t kShift2nd = bit_of(flags::kSecond);
constexpr uint8_t kShiftAlpha = bit_of(flags::kAlpha);
constexpr uint8_t kShiftAll = kShift2nd | kShiftAlpha | bit_of(flags::kAlphaLock);
constexpr int kSecondBlock = 1, kAlphaBlock = 2;
constexpr int kBlocks = 3;

struct Paste {
  uint8_t tokens[kPasteCapacity];
  int count = 0;
  int next = 0;
  bool stopped_short = false;  // the bell when the typed part is done
};
Paste g_paste;
PasteReader g_reader = nullptr;

// Tokens a paste may type: those an entry holds (the ones menus put in among them) and the
// line break, which is ENTER. The codes between (reset, QUIT, the program and matrix menu
// choices, ENTRY) are menu choices and editing keys, never text.
bool typeable(uint8_t t) {
  int pos, block;
  if (t == tok::kLineBreak) return key_for_token(t, &pos, &block);
  return tok::is_typed_token(t);
}

}  // namespace

void set_paste_reader(PasteReader reader) { g_reader = reader; }

bool key_for_token(uint8_t token, int* pos, int* block) {
  for (int b = 0; b < kBlocks; ++b)
    for (int p = 0; p < kGridKeys; ++p)
      if (lookup_key_code(p + b * kKeyPositions) == token) {
        *pos = p;
        *block = b;
        return true;
      }
  return false;
}

void start_paste(const std::string& text) {
  stop_paste();
  if (!g_reader) return;
  bool complete = true;
  int n = g_reader(text, g_paste.tokens, kPasteCapacity, &complete);
  if (n < 0) n = 0;
  int typed = 0;
  while (typed < n && typeable(g_paste.tokens[typed])) ++typed;
  g_paste.count = typed;
  g_paste.next = 0;
  g_paste.stopped_short = !complete || typed < n;
}

bool paste_running() { return g_paste.next < g_paste.count || g_paste.stopped_short; }

int next_pasted_key() {
  if (g_paste.next >= g_paste.count) {
    if (g_paste.stopped_short) beep();
    stop_paste();
    return -1;
  }
  const uint8_t token = g_paste.tokens[g_paste.next++];
  // As the PC keys for digits and letters do: the key gives this token whatever 2nd, ALPHA
  // or ALPHA-lock was pending.
  uint8_t& shift = g_shell.shift_flags_copy;
  shift &= static_cast<uint8_t>(~kShiftAll);
  int pos, block;
  // A token that no key gives comes as the menu that offers it hands it over.
  if (!key_for_token(token, &pos, &block)) return token;
  if (block == kSecondBlock) shift |= kShift2nd;
  if (block == kAlphaBlock) shift |= kShiftAlpha;
  // The highlight follows the keys on the face that shows them all.
  if (g_shell.current_view == View::kCalculator) g_shell.key_highlight = pos;
  return lookup_key_code(apply_shift(pos));
}

void stop_paste() {
  g_paste.count = 0;
  g_paste.next = 0;
  g_paste.stopped_short = false;
}

void reset_paste() { stop_paste(); }

}  // namespace vexa
