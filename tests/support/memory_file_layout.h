// The memory file's layout as the tests hold it fixed: its size, the header before the RAM
// image, and the RAM offsets of the fields that the checked-in golden file holds. Each offset
// is the program's own name checked against the place the file has always had it, so a map
// that moves a field stops the tests from compiling instead of moving the file's layout.
#pragma once
#include "core/base/tokens.h"
#include "core/memory/ram_map.h"
#include "shell/memory_file.h"

namespace vexa::test::mem_file {

// The program's offset, which must be the one the file has always had.
consteval int pinned(int named, int file_offset) {
  if (named != file_offset) throw "the program moved a field of the memory file";
  return named;
}

inline constexpr int kFileSize = pinned(kMemoryFileSize, 8192);
inline constexpr int kHeaderSize = pinned(kMemoryHeaderSize, 464);  // the RAM image follows

// Fields of the RAM image (file offset kHeaderSize + the offset).
inline constexpr int kFlagByte0 = pinned(ram::kFlags, 0x0301);
inline constexpr int kFlagByte1 = pinned(ram::kFlags + 1, 0x0302);
inline constexpr int kFlagByte2 = pinned(ram::kFlags + 2, 0x0303);
inline constexpr int kTmax = pinned(ram::kTmax, 0x0667);
inline constexpr int kTstep = pinned(ram::kTstep, 0x066F);
inline constexpr int kXmax = pinned(ram::kXmax, 0x067F);
inline constexpr int kXscl = pinned(ram::kXscl, 0x0687);
inline constexpr int kYmax = pinned(ram::kYmax, 0x0697);
inline constexpr int kYscl = pinned(ram::kYscl, 0x069F);
inline constexpr int kLetterA = pinned(ram::letter_var(tok::kA), 0x06E1);
inline constexpr int kMatrixA = pinned(ram::kMatrixA, 0x07B9);
inline constexpr int kMatrixA11 = pinned(ram::matrix_element(ram::kMatrixA, 1, 1), 0x07BB);
inline constexpr int kMatrixA12 = pinned(ram::matrix_element(ram::kMatrixA, 1, 2), 0x07C3);
inline constexpr int kMatrixA21 = pinned(ram::matrix_element(ram::kMatrixA, 2, 1), 0x07EB);
inline constexpr int kMatrixA22 = pinned(ram::matrix_element(ram::kMatrixA, 2, 2), 0x07F3);
inline constexpr int kRegB = pinned(ram::stat_result(tok::kRegB), 0x0EE1);
inline constexpr int kRegA = pinned(ram::stat_result(tok::kRegA), 0x0EE9);
inline constexpr int kRegR = pinned(ram::stat_result(tok::kRegR), 0x0EF1);
inline constexpr int kDimX = pinned(ram::kDimX, 0x0EF9);
inline constexpr int kStatModel = pinned(ram::kStatModel, 0x0F01);
inline constexpr int kRandSeed1 = pinned(ram::kRandSeed1, 0x0F02);
inline constexpr int kRandSeed2 = pinned(ram::kRandSeed2, 0x0F0A);
inline constexpr int kPlotFunction = pinned(ram::kPlotFunction, 0x10B9);  // the traced one
inline constexpr int kNotation = pinned(ram::kNotation, 0x1147);
inline constexpr int kDecimals = pinned(ram::kDecimals, 0x1148);
inline constexpr int kProgramName1 = pinned(ram::program_name(1), 0x11DB);
inline constexpr int kProgramName3 = pinned(ram::program_name(3), 0x11EB);
inline constexpr int kProgramOffsets = pinned(ram::kProgramOffsets, 0x12FB);
inline constexpr int kProgramArea = pinned(ram::kProgramArea, 0x1347);
inline constexpr int kStatPoint1X = pinned(ram::stat_point_x(1), 0x1C97);
inline constexpr int kStatPoint1Y = pinned(ram::stat_point_y(1), 0x1C9F);
inline constexpr int kStatPoint3X = pinned(ram::stat_point_x(3), 0x1C77);
inline constexpr int kStatPoint3Y = pinned(ram::stat_point_y(3), 0x1C7F);
inline constexpr int kFunctionSelected = pinned(ram::kFunctionSelected, 0x1CA7);
inline constexpr int kFunctionOffsets = pinned(ram::kFunctionOffsets, 0x1CB1);
inline constexpr int kFunctionArea = pinned(ram::kFunctionArea, 0x1CC7);

}  // namespace vexa::test::mem_file
