#include "shell/paste.h"

#include <algorithm>

#include "core/access/key_wait.h"
#include "core/base/flags.h"
#include "core/base/tokens.h"
#include "pc/pc.h"
#include "shell/console.h"
#include "shell/key_map.h"
#include "shell/key_table.h"
#include "shell/matrix_paste.h"
#include "shell/shell_state.h"

namespace vexa {
namespace {

constexpr uint8_t kShift2nd = bit_of(flags::kSecond);
constexpr uint8_t kShiftAlpha = bit_of(flags::kAlpha);
constexpr uint8_t kShiftAll = kShift2nd | kShiftAlpha | bit_of(flags::kAlphaLock);
constexpr int kSecondBlock = 1, kAlphaBlock = 2;
constexpr int kBlocks = 3;
constexpr const char* kStopNote = "paste stopped at ";
constexpr const char* kNotTyped = ": a menu choice, which no key types";
constexpr const char* kMatrixOutsideEditor =
    "the start: a matrix pastes into the matrix editor (MATRX, EDIT), at its dimensions";

struct Paste {
  uint8_t tokens[kPasteCapacity];
  int count = 0;
  int next = 0;
  bool stopped_short = false;  // the bell and the note when the typed part is done
  std::string stop;            // where the paste stopped and why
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
  std::string keys = text;
  if (matrix_entries(text, &keys) && !matrix_editor_at_row_count()) {
    g_paste.stopped_short = true;
    g_paste.stop = kMatrixOutsideEditor;
    return;
  }
  std::vector<PastedToken> read;
  std::string stop;
  g_reader(keys, kPasteCapacity, &read, &stop);
  const int n = static_cast<int>(std::min(read.size(), static_cast<size_t>(kPasteCapacity)));
  int typed = 0;
  while (typed < n && typeable(read[typed].token)) {
    g_paste.tokens[typed] = read[typed].token;
    ++typed;
  }
  if (typed < n)
    stop = "line " + std::to_string(read[typed].line) + ", column " +
           std::to_string(read[typed].column) + kNotTyped;
  g_paste.count = typed;
  g_paste.next = 0;
  g_paste.stopped_short = !stop.empty();
  g_paste.stop = stop;
}

bool paste_running() { return g_paste.next < g_paste.count || g_paste.stopped_short; }

int next_pasted_key() {
  if (g_paste.next >= g_paste.count) {
    if (g_paste.stopped_short) {
      beep();
      pc::the_pc().show_note(kStopNote + g_paste.stop);
    }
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
  g_paste.stop.clear();
}

void reset_paste() { stop_paste(); }

}  // namespace vexa
