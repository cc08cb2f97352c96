// The calculator's keys by key position: legends printed on the face, the name the key
// script uses, and the key codes of the three shift blocks.
#pragma once
#include <cstdint>

#include "shell/key_map.h"

namespace vexa {

// Marks the X|T entry: resolved to X or T by the parametric-mode bit.
inline constexpr uint16_t kCodeXorT = 0x100;

inline constexpr int kKeyPos2nd = 5;
inline constexpr int kKeyPosAlpha = 10;
inline constexpr int kKeyPosEnter = 49;
inline constexpr int kKeyPosLeft = 8;
inline constexpr int kKeyPosUp = 9;
inline constexpr int kKeyPosDown = 13;
inline constexpr int kKeyPosRight = 14;

inline constexpr int kGridRows = 10;
inline constexpr int kGridCols = 5;
inline constexpr int kGridKeys = kGridRows * kGridCols;  // 50

struct KeyInfo {
  const char* legend;         // on the key (face font encoding, see face_font.h)
  const char* second_legend;  // above the key at the left, "" when none
  const char* alpha_legend;   // above the key at the right, "" when none
  const char* script_name;    // name in the key script
  uint16_t codes[3];          // plain, with 2nd, with ALPHA (0 none, kCodeXorT)
};

// Positions 0-52; the three buttons carry their calculator-view labels.
extern const KeyInfo kKeyTable[kKeyPositions];

inline bool is_arrow_position(int pos) {
  return pos == kKeyPosLeft || pos == kKeyPosUp || pos == kKeyPosDown || pos == kKeyPosRight;
}

}  // namespace vexa
