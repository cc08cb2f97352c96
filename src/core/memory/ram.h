// The RAM image and its typed accessors. All calculator state lives in these bytes.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/base/flags.h"
#include "core/memory/ram_map.h"

namespace vexa {

// The one RAM image of the calculator.
extern uint8_t g_ram[ram::kImageSize];

inline uint8_t ram_byte(int off) { return g_ram[off]; }
inline void set_ram_byte(int off, uint8_t v) { g_ram[off] = v; }
// Words are stored low byte first whatever the host's order, and the offset may be odd: bytes 34
// 12 at 0x0F13 read as 0x1234.
inline uint16_t ram_word(int off) {
  return static_cast<uint16_t>(g_ram[off] | (g_ram[off + 1] << 8));
}
inline void set_ram_word(int off, uint16_t v) {
  g_ram[off] = static_cast<uint8_t>(v);
  g_ram[off + 1] = static_cast<uint8_t>(v >> 8);
}
inline uint8_t* ram_ptr(int off) { return g_ram + off; }
// The source must not overlap the destination range, as memcpy requires, so this cannot shift data
// within the image.
inline void ram_copy_in(int off, const void* src, int n) { std::memcpy(g_ram + off, src, n); }
inline void ram_copy_out(void* dst, int off, int n) { std::memcpy(dst, g_ram + off, n); }

// The byte counts from kFlags and the bit from the low end: byte 2, bit 3 tests mask 0x08 at
// 0x0303.
inline bool flag(Flag f) { return (g_ram[ram::kFlags + f.byte] >> f.bit) & 1; }
inline void set_flag(Flag f) { g_ram[ram::kFlags + f.byte] |= bit_of(f); }
inline void clear_flag(Flag f) { g_ram[ram::kFlags + f.byte] &= static_cast<uint8_t>(~bit_of(f)); }
inline void put_flag(Flag f, bool on) { on ? set_flag(f) : clear_flag(f); }
inline uint8_t flag_byte(int k) { return g_ram[ram::kFlags + k]; }
inline void set_flag_byte(int k, uint8_t v) { g_ram[ram::kFlags + k] = v; }

}  // namespace vexa
