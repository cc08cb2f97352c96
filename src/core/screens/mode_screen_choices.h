// The MODE screen's choice records: one 12-byte record per choice, in screen order.
#pragma once
#include <cstdint>

namespace vexa {

namespace mode_choice {
// Byte offsets in a record.
inline constexpr int kRight = 0;  // neighbours reached with the arrow keys, in key order
inline constexpr int kLeft = 1;
inline constexpr int kUp = 2;
inline constexpr int kDown = 3;
inline constexpr int kRow = 4;
inline constexpr int kColumn = 5;
inline constexpr int kFlags = 6;
inline constexpr int kToken = 7;    // the label is this token's display string
inline constexpr int kSetting = 8;  // word: RAM offset of the setting byte
inline constexpr int kValue = 10;
inline constexpr int kMask = 11;
inline constexpr int kRecordSize = 12;

// Bits of the flags byte.
inline constexpr uint8_t kWidthMask = 0x0F;  // label width in characters (the cursor block)
inline constexpr uint8_t kDirtiesGraph = 0x40;
inline constexpr uint8_t kRecordMark = 0x80;

inline constexpr int kCount = 26;
}  // namespace mode_choice

// The 26 records, stored consecutively.
extern const uint8_t kModeChoices[mode_choice::kCount * mode_choice::kRecordSize];

// Record `index` (0-25).
inline const uint8_t* mode_choice_record(int index) {
  return kModeChoices + mode_choice::kRecordSize * index;
}

}  // namespace vexa
