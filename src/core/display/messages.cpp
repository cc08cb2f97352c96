// Message texts, written in the Unicode of charset_utf8.h and stored encoded. The three
// memory labels of the RESET screen are 11 characters wide so that each, followed by a
// 5-column number, fills one text row.
#include "core/display/messages.h"

#include <array>
#include <string_view>

#include "core/display/char_encode.h"

namespace vexa {
namespace {

constexpr std::array<std::string_view, msg::kCount> kTexts = {
    "BREAK",        "Free       ", "CALC",     "CTL",        "DATA",   "DIM",
    "Erase?",       "Done",        "DRAW",     "EDIT",       "1:Goto",      "1:Quit",
    "1:No 2:Yes",   "2:Quit",      "ERASE",    "ERR:",       "EXEC",        "PRGM",
    "GRAPH",        "HYP",         "INVALID",  "I/O",        "LR",          "MATRX",
    "MATH",         "VEXA PC V1.1",  "MEMORY",   "NUM",        "MODE",        "OFF",
    "INPUT",        "ON",          "PRB",      "PROGRAM",    "Prgm       ", "VARS",
    "RANGE",        "RESET",       "ZOOM",     "RNG",        "Y-VARS",      "Σ",
    "Stat       ",  "SYNTAX",      "TEST",     "XY",         "Y",           "ZOOM",
    "ZOOM FACTORS",
};

constexpr int kTableSize = ch::encoded_table_size(kTexts);
constexpr auto kTable = ch::encode_table<kTableSize>(kTexts);

}  // namespace

const uint8_t* message_string(int number) {
  if (number < 0 || number >= msg::kCount) number = 0;
  return kTable.bytes.data() + kTable.start[number];
}

}  // namespace vexa
