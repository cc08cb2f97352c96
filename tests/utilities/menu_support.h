// Helpers of the utility screen's tests: runs of the vexa binary that open the utility screen,
// the text screens they print, the selection bar read from a screen picture, memory files
// made from a changed reset image, and the printer file.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "shell/memory_file.h"
#include "support/run_vexa.h"

namespace vexa::test {

// Keys that move the selection bar from item 1 to item `item` with Down.
inline std::string to_item(int item) {
  std::string keys;
  for (int i = 1; i < item; ++i) keys += "{Down}";
  return keys;
}

// A memory file: the reset image changed by `change`.
inline Bytes memory_file(const std::function<void()>& change = {}) {
  reset_memory();
  if (change) change();
  write_new_header();
  copy_core_to_image();
  return Bytes(g_memory_file, g_memory_file + kMemoryFileSize);
}

// The text screens a run printed with {textscreen}: 25 lines each. `console_before` is the
// console text printed before the first screen (kColdStartText or kWarmStartText).
inline std::vector<std::vector<std::string>> text_screens(const std::string& out,
                                                           const std::string& console_before) {
  std::vector<std::vector<std::string>> screens;
  if (out.compare(0, console_before.size(), console_before) != 0) return screens;
  std::string body = out.substr(console_before.size());
  const std::string exit_text = kExitText;
  if (body.size() >= exit_text.size() && body.compare(body.size() - exit_text.size(), exit_text.size(), exit_text) == 0)
    body.resize(body.size() - exit_text.size());
  std::vector<std::string> lines;
  for (size_t at = 0; at < body.size();) {
    size_t nl = body.find('\n', at);
    if (nl == std::string::npos) nl = body.size();
    lines.push_back(body.substr(at, nl - at));
    at = nl + 1;
  }
  for (size_t i = 0; i + 25 <= lines.size(); i += 25)
    screens.emplace_back(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i) + 25);
  return screens;
}

// The characters of a line of UTF-8 text, one string each.
inline std::vector<std::string> utf8_chars(const std::string& line) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < line.size();) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    chars.push_back(line.substr(i, n));
    i += n;
  }
  return chars;
}

// The text of a screen line from column `col` (counted from 1), `n` characters.
inline std::string cells(const std::string& line, int col, int n) {
  std::vector<std::string> chars = utf8_chars(line);
  std::string s;
  for (int i = col - 1; i < col - 1 + n && i < static_cast<int>(chars.size()); ++i) s += chars[static_cast<size_t>(i)];
  return s;
}

// The message area (rows 17-22, columns 44-76) of a screen, trailing blanks removed.
inline std::vector<std::string> message_area(const std::vector<std::string>& screen) {
  std::vector<std::string> rows;
  for (int r = 17; r <= 22; ++r) {
    std::string s = cells(screen[static_cast<size_t>(r - 1)], 44, 33);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    rows.push_back(s);
  }
  return rows;
}

// Whether text cell (row, col), counted from 1, is drawn in the highlight attribute (blue on
// light grey) in a {screen} picture of the text screen (grey pixels of 640x200): the normal
// attribute's black background shows in every cell but a full block, the highlight has none.
inline bool cell_highlighted(const Bytes& pixels, int row, int col) {
  constexpr uint8_t kBlack = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (pixels[static_cast<size_t>((row - 1) * 8 + y) * 640 + static_cast<size_t>((col - 1) * 8 + x)] == kBlack)
        return false;
  return true;
}

// The items whose selection bar cells are highlighted, read from the first cell of each run.
inline std::vector<int> highlighted_items(const Bytes& pixels) {
  std::vector<int> items;
  for (int item = 1; item <= 25; ++item) {
    int row = item <= 18 ? item + 3 : item <= 20 ? item - 15 : item - 11;
    int col = item <= 18 ? 4 : 44;
    if (cell_highlighted(pixels, row, col)) items.push_back(item);
  }
  return items;
}

inline std::string as_text(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace vexa::test
