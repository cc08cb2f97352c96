// A table case: keys typed after a cold start, then the LCD text rows and RAM bytes that the
// run must show at its last key wait.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/lcd_reading.h"
#include "support/run_vexa.h"

namespace vexa::test {

struct RamBytes {
  int offset;
  Bytes bytes;
};

struct Case {
  const char* name;
  std::string keys;                                // after kStart
  std::vector<std::pair<int, std::string>> rows;   // LCD row, its whole text (trailing blanks cut)
  std::vector<RamBytes> ram;
  std::vector<std::pair<int, std::string>> shadow{};  // text shadow rows, as the formatter wrote them
};

// Right-aligns a result in the 16-cell row.
inline std::string right(const std::string& s) {
  int cells = 0;
  for (unsigned char c : s) cells += (c & 0xC0) != 0x80;
  return std::string(16 - cells, ' ') + s;
}

inline void check_case(const Case& c) {
  RunDir dir;
  RunResult r = dir.run(kStart + c.keys + "{ram end.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes ram = dir.read("end.ram");
  ASSERT_EQ(ram.size(), 7728u);
  for (const auto& [row, text] : c.rows) EXPECT_EQ(lcd_row(ram, row), text) << "LCD row " << row;
  for (const auto& [row, text] : c.shadow) EXPECT_EQ(shadow_row(ram, row), text) << "text row " << row;
  for (const RamBytes& b : c.ram)
    for (size_t i = 0; i < b.bytes.size(); ++i)
      EXPECT_EQ(ram[b.offset + i], b.bytes[i]) << std::hex << "RAM 0x" << b.offset + i;
}

}  // namespace vexa::test
