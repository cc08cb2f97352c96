#include "shell/key_table.h"

#include "shell/face_font.h"

namespace vexa {

#define INV "\x80"
#define SQ "\x81"
#define PI "\x82"
#define ROOT "\x83"
#define THETA "\x84"
#define DIV "\x85"
#define TIMES "\x86"
#define MINUS "\x87"
#define NEG "\x88"
#define STO "\x89"
#define SUPX "\x8A"

static_assert(INV[0] == kFaceInverse && SQ[0] == kFaceSquare && PI[0] == kFacePi &&
              ROOT[0] == kFaceRoot && THETA[0] == kFaceTheta && DIV[0] == kFaceDivide &&
              TIMES[0] == kFaceTimes && MINUS[0] == kFaceMinus && NEG[0] == kFaceNegative &&
              STO[0] == kFaceStore && SUPX[0] == kFaceSuperX);

const KeyInfo kKeyTable[kKeyPositions] = {
    // Row 0
    {"Y=", "", "", "Y=", {0xED, 0xED, 0xED}},
    {"RANGE", "", "", "RANGE", {0xEE, 0xEE, 0xEE}},
    {"ZOOM", "", "", "ZOOM", {0xF3, 0xF3, 0xF3}},
    {"TRACE", "", "", "TRACE", {0xEF, 0xEF, 0xEF}},
    {"GRAPH", "", "", "GRAPH", {0xF0, 0xF0, 0xF0}},
    // Row 1
    {"2nd", "", "", "2nd", {0, 0, 0}},
    {"INS", "", "", "INS", {0x05, 0x05, 0x05}},
    {"DEL", "", "", "DEL", {0x06, 0x06, 0x06}},
    {"", "", "", "LEFT", {0x02, 0x02, 0x02}},
    {"", "", "", "UP", {0x03, 0x03, 0x03}},
    // Row 2
    {"ALPHA", "A-LOCK", "", "ALPHA", {0, 0, 0}},
    {"X | T", "", "", "X|T", {kCodeXorT, kCodeXorT, kCodeXorT}},
    {"MODE", "", "", "MODE", {0xF2, 0xF2, 0xF2}},
    {"", "", "", "DOWN", {0x04, 0x04, 0x04}},
    {"", "", "", "RIGHT", {0x01, 0x01, 0x01}},
    // Row 3
    {"MATH", "TEST", "A", "MATH", {0xF5, 0xF6, 0x59}},
    {"MATRX", "STAT", "B", "MATRX", {0xF9, 0xFA, 0x5A}},
    {"PRGM", "DRAW", "C", "PRGM", {0xFC, 0xF4, 0x5B}},
    {"VARS", "Y-VARS", "", "VARS", {0xF8, 0xF7, 0xF8}},
    {"CLEAR", "QUIT", "", "CLEAR", {0xF1, 0xE6, 0xF1}},
    // Row 4
    {"x" INV, "ABS", "D", "X^-1", {0x47, 0x31, 0x5C}},
    {"SIN", "SIN" INV, "E", "SIN", {0x38, 0x39, 0x5D}},
    {"COS", "COS" INV, "F", "COS", {0x3A, 0x3B, 0x5E}},
    {"TAN", "TAN" INV, "G", "TAN", {0x3C, 0x3D, 0x5F}},
    {"^", PI, "H", "^", {0x46, 0x99, 0x60}},
    // Row 5
    {"x" SQ, ROOT, "I", "X^2", {0x48, 0x32, 0x61}},
    {"EE", "", "J", "EE", {0x1B, 0x1B, 0x62}},
    {"(", "", "K", "(", {0x1F, 0x1F, 0x63}},
    {")", "", "L", ")", {0x1D, 0x1D, 0x64}},
    {DIV, "", "M", "/", {0x29, 0x29, 0x65}},
    // Row 6
    {"LOG", "10" SUPX, "N", "LOG", {0x36, 0x37, 0x66}},
    {"7", "", "O", "7", {0x17, 0x17, 0x67}},
    {"8", "", "P", "8", {0x18, 0x18, 0x68}},
    {"9", "", "Q", "9", {0x19, 0x19, 0x69}},
    {TIMES, "", "R", "*", {0x28, 0x28, 0x6A}},
    // Row 7
    {"LN", "e" SUPX, "S", "LN", {0x34, 0x35, 0x6B}},
    {"4", "", "T", "4", {0x14, 0x14, 0x6C}},
    {"5", "", "U", "5", {0x15, 0x15, 0x6D}},
    {"6", "", "V", "6", {0x16, 0x16, 0x6E}},
    {MINUS, "", "W", "-", {0x27, 0x27, 0x6F}},
    // Row 8
    {"STO" STO, "", "X", "STO", {0x1C, 0x1C, 0x70}},
    {"1", "[A]", "Y", "1", {0x11, 0x86, 0x71}},
    {"2", "[B]", "Z", "2", {0x12, 0x87, 0x72}},
    {"3", "[C]", THETA, "3", {0x13, 0x88, 0x73}},
    {"+", "RESET", "\"", "+", {0x26, 0xFB, 0x2C}},
    // Row 9
    {"ON", "OFF", "", "ON", {0, 0, 0}},
    {"0", "{x}", "SPACE", "0", {0x10, 0x84, 0x56}},
    {".", "{y}", ",", ".", {0x1A, 0x85, 0x1E}},
    {"(" NEG ")", "ANS", "?", "(-)", {0x30, 0x57, 0x45}},
    {"ENTER", "ENTRY", "", "ENTER", {0xEC, 0xEB, 0xEC}},
    // Buttons
    {"DISPLAY", "", "", "DISPLAY", {0, 0, 0}},
    {"UTILS", "", "", "UTILS", {0, 0, 0}},
    {"EXIT", "", "", "EXIT", {0, 0, 0}},
};

#undef INV
#undef SQ
#undef PI
#undef ROOT
#undef THETA
#undef DIV
#undef TIMES
#undef MINUS
#undef NEG
#undef STO
#undef SUPX

}  // namespace vexa
