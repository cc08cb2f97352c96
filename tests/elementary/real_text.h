// Test helpers: reals written as decimal text ("-4.794255386042E-1"), put into work registers
// and read back in one canonical form, so that results compare digit for digit.
#pragma once
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/base/error.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::test {

// Parses decimal text with at most 13 significant digits into a stored real.
inline void text_to_real(const std::string& text, uint8_t out[ram::kRealSize]) {
  std::memset(out, 0, ram::kRealSize);
  size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  std::string digits;
  int point = -1;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      point = int(digits.size());
    } else {
      digits += text[i];
    }
  }
  if (point < 0) point = int(digits.size());
  int exp10 = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) exp10 = std::atoi(text.c_str() + i + 1);
  size_t lead = 0;
  while (lead < digits.size() && digits[lead] == '0') ++lead;
  if (lead == digits.size()) {
    out[0] = real::kBias;
    return;
  }
  const int exp = exp10 + point - int(lead) - 1;
  std::string mant = digits.substr(lead);
  while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
  if (mant.size() > size_t(real::kStoredDigits)) ADD_FAILURE() << "more than 13 digits: " << text;
  mant.resize(real::kStoredDigits, '0');
  out[0] = static_cast<uint8_t>(exp + real::kBias);
  for (int d = 0; d < real::kStoredDigits; ++d) {
    const int nib = mant[d] - '0';
    const int byte = 1 + d / 2;
    out[byte] |= static_cast<uint8_t>(d % 2 == 0 ? nib << 4 : nib);
  }
  if (neg) out[real::kLastByte] |= real::kSign;
}

// Canonical text of a stored real: "0", or sign, first digit, point, the rest without trailing
// zeros, and the exponent: "-4.794255386042E-1", "1E0".
inline std::string real_to_text(const uint8_t r[ram::kRealSize]) {
  std::string digits;
  for (int d = 0; d < real::kStoredDigits; ++d) {
    const uint8_t byte = r[1 + d / 2];
    digits += char('0' + (d % 2 == 0 ? byte >> 4 : byte & 0x0F));
  }
  if (digits[0] == '0') return "0";
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string s = (r[real::kLastByte] & real::kSign) ? "-" : "";
  s += digits[0];
  if (digits.size() > 1) s += "." + digits.substr(1);
  s += "E" + std::to_string(int(r[0]) - real::kBias);
  return s;
}

// The canonical form of decimal text.
inline std::string canonical(const std::string& text) {
  uint8_t r[ram::kRealSize];
  text_to_real(text, r);
  return real_to_text(r);
}

// reg := the value of `text`, as real_load leaves it.
inline void put(int reg, const std::string& text) {
  uint8_t r[ram::kRealSize];
  text_to_real(text, r);
  real_load_bytes(reg, r);
}

// The canonical text of register `reg` as real_store would store it.
inline std::string get(int reg) {
  uint8_t keep[ram::kWorkRegSize];
  std::memcpy(keep, ram_ptr(ram::kW1), sizeof keep);
  reg_copy(ram::kW1, reg);
  uint8_t r[ram::kRealSize];
  real_store_bytes(r);
  std::memcpy(ram_ptr(ram::kW1), keep, sizeof keep);
  return real_to_text(r);
}

// The error code raised by f, or 0 when it returns. Outside a program the raise clears bit 7
// of the stored code; it is set again here, so codes read as defined (err::kOverflow to
// err::kMemoryFull).
inline int raised(const std::function<void()>& f) {
  try {
    f();
  } catch (const CalcError& e) {
    return e.code | err::kProgramPositionBit;
  }
  return 0;
}

// A cleared RAM image in the chosen angle setting.
class ElementaryTest : public ::testing::Test {
 protected:
  void SetUp() override { std::memset(g_ram, 0, sizeof g_ram); }
  static void use_degrees(bool on) { put_flag(flags::kDegree, on); }
};

}  // namespace vexa::test
