// Every token's two names side by side, so that they cannot drift apart: as the LCD shows it
// (in the Unicode of the calculator's character set, encoded by core/display/token_text.cpp)
// and as the printer prints it (ASCII, utilities/token_names.cpp). One entry per token, in
// code order from tok::kFirst.
#pragma once
#include <array>
#include <string_view>

#include "core/base/tokens.h"

namespace vexa {

struct TokenNames {
  std::string_view lcd;
  const char* printed;
};

inline constexpr std::array<TokenNames, tok::kCount> kTokenNames = {{
    // 0x07-0x0F program call and zoom items
    {"Prgm", "Prgm"}, {"Box", "Box"}, {"Zoom In", "Zoom In"}, {"Zoom Out", "Zoom Out"},
    {"Set Factors", "Set Factors"}, {"Square", "Square"}, {"Standard", "Standard"},
    {"Trig", "Trig"}, {"Integer", "Integer"},
    // 0x10-0x19 digits
    {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"},
    {"8", "8"}, {"9", "9"},
    // 0x1A-0x2B number marks and operators
    {".", "."}, {"ᴇ", "E"}, {"→", "->"}, {")", ")"}, {",", ","}, {"(", "("}, {"=", "="},
    {"≠", "<>"}, {"<", "<"}, {"≤", "<="}, {">", ">"}, {"≥", "=>"}, {"+", "+"}, {"-", "-"},
    {"*", "*"}, {"/", "/"}, {" nCr ", " nCr "}, {" nPr ", " nPr "},
    // 0x2C-0x37 quote and prefix functions
    {"\"", "\""}, {"IPart ", "IPart "}, {"Int ", "Int "}, {"FPart ", "FPart "}, {"⁻", "-"},
    {"abs ", "abs "}, {"√", "sqrt "}, {"³√", "cbrt "}, {"ln ", "ln "}, {"e^", "e^"},
    {"log ", "log "}, {"10^", "10^"},
    // 0x38-0x43 trigonometric and hyperbolic functions
    {"sin ", "sin "}, {"sin⁻¹ ", "arcsin "}, {"cos ", "cos "}, {"cos⁻¹ ", "arccos "},
    {"tan ", "tan "}, {"tan⁻¹ ", "arctan "}, {"sinh ", "sinh "}, {"sinh⁻¹ ", "invsinh "},
    {"cosh ", "cosh "}, {"cosh⁻¹ ", "invcosh "}, {"tanh ", "tanh "}, {"tanh⁻¹ ", "invtanh "},
    // 0x44-0x4D det, ?, power and postfix operators
    {"det ", "det"}, {"?", "?"}, {"^", "^"}, {"⁻¹", "^-1"}, {"²", "^2"}, {"ᵀ", "'"}, {"³", "^3"},
    {"!", "!"}, {"ʳ", "(rad)"}, {"°", "(deg)"},
    // 0x4E-0x58 multi-argument functions, space, Ans, Rand
    {"round(", "Round("}, {"R→P(", "R->P("}, {"P→R(", "P->R("}, {"RowSwap(", "RowSwap("},
    {"Row+(", "Row+("}, {"*Row(", "*Row("}, {"*Row+(", "*Row+("}, {"NDeriv(", "NDeriv("},
    {" ", " "}, {"Ans", "Ans"}, {"Rand", "Rand"},
    // 0x59-0x73 letters and theta
    {"A", "A"}, {"B", "B"}, {"C", "C"}, {"D", "D"}, {"E", "E"}, {"F", "F"}, {"G", "G"}, {"H", "H"},
    {"I", "I"}, {"J", "J"}, {"K", "K"}, {"L", "L"}, {"M", "M"}, {"N", "N"}, {"O", "O"}, {"P", "P"},
    {"Q", "Q"}, {"R", "R"}, {"S", "S"}, {"T", "T"}, {"U", "U"}, {"V", "V"}, {"W", "W"}, {"X", "X"},
    {"Y", "Y"}, {"Z", "Z"}, {"θ", "@"},
    // 0x74-0x88 dimensions, range variables, list elements, matrices
    {"Arow", "Arow"}, {"Acol", "Acol"}, {"Brow", "Brow"}, {"Bcol", "Bcol"}, {"Crow", "Crow"},
    {"Ccol", "Ccol"}, {"Tmin", "Tmin"}, {"Tmax", "Tmax"}, {"Tstep", "Tstep"}, {"Xmin", "Xmin"},
    {"Xmax", "Xmax"}, {"Xscl", "Xscl"}, {"Ymin", "Ymin"}, {"Ymax", "Ymax"}, {"Yscl", "Yscl"},
    {"Xres", "Xres"}, {"{x}(", "{x}("}, {"{y}(", "{y}("}, {"[A]", "[A]"}, {"[B]", "[B]"},
    {"[C]", "[C]"},
    // 0x89-0x98 statistics results and Dim{x}
    {"Σx", "Sumx "}, {"Σx²", "Sumxsq "}, {"Σxy", "Sumxy "}, {"Σy", "Sumy "}, {"Σy²", "Sumysq "},
    {"n", "n"}, {"x̄", "Xbar "}, {"σx", "Sigmax "}, {"Sx", "Sx "}, {"ȳ", "Ybar "},
    {"σy", "Sigmay "}, {"Sy", "Sy "}, {"b", "b"}, {"a", "a"}, {"r", "r"}, {"Dim{x}", "Dim{x}"},
    // 0x99-0xA5 pi and statistics commands
    {"π", "Pi"}, {"1-Var", "1-Var"}, {"LinReg", "LinReg"}, {"ExpReg", "ExpReg"}, {"LnReg", "LnReg"},
    {"PwrReg", "PwrReg"}, {"xSort", "xSort"}, {"ySort", "ySort"}, {"ClrStat", "ClrStat"},
    {"RegEQ", "RegEQ"}, {"Hist", "Hist"}, {"xyLine", "xyLine"}, {"Scatter", "Scatter"},
    // 0xA6-0xB6 mode settings
    {"Rad", "Rad"}, {"Deg", "Deg"}, {"Norm", "Norm"}, {"Sci", "Sci"}, {"Eng", "Eng"},
    {"Float", "Float"}, {"Fix ", "Fix "}, {"Function", "Function"}, {"Param", "Param"},
    {"Connected", "Connected"}, {"Dot", "Dot"}, {"Sequence", "Sequence"}, {"Simul", "Simul"},
    {"Grid Off", "Grid Off"}, {"Grid On", "Grid On"}, {"Rect", "Rect"}, {"Polar", "Polar"},
    // 0xB7-0xC0 program control
    {"Disp ", "Disp "}, {"Input ", "Input "}, {"Pause", "Pause"}, {"End", "End"}, {"Stop", "Stop"},
    {"Lbl ", "Lbl "}, {"Goto ", "Goto "}, {"If ", "If "}, {"IS>(", "IS>("}, {"DS<(", "DS<("},
    // 0xC1-0xCA functions
    {"Y1", "Y1"}, {"Y2", "Y2"}, {"Y3", "Y3"}, {"Y4", "Y4"}, {"X1t", "X1t"}, {"Y1t", "Y1t"},
    {"X2t", "X2t"}, {"Y2t", "Y2t"}, {"X3t", "X3t"}, {"Y3t", "Y3t"},
    // 0xCB-0xDA function selection
    {"All-On", "All-On"}, {"Y1-On", "Y1-On"}, {"Y2-On", "Y2-On"}, {"Y3-On", "Y3-On"},
    {"Y4-On", "Y4-On"}, {"X1t-On", "X1t-On"}, {"X2t-On", "X2t-On"}, {"X3t-On", "X3t-On"},
    {"All-Off", "All-Off"}, {"Y1-Off", "Y1-Off"}, {"Y2-Off", "Y2-Off"}, {"Y3-Off", "Y3-Off"},
    {"Y4-Off", "Y4-Off"}, {"X1t-Off", "X1t-Off"}, {"X2t-Off", "X2t-Off"}, {"X3t-Off", "X3t-Off"},
    // 0xDB-0xE4 drawing and screen commands
    {"Line(", "Line("}, {"PT-On(", "PT-On("}, {"PT-Off(", "PT-Off("}, {"PT-Chg(", "PT-Chg("},
    {"DrawF ", "DrawF "}, {"Shade(", "Shade("}, {"ClrDraw", "ClrDraw"}, {"ClrHome", "ClrHome"},
    {"DispHome", "DispHome"}, {"DispGraph", "DispGraph"},
    // 0xE5-0xEC menu items, ENTRY and the line break (the LCD shows neither: ENTRY is a
    // key, and the line break ends a display line; printed, it opens the next line with " :")
    {"Reset", "Reset"}, {"No", "No"}, {"Prgm", "Prgm"}, {"Prgm", "Prgm"}, {" ", " "},
    {"Edit", "Edit"}, {"", " "}, {"", "\r\n :"},
}};

}  // namespace vexa
