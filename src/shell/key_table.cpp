/*
 * Holds the one table that ties each face position to its printed legends, its script name and its
 * codes. Key mapping reads the codes by position and shift block, and the script name search walks
 * the same rows, so a row's place in the table is its identity. The legends use face font codes
 * above 0x7F for symbols, while the script names stay plain ASCII.
 */
#include "shell/key_table.h"

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "shell/face_font.h"

namespace vexa {

// Macros, because only string literals join when written side by side: "x" INV becomes the two
// characters x and 0x80. Keeping each symbol in a literal of its own also stops the \x escape from
// taking in following hex digits, as "\x80A" would. The names are short and general, so they are
// undefined again after the table.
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

// Ties the literals above to the face font's constants, so that renumbering a symbol in one place
// only stops the build instead of printing a wrong glyph.
static_assert(INV[0] == kFaceInverse && SQ[0] == kFaceSquare && PI[0] == kFacePi &&
              ROOT[0] == kFaceRoot && THETA[0] == kFaceTheta && DIV[0] == kFaceDivide &&
              TIMES[0] == kFaceTimes && MINUS[0] == kFaceMinus && NEG[0] == kFaceNegative &&
              STO[0] == kFaceStore && SUPX[0] == kFaceSuperX);

// The index is row * 5 + column, then the buttons at 50 to 52: "7" in row 6, column 1 is 31.
// key_map.cpp has such positions as plain numbers, so moving a row means changing them too. A key
// without a 2nd or ALPHA function repeats its plain code, so that 2nd then 7 still enters 7; 0 is
// left for keys the key service handles by position. All 53 rows must be present: a missing one
// would compile as null names, which the script name search passes to strcmp.
const KeyInfo kKeyTable[kKeyPositions] = {
    // Row 0
    {"Y=", "", "", "Y=", {key::kYEquals, key::kYEquals, key::kYEquals}},
    {"RANGE", "", "", "RANGE", {key::kRange, key::kRange, key::kRange}},
    {"ZOOM", "", "", "ZOOM", {key::kZoom, key::kZoom, key::kZoom}},
    {"TRACE", "", "", "TRACE", {key::kTrace, key::kTrace, key::kTrace}},
    {"GRAPH", "", "", "GRAPH", {key::kGraph, key::kGraph, key::kGraph}},
    // Row 1
    {"2nd", "", "", "2nd", {0, 0, 0}},
    {"INS", "", "", "INS", {key::kIns, key::kIns, key::kIns}},
    {"DEL", "", "", "DEL", {key::kDel, key::kDel, key::kDel}},
    {"", "", "", "LEFT", {key::kLeft, key::kLeft, key::kLeft}},
    {"", "", "", "UP", {key::kUp, key::kUp, key::kUp}},
    // Row 2
    {"ALPHA", "A-LOCK", "", "ALPHA", {0, 0, 0}},
    {"X | T", "", "", "X|T", {kCodeXorT, kCodeXorT, kCodeXorT}},
    {"MODE", "", "", "MODE", {key::kMode, key::kMode, key::kMode}},
    {"", "", "", "DOWN", {key::kDown, key::kDown, key::kDown}},
    {"", "", "", "RIGHT", {key::kRight, key::kRight, key::kRight}},
    // Row 3
    {"MATH", "TEST", "A", "MATH", {key::kMath, key::kTest, tok::kA}},
    {"MATRX", "STAT", "B", "MATRX", {key::kMatrx, key::kStat, tok::kB}},
    {"PRGM", "DRAW", "C", "PRGM", {key::kPrgm, key::kDraw, tok::kC}},
    {"VARS", "Y-VARS", "", "VARS", {key::kVars, key::kYVars, key::kVars}},
    {"CLEAR", "QUIT", "", "CLEAR", {key::kClear, key::kQuit, key::kClear}},
    // Row 4
    {"x" INV, "ABS", "D", "X^-1", {tok::kInverse, tok::kAbs, tok::kD}},
    {"SIN", "SIN" INV, "E", "SIN", {tok::kSin, tok::kArcsin, tok::kE}},
    {"COS", "COS" INV, "F", "COS", {tok::kCos, tok::kArccos, tok::kF}},
    {"TAN", "TAN" INV, "G", "TAN", {tok::kTan, tok::kArctan, tok::kG}},
    {"^", PI, "H", "^", {tok::kPower, tok::kPi, tok::kH}},
    // Row 5
    {"x" SQ, ROOT, "I", "X^2", {tok::kSquared, tok::kSqrt, tok::kI}},
    {"EE", "", "J", "EE", {tok::kEE, tok::kEE, tok::kJ}},
    {"(", "", "K", "(", {tok::kOpenParen, tok::kOpenParen, tok::kK}},
    {")", "", "L", ")", {tok::kCloseParen, tok::kCloseParen, tok::kL}},
    {DIV, "", "M", "/", {tok::kDivide, tok::kDivide, tok::kM}},
    // Row 6
    {"LOG", "10" SUPX, "N", "LOG", {tok::kLog, tok::kPow10, tok::kN}},
    {"7", "", "O", "7", {tok::kDigit7, tok::kDigit7, tok::kO}},
    {"8", "", "P", "8", {tok::kDigit8, tok::kDigit8, tok::kP}},
    {"9", "", "Q", "9", {tok::kDigit9, tok::kDigit9, tok::kQ}},
    {TIMES, "", "R", "*", {tok::kTimes, tok::kTimes, tok::kR}},
    // Row 7
    {"LN", "e" SUPX, "S", "LN", {tok::kLn, tok::kExp, tok::kS}},
    {"4", "", "T", "4", {tok::kDigit4, tok::kDigit4, tok::kT}},
    {"5", "", "U", "5", {tok::kDigit5, tok::kDigit5, tok::kU}},
    {"6", "", "V", "6", {tok::kDigit6, tok::kDigit6, tok::kV}},
    {MINUS, "", "W", "-", {tok::kMinus, tok::kMinus, tok::kW}},
    // Row 8
    {"STO" STO, "", "X", "STO", {tok::kSto, tok::kSto, tok::kX}},
    {"1", "[A]", "Y", "1", {tok::kDigit1, tok::kMatA, tok::kY}},
    {"2", "[B]", "Z", "2", {tok::kDigit2, tok::kMatB, tok::kZ}},
    {"3", "[C]", THETA, "3", {tok::kDigit3, tok::kMatC, tok::kTheta}},
    {"+", "RESET", "\"", "+", {tok::kPlus, key::kReset, tok::kQuote}},
    // Row 9
    {"ON", "OFF", "", "ON", {0, 0, 0}},
    {"0", "{x}", "SPACE", "0", {tok::kDigit0, tok::kListX, tok::kSpace}},
    {".", "{y}", ",", ".", {tok::kPoint, tok::kListY, tok::kComma}},
    {"(" NEG ")", "ANS", "?", "(-)", {tok::kNegate, tok::kAns, tok::kQuestion}},
    {"ENTER", "ENTRY", "", "ENTER", {key::kEnter, key::kEntry, key::kEnter}},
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
