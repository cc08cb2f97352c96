// Key codes the core handles that are not tokens it enters (the keys and the internal keys
// that menus and the error handler post), and the ON result of a key wait.
#pragma once
#include <cstdint>

namespace vexa::key {

inline constexpr uint8_t kOn = 0x00;
inline constexpr uint8_t kRight = 0x01;
inline constexpr uint8_t kLeft = 0x02;
inline constexpr uint8_t kUp = 0x03;
inline constexpr uint8_t kDown = 0x04;
inline constexpr uint8_t kIns = 0x05;
inline constexpr uint8_t kDel = 0x06;
inline constexpr uint8_t kResetMemory = 0xE5;  // chosen in RESET
inline constexpr uint8_t kQuit = 0xE6;
inline constexpr uint8_t kEraseProgram = 0xE7;
inline constexpr uint8_t kEditProgram = 0xE8;
inline constexpr uint8_t kEditMatrix = 0xE9;
inline constexpr uint8_t kEditStat = 0xEA;
inline constexpr uint8_t kEntry = 0xEB;
inline constexpr uint8_t kEnter = 0xEC;
inline constexpr uint8_t kYEquals = 0xED;
inline constexpr uint8_t kRange = 0xEE;
inline constexpr uint8_t kTrace = 0xEF;
inline constexpr uint8_t kGraph = 0xF0;
inline constexpr uint8_t kClear = 0xF1;
inline constexpr uint8_t kMode = 0xF2;
inline constexpr uint8_t kZoom = 0xF3;
inline constexpr uint8_t kDraw = 0xF4;
inline constexpr uint8_t kMath = 0xF5;
inline constexpr uint8_t kTest = 0xF6;
inline constexpr uint8_t kYVars = 0xF7;
inline constexpr uint8_t kVars = 0xF8;
inline constexpr uint8_t kMatrx = 0xF9;
inline constexpr uint8_t kStat = 0xFA;
inline constexpr uint8_t kReset = 0xFB;
inline constexpr uint8_t kPrgm = 0xFC;
inline constexpr uint8_t kErrorOccurred = 0xFD;
inline constexpr uint8_t kGotoError = 0xFE;
inline constexpr uint8_t kNothing = 0xFF;

}  // namespace vexa::key
