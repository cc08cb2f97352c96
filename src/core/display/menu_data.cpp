// The twelve menus of the menu keys and the three small menus, as constant data.
#include "core/display/menu_data.h"

#include "core/base/key_codes.h"
#include "core/base/tokens.h"

namespace vexa {
namespace {

// The 37 program identifiers in item order: 1-9, 0, A-Z, theta.
#define VEXA_PROGRAM_IDS                                                                        \
  tok::kDigit1, tok::kDigit2, tok::kDigit3, tok::kDigit4, tok::kDigit5, tok::kDigit6,           \
      tok::kDigit7, tok::kDigit8, tok::kDigit9, tok::kDigit0, tok::kA, tok::kB, tok::kC,        \
      tok::kD, tok::kE, tok::kF, tok::kG, tok::kH, tok::kI, tok::kJ, tok::kK, tok::kL, tok::kM, \
      tok::kN, tok::kO, tok::kP, tok::kQ, tok::kR, tok::kS, tok::kT, tok::kU, tok::kV, tok::kW, \
      tok::kX, tok::kY, tok::kZ, tok::kTheta

// Stores the menus as packed byte records and looks them up by id. A record has no end mark or
// length in bytes: a reader reaches the next submenu by adding 3 plus the item count, so a count
// that disagrees with its item list would shift everything after it. In this menu the first
// submenu starts at offset 1 and takes 3 + 7 = 10 bytes, which puts the second at offset 11.
constexpr uint8_t kModeMenu[] = {
    2,
    7, 28, 0, tok::kNorm, tok::kSci, tok::kEng, tok::kFix, tok::kFloat, tok::kRad, tok::kDeg,
    10, 18, 0, tok::kFunction, tok::kParam, tok::kConnected, tok::kDot, tok::kSequence, tok::kSimul,
        tok::kGridOff, tok::kGridOn, tok::kRect, tok::kPolar,
};

constexpr uint8_t kZoomMenu[] = {
    1,
    8, 47, 0, tok::kBox, tok::kZoomIn, tok::kZoomOut, tok::kSetFactors, tok::kSquare,
        tok::kStandard, tok::kTrig, tok::kInteger,
};

constexpr uint8_t kDrawMenu[] = {
    1,
    7, 8, 0, tok::kClrDraw, tok::kLine, tok::kPtOn, tok::kPtOff, tok::kPtChg, tok::kDrawF,
        tok::kShade,
};

constexpr uint8_t kMathMenu[] = {
    4,
    8, 24, 0, tok::kRtoP, tok::kPtoR, tok::kCubed, tok::kCbrt, tok::kFactorial, tok::kDegreeMark,
        tok::kRadianMark, tok::kNDeriv,
    4, 27, 0, tok::kRound, tok::kIPart, tok::kFPart, tok::kInt,
    6, 19, 0, tok::kSinh, tok::kCosh, tok::kTanh, tok::kInvsinh, tok::kInvcosh, tok::kInvtanh,
    3, 32, 0, tok::kRand, tok::kNpr, tok::kNcr,
};

constexpr uint8_t kTestMenu[] = {
    1,
    6, 44, 0, tok::kEqual, tok::kNotEqual, tok::kGreater, tok::kGreaterEqual, tok::kLess,
        tok::kLessEqual,
};

// The first submenu lists 4 + 6 = 10 names, but the on and off lists have one entry for each X/Y
// pair, so they hold 1 + 4 + 3 = 8 items.
constexpr uint8_t kYVarsMenu[] = {
    3,
    10, 46, 0, tok::kY1, tok::kY2, tok::kY3, tok::kY4, tok::kX1t, tok::kY1t, tok::kX2t, tok::kY2t,
        tok::kX3t, tok::kY3t,
    8, 31, 0, tok::kAllOn, tok::kY1On, tok::kY2On, tok::kY3On, tok::kY4On, tok::kX1tOn, tok::kX2tOn,
        tok::kX3tOn,
    8, 29, 0, tok::kAllOff, tok::kY1Off, tok::kY2Off, tok::kY3Off, tok::kY4Off, tok::kX1tOff,
        tok::kX2tOff, tok::kX3tOff,
};

// Five submenus is the limit set by kMenuMaxSubmenus.
constexpr uint8_t kVarsMenu[] = {
    5,
    7, 45, 0, tok::kStatN, tok::kXBar, tok::kSx, tok::kSigmaX, tok::kYBar, tok::kSy, tok::kSigmaY,
    5, 41, 0, tok::kSumX, tok::kSumXSq, tok::kSumY, tok::kSumYSq, tok::kSumXY,
    4, 22, 0, tok::kRegA, tok::kRegB, tok::kRegR, tok::kRegEQ,
    7, 5, 0, tok::kArow, tok::kAcol, tok::kBrow, tok::kBcol, tok::kCrow, tok::kCcol, tok::kDimX,
    10, 39, 0, tok::kXmin, tok::kXmax, tok::kXscl, tok::kYmin, tok::kYmax, tok::kYscl, tok::kXres,
        tok::kTmin, tok::kTmax, tok::kTstep,
};

// Choosing from the second submenu posts two keys, the edit key and then the matrix token, which
// fills both slots of the pending key queue.
constexpr uint8_t kMatrixMenu[] = {
    2,
    6, 23, 0, tok::kRowSwap, tok::kRowPlus, tok::kTimesRow, tok::kTimesRowPlus, tok::kDet,
        tok::kTranspose,
    3, 9, key::kEditMatrix, tok::kMatA, tok::kMatB, tok::kMatC,  // edit [A] [B] [C]
};

// The last submenu mixes a key code with tokens; both are single bytes and are posted the same
// way.
constexpr uint8_t kStatMenu[] = {
    3,
    5, 2, 0, tok::kOneVar, tok::kLinReg, tok::kLnReg, tok::kExpReg, tok::kPwrReg,
    3, 8, 0, tok::kHist, tok::kScatter, tok::kXyLine,
    4, 4, 0, key::kEditStat, tok::kClrStat, tok::kXSort, tok::kYSort,  // edit data, ClrStat xSort ySort
};

// menu_load starts on item 0, so QUIT comes first and the reset has to be selected on purpose.
constexpr uint8_t kResetMenu[] = {
    1,
    2, 37, 0, key::kQuit, key::kResetMemory,  // no (QUIT), reset memory
};

// The three submenus share one identifier list and differ in title and prefix, which decides what
// happens to the chosen program. A change to the list needs the count 37 changed here and in
// kPrgmEditorMenu, and kMenuMaxItems with it.
constexpr uint8_t kPrgmMenu[] = {
    3,
    37, 16, tok::kPrgm, VEXA_PROGRAM_IDS,  // run
    37, 9, key::kEditProgram, VEXA_PROGRAM_IDS,   // edit
    37, 14, key::kEraseProgram, VEXA_PROGRAM_IDS,  // erase
};

constexpr uint8_t kPrgmEditorMenu[] = {
    3,
    8, 3, 0, tok::kLbl, tok::kGoto, tok::kIf, tok::kIsGreater, tok::kDsLess, tok::kPause, tok::kEnd,
        tok::kStop,
    5, 21, 0, tok::kDisp, tok::kInput, tok::kDispHome, tok::kDispGraph, tok::kClrHome,
    37, 16, tok::kPrgm, VEXA_PROGRAM_IDS,  // call a program
};

// The small menus have no title bar of their own; their title byte is unused.
constexpr uint8_t kErrorGoToMenu[] = {1, 2, 0, 0, key::kGotoError, key::kQuit};  // go to the error, QUIT
constexpr uint8_t kErrorQuitMenu[] = {1, 1, 0, 0, key::kQuit};
// The erase key has no prefix or identifier here. In the program menu it comes with an identifier,
// which leads to the confirmation; alone, it erases the program held in the error byte.
constexpr uint8_t kEraseConfirmMenu[] = {1, 2, 0, 0, key::kQuit, key::kEraseProgram};  // no (QUIT), erase

#undef VEXA_PROGRAM_IDS

// The position in this table is the menu id, so the order must match the constants in menu_id.
constexpr const uint8_t* kMenus[menu_id::kCount] = {
    kModeMenu,  kZoomMenu,  kDrawMenu,   kMathMenu,      kTestMenu,
    kYVarsMenu, kVarsMenu,  kMatrixMenu, kStatMenu,      kResetMenu,
    kPrgmMenu,  kPrgmEditorMenu, kErrorGoToMenu, kErrorQuitMenu, kEraseConfirmMenu,
};

}  // namespace

// An id outside 0-14 gives nullptr, so callers must test the result before reading the submenu
// count.
const uint8_t* menu_definition(int id) {
  return (id >= 0 && id < menu_id::kCount) ? kMenus[id] : nullptr;
}

}  // namespace vexa
