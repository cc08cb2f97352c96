// Key scripts that type programs in the program editor and run them, written in a small
// notation so that a case reads like the program:
//   |            ENTER (a new line at the end of the program)
//   >            STO
//   ~            the negation key
//   #            the x² key
//   [Lbl] [Goto] [If] [IS>(] [DS<(] [Pause] [End] [Stop]   the editor's PRGM CTL items
//   [Disp] [Input]                                          its I/O items
//   [Prgm1] ... [Prgm@]                                     a call, from its third submenu
//   [=] [>] [<]                                             the TEST items
// Everything else is typed as the PC key it is (digits, letters, + - * / ^ ( ) , . ").
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/memory/ram_map.h"
#include "support/lcd_reading.h"
#include "support/run_vexa.h"

namespace vexa::test {

inline const std::string kQuit = "{F6}{key CLEAR}";
inline const std::string kEntryKey = "{F6}{key ENTER}";

// The keys of a program text in the notation above.
inline std::string program_keys(const std::string& text) {
  static const std::map<std::string, std::string> kNamed = {
      {"Lbl", "{key PRGM}1"},        {"Goto", "{key PRGM}2"},        {"If", "{key PRGM}3"},
      {"IS>(", "{key PRGM}4"},       {"DS<(", "{key PRGM}5"},        {"Pause", "{key PRGM}6"},
      {"End", "{key PRGM}7"},        {"Stop", "{key PRGM}8"},        {"Disp", "{key PRGM}{key RIGHT}1"},
      {"Input", "{key PRGM}{key RIGHT}2"}, {"=", "{F6}{key MATH}1"}, {">", "{F6}{key MATH}3"},
      {"<", "{F6}{key MATH}5"},
  };
  std::string keys;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '[') {
      size_t close = text.find(']', i);
      std::string name = text.substr(i + 1, close - i - 1);
      i = close;
      if (name.rfind("Prgm", 0) == 0) {
        keys += "{key PRGM}{key LEFT}" + name.substr(4);
      } else {
        keys += kNamed.at(name);
      }
      continue;
    }
    switch (c) {
      case '|': keys += "="; break;
      case '>': keys += "{key STO}"; break;
      case '~': keys += "{key (-)}"; break;
      case '#': keys += "{key X^2}"; break;
      default: keys += c; break;
    }
  }
  return keys;
}

// Opens program `id` (a digit, a letter or @ for theta) from the PRGM edit list, names it
// `name` in the name field and types `text` after DOWN; QUIT goes home.
inline std::string write_program(const std::string& id, const std::string& text, const std::string& name = "") {
  return "{key PRGM}{key RIGHT}" + id + name + "{key DOWN}" + program_keys(text) + kQuit;
}

// Runs program `id` from the home screen: Prgm chosen in the PRGM run list, then ENTER.
inline std::string run_program(const std::string& id) { return "{key PRGM}" + id + "="; }

// A small non-negative integer as a stored real, as the calculator stores it (exponent byte
// 0x80 + the power of ten, the digits in BCD from the first byte after it).
inline Bytes stored_integer(int n) {
  if (n == 0) return {0x80, 0, 0, 0, 0, 0, 0, 0};
  std::string digits = std::to_string(n);
  Bytes b(8, 0);
  b[0] = static_cast<uint8_t>(0x80 + digits.size() - 1);
  for (size_t i = 0; i < digits.size(); ++i) {
    uint8_t d = static_cast<uint8_t>(digits[i] - '0');
    b[1 + i / 2] |= static_cast<uint8_t>(i % 2 == 0 ? d << 4 : d);
  }
  return b;
}

// RAM offset of letter variable c ('A'-'Z').
inline int letter(char c) { return ram::kLetterVars + 8 * (c - 'A'); }

// RAM offsets of the program table.
using ram::kProgramArea;
inline int program_word(int slot) { return ram::kProgramOffsets + 2 * slot; }
inline int program_name(int slot) { return ram::kProgramNames + 8 * slot; }

// The bytes of program `slot` in a RAM image, from the offset table.
inline Bytes program_bytes(const Bytes& ram, int slot) {
  auto word = [&](int off) { return ram[off] | ram[off + 1] << 8; };
  int from = word(program_word(slot)), to = word(program_word(slot + 1));
  if (from < kProgramArea || to < from || to > ram::kProgramAreaEnd) return {0xFF};
  return Bytes(ram.begin() + from, ram.begin() + to);
}

}  // namespace vexa::test
