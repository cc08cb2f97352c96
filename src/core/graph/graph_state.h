// The graph screen's state (RAM 0x10B5): what ENTER does next and which marks the cursor
// carries. The high nibble selects the steady mark drawn around the cursor pixel, the low
// three bits the mark that blinks.
#pragma once
#include <cstdint>

#include "core/memory/ram.h"

namespace vexa {

namespace graph_state {
inline constexpr uint8_t kNone = 0x00;
inline constexpr uint8_t kFreeCursor = 0x72;
inline constexpr uint8_t kBoxFirst = 0x12;
inline constexpr uint8_t kBoxSecond = 0x32;
inline constexpr uint8_t kZoomIn = 0x92;
inline constexpr uint8_t kZoomOut = 0x82;
inline constexpr uint8_t kInteger = 0xA2;
inline constexpr uint8_t kLineFirst = 0xBA;
inline constexpr uint8_t kLineSecond = 0xB2;
inline constexpr uint8_t kPointOn = 0xD2;
inline constexpr uint8_t kPointOff = 0xC2;
inline constexpr uint8_t kPointChange = 0xE2;
inline constexpr uint8_t kTrace = 0x64;
}  // namespace graph_state

inline constexpr int kCentreColumn = 48;
inline constexpr int kCentreRow = 32;

inline uint8_t graph_state_now() { return ram_byte(ram::kGraphState); }
inline void set_graph_state(uint8_t s) { set_ram_byte(ram::kGraphState, s); }

inline int cursor_x() { return ram_byte(ram::kGraphCursorX); }
inline int cursor_y() { return ram_byte(ram::kGraphCursorY); }
inline void set_cursor(int x, int y) {
  set_ram_byte(ram::kGraphCursorX, static_cast<uint8_t>(x));
  set_ram_byte(ram::kGraphCursorY, static_cast<uint8_t>(y));
}
inline void centre_cursor() { set_cursor(kCentreColumn, kCentreRow); }

inline int corner_x() { return ram_byte(ram::kGraphCornerX); }
inline int corner_y() { return ram_byte(ram::kGraphCornerY); }
inline void set_corner_to_cursor() {
  set_ram_byte(ram::kGraphCornerX, static_cast<uint8_t>(cursor_x()));
  set_ram_byte(ram::kGraphCornerY, static_cast<uint8_t>(cursor_y()));
}

}  // namespace vexa
