// The twelve menus of the menu keys and the three small menus, as constant data.
#include "core/display/menu_data.h"

namespace vexa {
namespace {

// The 37 program identifiers in item order: 1-9, 0, A-Z, theta.
#define VEXA_PROGRAM_IDS                                                                    \
  0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x10, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, \
      0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B,   \
      0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x72, 0x73

constexpr uint8_t kModeMenu[] = {
    2,
    7, 28, 0, 0xA8, 0xA9, 0xAA, 0xAC, 0xAB, 0xA6, 0xA7,  // Norm Sci Eng Fix Float Rad Deg
    10, 18, 0, 0xAD, 0xAE, 0xAF, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6,
};

constexpr uint8_t kZoomMenu[] = {
    1,
    8, 47, 0, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,  // Box .. Integer
};

constexpr uint8_t kDrawMenu[] = {
    1,
    7, 8, 0, 0xE1, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE0,  // ClrDraw Line( PT-On( PT-Off( PT-Chg( DrawF Shade(
};

constexpr uint8_t kMathMenu[] = {
    4,
    8, 24, 0, 0x4F, 0x50, 0x4A, 0x33, 0x4B, 0x4D, 0x4C, 0x55,  // R>P( P>R( ^3 cbrt ! deg rad NDeriv(
    4, 27, 0, 0x4E, 0x2D, 0x2F, 0x2E,                          // Round( IPart FPart Int
    6, 19, 0, 0x3E, 0x40, 0x42, 0x3F, 0x41, 0x43,              // sinh cosh tanh and inverses
    3, 32, 0, 0x58, 0x2B, 0x2A,                                // Rand nPr nCr
};

constexpr uint8_t kTestMenu[] = {
    1,
    6, 44, 0, 0x20, 0x21, 0x24, 0x25, 0x22, 0x23,  // = <> > => < <=
};

constexpr uint8_t kYVarsMenu[] = {
    3,
    10, 46, 0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA,  // Y1 .. Y3t
    8, 31, 0, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2,              // All-On, Y1-On ..
    8, 29, 0, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA,              // All-Off, Y1-Off ..
};

constexpr uint8_t kVarsMenu[] = {
    5,
    7, 45, 0, 0x8E, 0x8F, 0x91, 0x90, 0x92, 0x94, 0x93,  // n Xbar Sx Sigmax Ybar Sy Sigmay
    5, 41, 0, 0x89, 0x8A, 0x8C, 0x8D, 0x8B,              // Sumx Sumxsq Sumy Sumysq Sumxy
    4, 22, 0, 0x96, 0x95, 0x97, 0xA2,                    // a b r RegEQ
    7, 5, 0, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x98,   // Arow .. Ccol Dim{x}
    10, 39, 0, 0x7D, 0x7E, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x7A, 0x7B, 0x7C,  // Xmin .. Tstep
};

constexpr uint8_t kMatrixMenu[] = {
    2,
    6, 23, 0, 0x51, 0x52, 0x53, 0x54, 0x44, 0x49,  // RowSwap( Row+( *Row( *Row+( det transpose
    3, 9, 0xE9, 0x86, 0x87, 0x88,                  // edit [A] [B] [C]
};

constexpr uint8_t kStatMenu[] = {
    3,
    5, 2, 0, 0x9A, 0x9B, 0x9D, 0x9C, 0x9E,  // 1-Var LinReg LnReg ExpReg PwrReg
    3, 8, 0, 0xA3, 0xA5, 0xA4,              // Hist Scatter xyLine
    4, 4, 0, 0xEA, 0xA1, 0x9F, 0xA0,        // edit data, ClrStat xSort ySort
};

constexpr uint8_t kResetMenu[] = {
    1,
    2, 37, 0, 0xE6, 0xE5,  // no (QUIT), reset memory
};

constexpr uint8_t kPrgmMenu[] = {
    3,
    37, 16, 0x07, VEXA_PROGRAM_IDS,  // run
    37, 9, 0xE8, VEXA_PROGRAM_IDS,   // edit
    37, 14, 0xE7, VEXA_PROGRAM_IDS,  // erase
};

constexpr uint8_t kPrgmEditorMenu[] = {
    3,
    8, 3, 0, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xB9, 0xBA, 0xBB,  // Lbl Goto If IS>( DS<( Pause End Stop
    5, 21, 0, 0xB7, 0xB8, 0xE3, 0xE4, 0xE2,                   // Disp Input DispHome DispGraph ClrHome
    37, 16, 0x07, VEXA_PROGRAM_IDS,                           // call a program
};

// The small menus have no title bar of their own; their title byte is unused.
constexpr uint8_t kErrorGoToMenu[] = {1, 2, 0, 0, 0xFE, 0xE6};  // go to the error, QUIT
constexpr uint8_t kErrorQuitMenu[] = {1, 1, 0, 0, 0xE6};
constexpr uint8_t kEraseConfirmMenu[] = {1, 2, 0, 0, 0xE6, 0xE7};  // no (QUIT), erase

#undef VEXA_PROGRAM_IDS

constexpr const uint8_t* kMenus[menu_id::kCount] = {
    kModeMenu,  kZoomMenu,  kDrawMenu,   kMathMenu,      kTestMenu,
    kYVarsMenu, kVarsMenu,  kMatrixMenu, kStatMenu,      kResetMenu,
    kPrgmMenu,  kPrgmEditorMenu, kErrorGoToMenu, kErrorQuitMenu, kEraseConfirmMenu,
};

}  // namespace

const uint8_t* menu_definition(int id) {
  return (id >= 0 && id < menu_id::kCount) ? kMenus[id] : nullptr;
}

}  // namespace vexa
