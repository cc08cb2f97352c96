// The key class table and the transition table, as data.
#include <array>

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/screens/key_loop.h"

namespace vexa {
namespace {

// Builds the two tables that decide where a key goes. The ranges are expanded into one byte per
// key code, holding the key's class and a mark for keys that take a left operand. For a key,
// run_key masks off that mark and uses the class as the row and the current context as the column
// of the transition table; the entry gives the target context and whether the key stops there.
// Go-to-error bypasses this lookup when the error position lies in an editor's area. The home
// screen reads the mark separately, to type Ans first on a new entry line.
struct ClassRange {
  uint8_t first, last, key_class;
};

// Each key code's class, by ranges of codes; class kNone is every code not listed.
constexpr ClassRange kClassRanges[] = {
    {key::kQuit, key::kQuit, keyclass::kNone}, {key::kNothing, key::kNothing, keyclass::kNone},
    {tok::kPrgm, tok::kPrgm, keyclass::kCommand}, {tok::kOneVar, tok::kClrStat, keyclass::kCommand},
    {tok::kHist, tok::kDsLess, keyclass::kCommand}, {tok::kAllOn, tok::kX3tOff, keyclass::kCommand},
    {tok::kDrawF, key::kResetMemory, keyclass::kCommand},
    {tok::kEqual, tok::kGreaterEqual, keyclass::kFunction},
    {tok::kNcr, tok::kNpr, keyclass::kFunction}, {tok::kIPart, tok::kFPart, keyclass::kFunction},
    {tok::kCbrt, tok::kCbrt, keyclass::kFunction}, {tok::kSinh, tok::kDet, keyclass::kFunction},
    {tok::kTranspose, tok::kNDeriv, keyclass::kFunction},
    {tok::kRand, tok::kRand, keyclass::kFunction}, {tok::kArow, tok::kXres, keyclass::kFunction},
    {tok::kSumX, tok::kDimX, keyclass::kFunction}, {tok::kRegEQ, tok::kRegEQ, keyclass::kFunction},
    {tok::kY1, tok::kY3t, keyclass::kFunction},
    {tok::kDigit0, tok::kDigit9, keyclass::kDigit},
    {key::kGotoError, key::kGotoError, keyclass::kDigit},
    {tok::kPoint, tok::kEE, keyclass::kNumberMark},
    {tok::kNegate, tok::kNegate, keyclass::kNumberMark},
    {tok::kA, tok::kTheta, keyclass::kLetter},
    {tok::kCloseParen, tok::kOpenParen, keyclass::kOperator},
    {tok::kPlus, tok::kDivide, keyclass::kOperator}, {tok::kAbs, tok::kSqrt, keyclass::kOperator},
    {tok::kLn, tok::kArctan, keyclass::kOperator},
    {tok::kPower, tok::kSquared, keyclass::kOperator}, {tok::kAns, tok::kAns, keyclass::kOperator},
    {tok::kListX, tok::kMatC, keyclass::kOperator}, {tok::kPi, tok::kPi, keyclass::kOperator},
    {key::kEntry, key::kEntry, keyclass::kEntry},
    {tok::kSto, tok::kSto, keyclass::kHomeToken}, {tok::kQuote, tok::kQuote, keyclass::kHomeToken},
    {tok::kQuestion, tok::kQuestion, keyclass::kHomeToken},
    {tok::kSpace, tok::kSpace, keyclass::kHomeToken},
    {key::kClear, key::kClear, keyclass::kClear},
    {tok::kLine, tok::kPtChg, keyclass::kPointCommand},
    {key::kOn, key::kDown, keyclass::kCursorKey}, {key::kEnter, key::kEnter, keyclass::kCursorKey},
    {key::kDel, key::kDel, keyclass::kDel},
    {key::kIns, key::kIns, keyclass::kIns},
    {tok::kBox, tok::kZoomOut, keyclass::kGraphKey},
    {tok::kSquare, tok::kInteger, keyclass::kGraphKey},
    {key::kTrace, key::kGraph, keyclass::kGraphKey},
    {key::kEditProgram, key::kEditProgram, keyclass::kEditProgram},
    {key::kYEquals, key::kYEquals, keyclass::kYEquals},
    {key::kRange, key::kRange, keyclass::kRange},
    {tok::kSetFactors, tok::kSetFactors, keyclass::kSetFactors},
    {key::kEditStat, key::kEditStat, keyclass::kEditStat},
    {key::kEditMatrix, key::kEditMatrix, keyclass::kEditMatrix},
    {key::kMode, key::kMode, keyclass::kMode},
    {key::kErrorOccurred, key::kErrorOccurred, keyclass::kErrorOccurred},
    {key::kEraseProgram, key::kEraseProgram, keyclass::kMenuNotInInput},
    {key::kZoom, key::kDraw, keyclass::kMenuNotInInput},
    {key::kStat, key::kStat, keyclass::kMenuNotInInput},
    {key::kPrgm, key::kPrgm, keyclass::kMenuNotInInput},
    {key::kMath, key::kMatrx, keyclass::kMenu}, {key::kReset, key::kReset, keyclass::kMenu},
};

// The keys that take a left operand.
constexpr ClassRange kLeftOperandRanges[] = {
    {tok::kSto, tok::kSto, 0}, {tok::kEqual, tok::kNpr, 0}, {tok::kPower, tok::kDegreeMark, 0}};

// Works in two passes whose order matters: the first assigns whole bytes, the second only adds a
// bit. Run the other way round, the class assignment would wipe out the left operand marks. Both
// ends of a range are included, so a single key is written with first equal to last.
constexpr std::array<uint8_t, 256> build_classes() {
  // Zero is kNone, so a code in no range gets row 0 of the transition table. The explicit kNone
  // ranges for QUIT and kNothing therefore store the value already there.
  std::array<uint8_t, 256> t{};
  // Later ranges overwrite earlier ones where they share a code, so overlapping entries make the
  // order of the list matter. The counter is an int because a uint8_t would wrap from 255 to 0 and
  // never get past a range ending at 255.
  for (const ClassRange& r : kClassRanges)
    for (int k = r.first; k <= r.last; ++k) t[k] = r.key_class;
  // The mark is or-ed in so the class stays in the low seven bits. STO has class 8, so its byte
  // becomes 0x88; run_key masks it with 0x7F and gets row 8 again. Without the mask it would index
  // row 136 of a table with 25 rows.
  for (const ClassRange& r : kLeftOperandRanges)
    for (int k = r.first; k <= r.last; ++k) t[k] |= kTakesLeftOperand;
  return t;
}

// Short so that the table rows stay readable. An entry such as 2 | S in the home column of
// EditProgram makes run_key enter context 2 and return without calling that screen's key handler.
// A plain 2 switches in the same way but also hands the key on. Where the number equals the
// column, as in 8 | S under MODE, the context stays and the key is dropped.
constexpr uint8_t S = ctx::kConsumed;

}  // namespace

// The builder is constexpr and its input is constant, so the table is filled before any dynamic
// initialisation runs and other files can read it from their own initialisers. The extern
// declaration in the header gives this const array external linkage.
const std::array<uint8_t, 256> kKeyClasses = build_classes();

// Rows: key class; columns: current context 0-11 (home, graph, program editor, Y=, RANGE,
// zoom factors, stat editor, matrix editor, MODE, error menu, program input, menu); S marks a
// key that the switch consumes.
const uint8_t kTransitions[kKeyClassCount][ctx::kCount] = {
    /* None            */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 10, 11},
    /* Command         */ {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 10 | S, 11},
    /* Function        */ {0, 0, 2, 3, 0, 0, 0, 0, 0, 0, 10, 11},
    /* Digit           */ {0, 0, 2, 3, 4, 5, 6, 7, 8 | S, 9, 10, 11},
    /* NumberMark      */ {0, 0, 2, 3, 4, 5, 6, 7, 8 | S, 9 | S, 10, 11 | S},
    /* Letter          */ {0, 0, 2, 3, 4 | S, 5 | S, 6 | S, 7 | S, 8 | S, 9 | S, 10, 11},
    /* Operator        */ {0, 0, 2, 3, 4 | S, 5 | S, 6 | S, 7 | S, 8 | S, 9 | S, 10, 11 | S},
    /* Entry           */ {0, 0, 2, 3, 4 | S, 5 | S, 6 | S, 7 | S, 8 | S, 9 | S, 10 | S, 11 | S},
    /* HomeToken       */ {0, 0, 2, 3 | S, 4 | S, 5 | S, 6 | S, 7 | S, 8 | S, 9 | S, 10 | S, 11 | S},
    /* Clear           */ {0, 0 | S, 2, 3, 4, 5, 6, 7, 0 | S, 9, 10, 11},
    /* PointCommand    */ {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 11},
    /* CursorKey       */ {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    /* Del             */ {0, 1 | S, 2, 3, 4, 5, 6, 7, 8 | S, 9 | S, 10, 11 | S},
    /* Ins             */ {0, 1 | S, 2, 3, 4 | S, 5 | S, 6, 7 | S, 8 | S, 9 | S, 10, 11 | S},
    /* GraphKey        */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 9 | S, 10 | S, 11},
    /* EditProgram     */ {2 | S, 2 | S, 0, 2 | S, 2 | S, 2 | S, 2 | S, 2 | S, 2 | S, 0, 0, 11},
    /* YEquals         */ {3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 9 | S, 10 | S, 11},
    /* Range           */ {4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 9 | S, 10 | S, 11},
    /* SetFactors      */ {5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 0, 0, 11},
    /* EditStat        */ {6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 0, 0, 11},
    /* EditMatrix      */ {7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 0, 10 | S, 11},
    /* Mode            */ {8 | S, 8 | S, 11, 8 | S, 8 | S, 8 | S, 8 | S, 8 | S, 8 | S, 9 | S, 10 | S, 11},
    /* ErrorOccurred   */ {9, 9, 0, 0, 9, 9, 9, 9, 0, 0, 9, 11},
    /* MenuNotInInput  */ {11, 11, 11, 11, 11, 11, 11, 11, 11, 9 | S, 10 | S, 11},
    /* Menu            */ {11, 11, 11, 11, 11, 11, 11, 11, 11, 9 | S, 11, 11},
};

}  // namespace vexa
