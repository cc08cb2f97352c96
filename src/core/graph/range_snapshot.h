// Keeps the range (the range variables, both scales in their two forms) and the dirty flag of
// a change that may fail, so that an error leaves them as they were.
#pragma once
#include <cstdint>

#include "core/memory/ram.h"

namespace vexa {

class RangeKeptOnError {
 public:
  RangeKeptOnError();
  // Puts the kept range back unless keep() was called.
  ~RangeKeptOnError();
  void keep() { kept_ = true; }
  RangeKeptOnError(const RangeKeptOnError&) = delete;
  RangeKeptOnError& operator=(const RangeKeptOnError&) = delete;

 private:
  static constexpr int kFirst = ram::kPixelScaleX4;  // 0x064F: 4-digit scales, range, scales
  static constexpr int kSize = ram::kXFact - ram::kPixelScaleX4;
  uint8_t bytes_[kSize];
  bool dirty_;
  bool kept_ = false;
};

}  // namespace vexa
