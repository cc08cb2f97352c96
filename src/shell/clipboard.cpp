#include "shell/clipboard.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/access/value_text.h"
#include "core/base/chars.h"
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

// A formatted field as text, without the blanks before it.
std::string formatted_text(const ValueField& field) {
  std::string s;
  for (const uint8_t c : field) {
    if ((c & ch::kCodeMask) != ch::kBlank || !s.empty()) s += formatter_char(c & ch::kCodeMask);
    if (c & ch::kStringEnd) break;
  }
  return s;
}

}  // namespace

std::string result_text() {
  int rows = 0, cols = 0;
  if (!ans_is_matrix(&rows, &cols)) {
    return formatted_text(format_ans());
  }
  // As the home screen lays a matrix out: each column one wider than its longest element,
  // the element after a blank.
  std::vector<std::vector<std::string>> cells(rows, std::vector<std::string>(cols));
  std::vector<size_t> width(cols, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      cells[r][c] = formatted_text(format_ans_element(r + 1, c + 1));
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
  std::string text;
  {
    const KeptWorkRegisters kept;
    text = result_text();
  }
  pc::the_pc().set_clipboard_text(text);
}

void paste_clipboard() { start_paste(pc::the_pc().clipboard_text()); }

}  // namespace vexa
