// The memory reports that are assembled as one text in the transfer buffer before printing:
// ranges, statistics data and results, matrices and their dimensions, variables and the mode
// settings. Every value is formatted as the calculator shows it in its current display mode.
#pragma once
#include <cstdint>

namespace vexa {

// The report items that are assembled whole.
enum class Report {
  kFunctionRanges = 2,
  kParametricRanges = 4,
  kStatX = 7,
  kStatY = 8,
  kStatXY = 9,
  kStatResults = 10,
  kMatrixA = 11,
  kMatrixB = 12,
  kMatrixC = 13,
  kAllMatrices = 14,
  kMatrixDimensions = 15,
  kOneVariable = 16,
  kAllVariables = 17,
  kModeSettings = 18,
};

// Builds the report into the transfer buffer as a zero-terminated text and returns it.
// `variable` is the letter variable's code for kOneVariable. The RAM image's work registers
// and display text buffer are used on the way.
const char* build_report(Report report, uint8_t variable);

// The ASCII character for a display text code (its top bit ignored): blank, minus, point,
// exponent mark and digits; "?" for any other code.
char display_char(uint8_t code);

}  // namespace vexa
