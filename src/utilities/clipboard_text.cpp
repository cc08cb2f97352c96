/*
 * Fits the program-text reader to the shell's paste by copying its vector into the caller's array.
 */
#include "utilities/clipboard_text.h"

#include <algorithm>
#include <vector>

#include "shell/paste.h"
#include "utilities/program_text.h"

namespace vexa {
namespace {

int read_pasted_text(const std::string& text, uint8_t* tokens, int capacity, bool* complete) {
  std::vector<uint8_t> read;
  TextError error;
  *complete = text_to_tokens(text, &read, static_cast<size_t>(capacity), &error);
  // Cut to the capacity before the copy, so the caller's array is not overrun.
  const int n = static_cast<int>(std::min(read.size(), static_cast<size_t>(capacity)));
  std::copy(read.begin(), read.begin() + n, tokens);
  return n;
}

}  // namespace

void install_clipboard_text() { set_paste_reader(read_pasted_text); }

}  // namespace vexa
