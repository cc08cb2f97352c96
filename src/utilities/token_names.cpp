// The token name table: one ASCII name per token code, indexed by code - 7.
#include "utilities/token_names.h"

#include <array>
#include <string_view>

#include "core/base/sizes.h"

namespace vexa {
namespace {

constexpr int kTokenCount = kLastToken - kFirstToken + 1;  // 230

constexpr std::array<const char*, kTokenCount> kNames = {
    // 0x07-0x0F
    "Prgm", "Box", "Zoom In", "Zoom Out", "Set Factors", "Square", "Standard", "Trig", "Integer",
    // 0x10-0x19
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    // 0x1A-0x2B
    ".", "E", "->", ")", ",", "(", "=", "<>", "<", "<=", ">", "=>", "+", "-", "*", "/", " nCr ",
    " nPr ",
    // 0x2C-0x37
    "\"", "IPart ", "Int ", "FPart ", "-", "abs ", "sqrt ", "cbrt ", "ln ", "e^", "log ", "10^",
    // 0x38-0x43
    "sin ", "arcsin ", "cos ", "arccos ", "tan ", "arctan ", "sinh ", "invsinh ", "cosh ",
    "invcosh ", "tanh ", "invtanh ",
    // 0x44-0x4D
    "det", "?", "^", "^-1", "^2", "'", "^3", "!", "(rad)", "(deg)",
    // 0x4E-0x58
    "Round(", "R->P(", "P->R(", "RowSwap(", "Row+(", "*Row(", "*Row+(", "NDeriv(", " ", "Ans",
    "Rand",
    // 0x59-0x73
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "@",
    // 0x74-0x88
    "Arow", "Acol", "Brow", "Bcol", "Crow", "Ccol", "Tmin", "Tmax", "Tstep", "Xmin", "Xmax",
    "Xscl", "Ymin", "Ymax", "Yscl", "Xres", "{x}(", "{y}(", "[A]", "[B]", "[C]",
    // 0x89-0x98
    "Sumx ", "Sumxsq ", "Sumxy ", "Sumy ", "Sumysq ", "n", "Xbar ", "Sigmax ", "Sx ", "Ybar ",
    "Sigmay ", "Sy ", "b", "a", "r", "Dim{x}",
    // 0x99-0xA5
    "Pi", "1-Var", "LinReg", "ExpReg", "LnReg", "PwrReg", "xSort", "ySort", "ClrStat", "RegEQ",
    "Hist", "xyLine", "Scatter",
    // 0xA6-0xB6
    "Rad", "Deg", "Norm", "Sci", "Eng", "Float", "Fix ", "Function", "Param", "Connected", "Dot",
    "Sequence", "Simul", "Grid Off", "Grid On", "Rect", "Polar",
    // 0xB7-0xC0
    "Disp ", "Input ", "Pause", "End", "Stop", "Lbl ", "Goto ", "If ", "IS>(", "DS<(",
    // 0xC1-0xCA
    "Y1", "Y2", "Y3", "Y4", "X1t", "Y1t", "X2t", "Y2t", "X3t", "Y3t",
    // 0xCB-0xDA
    "All-On", "Y1-On", "Y2-On", "Y3-On", "Y4-On", "X1t-On", "X2t-On", "X3t-On", "All-Off",
    "Y1-Off", "Y2-Off", "Y3-Off", "Y4-Off", "X1t-Off", "X2t-Off", "X3t-Off",
    // 0xDB-0xE4
    "Line(", "PT-On(", "PT-Off(", "PT-Chg(", "DrawF ", "Shade(", "ClrDraw", "ClrHome",
    "DispHome", "DispGraph",
    // 0xE5-0xEC; the line break opens the next printed line with " :"
    "Reset", "No", "Prgm", "Prgm", " ", "Edit", " ", "\r\n :",
};

constexpr bool names_fit() {
  for (const char* name : kNames) {
    std::string_view s = name;
    if (s.empty() || s.size() > static_cast<size_t>(kTokenNameMax)) return false;
    for (char c : s)
      if (static_cast<unsigned char>(c) > 0x7E) return false;
  }
  return true;
}
static_assert(names_fit(), "a token name is empty, too long or not ASCII");

// "\HH" for the bytes that are no token.
struct OutsideNames {
  char text[256][4];
};

constexpr OutsideNames make_outside_names() {
  OutsideNames t{};
  constexpr char kHex[] = "0123456789ABCDEF";
  for (int b = 0; b < 256; ++b) {
    t.text[b][0] = '\\';
    t.text[b][1] = kHex[b >> 4];
    t.text[b][2] = kHex[b & 15];
    t.text[b][3] = 0;
  }
  return t;
}
constexpr OutsideNames kOutside = make_outside_names();

}  // namespace

const char* token_text(uint8_t code) {
  if (code < kFirstToken || code > kLastToken) return kOutside.text[code];
  return kNames[code - kFirstToken];
}

std::string detokenize(const uint8_t* tokens, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += token_text(tokens[i]);
  return out;
}

std::string printed_program(char identifier, const uint8_t* name8, const uint8_t* body,
                            size_t n) {
  std::string out = "Prgm";
  out += identifier;
  out += ": ";
  out += detokenize(name8, kProgramNameSize);
  out += "\r\n :";
  out += detokenize(body, n);
  out += "\r\n\r\n";
  return out;
}

}  // namespace vexa
