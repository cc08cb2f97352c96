#include "shell/clipboard.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/access/value_text.h"
#include "core/base/chars.h"
#include "core/memory/ram.h"
#include "pc/pc.h"
#include "shell/paste.h"

namespace vexa {
namespace {

constexpr char kOpen = '[', kClose = ']', kBlank = ' ', kRowEnd = '\n';

// The characters the number formatter writes, as ASCII.
char formatter_char(uint8_t code) {
  if (code >= ch::kDigit0 && code < ch::kDigit0 + 10) return static_cast<char>('0' + code - ch::kDigit0);
  switch (code) {
    case ch::kNegative: return '-';
    case ch::kPoint: return '.';
    case ch::kExponentMark: return 'E';
    default: return kBlank;
  }
}

// The formatted text in the display text buffer, without the blanks before it.
std::string formatted_text() {
  std::string s;
  for (int p = ram::kDisplayText;; ++p) {
    const uint8_t c = ram_byte(p);
    if ((c & ch::kCodeMask) != ch::kBlank || !s.empty()) s += formatter_char(c & ch::kCodeMask);
    if (c & ch::kStringEnd) break;
  }
  return s;
}

}  // namespace

std::string result_text() {
  int rows = 0, cols = 0;
  if (!ans_is_matrix(&rows, &cols)) {
    format_ans();
    return formatted_text();
  }
  // As the home screen lays a matrix out: each column one wider than its longest element,
  // the element after a blank.
  std::vector<std::vector<std::string>> cells(rows, std::vector<std::string>(cols));
  std::vector<size_t> width(cols, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      format_ans_element(r + 1, c + 1);
      cells[r][c] = formatted_text();
      width[c] = std::max(width[c], cells[r][c].size());
    }
  std::string out;
  for (int r = 0; r < rows; ++r) {
    if (r > 0) out += kRowEnd;
    out += kOpen;
    for (int c = 0; c < cols; ++c) {
      out += kBlank;
      out += cells[r][c];
      out.append(width[c] - cells[r][c].size(), kBlank);
    }
    out += kClose;
  }
  return out;
}

void copy_result() {
  // The formatter works in the work registers; the calculator finds them as it left them.
  constexpr int kRegisters = ram::kW5 + ram::kWorkRegSize - ram::kW1;
  uint8_t saved[kRegisters];
  std::memcpy(saved, ram_ptr(ram::kW1), kRegisters);
  const std::string text = result_text();
  std::memcpy(ram_ptr(ram::kW1), saved, kRegisters);
  pc::the_pc().set_clipboard_text(text);
}

void paste_clipboard() { start_paste(pc::the_pc().clipboard_text()); }

}  // namespace vexa
