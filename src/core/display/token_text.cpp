// The token display strings, written in the Unicode of charset_utf8.h and stored encoded.
#include "core/display/token_text.h"

#include <array>
#include <string_view>

#include "core/display/char_encode.h"
#include "core/base/tokens.h"

namespace vexa {
namespace {

constexpr int kTokenCount = kLastDisplayToken - kFirstDisplayToken + 1;  // 228

constexpr std::array<std::string_view, kTokenCount> kTexts = {
    // 0x07-0x0F program call and zoom items
    "Prgm", "Box", "Zoom In", "Zoom Out", "Set Factors", "Square", "Standard", "Trig", "Integer",
    // 0x10-0x19 digits
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    // 0x1A-0x2B number marks and operators
    ".", "ᴇ", "→", ")", ",", "(", "=", "≠", "<", "≤", ">", "≥", "+", "-", "*", "/", " nCr ",
    " nPr ",
    // 0x2C-0x37 quote and prefix functions
    "\"", "IPart ", "Int ", "FPart ", "⁻", "abs ", "√", "³√", "ln ", "e^", "log ", "10^",
    // 0x38-0x43 trigonometric and hyperbolic functions
    "sin ", "sin⁻¹ ", "cos ", "cos⁻¹ ", "tan ", "tan⁻¹ ", "sinh ", "sinh⁻¹ ", "cosh ",
    "cosh⁻¹ ", "tanh ", "tanh⁻¹ ",
    // 0x44-0x4D det, ?, power and postfix operators
    "det ", "?", "^", "⁻¹", "²", "ᵀ", "³", "!", "ʳ", "°",
    // 0x4E-0x58 multi-argument functions, space, Ans, Rand
    "round(", "R→P(", "P→R(", "RowSwap(", "Row+(", "*Row(", "*Row+(", "NDeriv(", " ", "Ans",
    "Rand",
    // 0x59-0x73 letters and theta
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "θ",
    // 0x74-0x88 dimensions, range variables, list elements, matrices
    "Arow", "Acol", "Brow", "Bcol", "Crow", "Ccol", "Tmin", "Tmax", "Tstep", "Xmin", "Xmax",
    "Xscl", "Ymin", "Ymax", "Yscl", "Xres", "{x}(", "{y}(", "[A]", "[B]", "[C]",
    // 0x89-0x98 statistics results and Dim{x}
    "Σx", "Σx²", "Σxy", "Σy", "Σy²", "n", "x̄", "σx", "Sx", "ȳ", "σy", "Sy", "b", "a", "r",
    "Dim{x}",
    // 0x99-0xA5 pi and statistics commands
    "π", "1-Var", "LinReg", "ExpReg", "LnReg", "PwrReg", "xSort", "ySort", "ClrStat", "RegEQ",
    "Hist", "xyLine", "Scatter",
    // 0xA6-0xB6 mode settings
    "Rad", "Deg", "Norm", "Sci", "Eng", "Float", "Fix ", "Function", "Param", "Connected",
    "Dot", "Sequence", "Simul", "Grid Off", "Grid On", "Rect", "Polar",
    // 0xB7-0xC0 program control
    "Disp ", "Input ", "Pause", "End", "Stop", "Lbl ", "Goto ", "If ", "IS>(", "DS<(",
    // 0xC1-0xCA functions
    "Y1", "Y2", "Y3", "Y4", "X1t", "Y1t", "X2t", "Y2t", "X3t", "Y3t",
    // 0xCB-0xDA function selection
    "All-On", "Y1-On", "Y2-On", "Y3-On", "Y4-On", "X1t-On", "X2t-On", "X3t-On", "All-Off",
    "Y1-Off", "Y2-Off", "Y3-Off", "Y4-Off", "X1t-Off", "X2t-Off", "X3t-Off",
    // 0xDB-0xE4 drawing and screen commands
    "Line(", "PT-On(", "PT-Off(", "PT-Chg(", "DrawF ", "Shade(", "ClrDraw", "ClrHome",
    "DispHome", "DispGraph",
    // 0xE5-0xEA menu items
    "Reset", "No", "Prgm", "Prgm", " ", "Edit",
};

constexpr int kTableSize = ch::encoded_table_size(kTexts);
constexpr auto kTable = ch::encode_table<kTableSize>(kTexts);

constexpr bool widths_fit() {
  for (std::string_view t : kTexts)
    if (ch::encoded_length(t) > 11) return false;
  return true;
}
static_assert(widths_fit(), "a token display string is longer than 11 characters");

}  // namespace

const uint8_t* token_string(uint8_t token) {
  if (token < kFirstDisplayToken || token > kLastDisplayToken) token = tok::kSpace;
  return kTable.bytes.data() + kTable.start[token - kFirstDisplayToken];
}

int token_width(uint8_t token) {
  if (token == tok::kLineBreak) return 0;
  const uint8_t* s = token_string(token);
  int n = 1;
  while (!(*s++ & ch::kStringEnd)) ++n;
  return n;
}

}  // namespace vexa
