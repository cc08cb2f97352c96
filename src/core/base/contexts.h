// The calculator's contexts: the screens that own the keyboard in turn, by the number kept in
// the RAM image's context bytes. Two of them are overlays that open over another context.
#pragma once
#include <cstdint>

namespace vexa {

namespace ctx {
inline constexpr uint8_t kHome = 0;
inline constexpr uint8_t kGraph = 1;
inline constexpr uint8_t kProgramEditor = 2;
inline constexpr uint8_t kFunctionEditor = 3;  // Y=
inline constexpr uint8_t kRangeEditor = 4;
inline constexpr uint8_t kZoomFactors = 5;
inline constexpr uint8_t kStatEditor = 6;
inline constexpr uint8_t kMatrixEditor = 7;
inline constexpr uint8_t kModeScreen = 8;
inline constexpr uint8_t kErrorMenu = 9;     // overlay
inline constexpr uint8_t kProgramInput = 10;
inline constexpr uint8_t kMenu = 11;         // overlay
inline constexpr int kCount = 12;
inline constexpr uint8_t kConsumed = 0x80;  // target bit: the switch consumes the key
inline constexpr uint8_t kNumberMask = 0x7F;
constexpr bool is_overlay(uint8_t n) { return n == kErrorMenu || n == kMenu; }
}  // namespace ctx

}  // namespace vexa
