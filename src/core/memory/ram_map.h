// Offsets of the calculator's 7728-byte RAM image. Every offset is named once here;
// the memory file stores the image unchanged, so these values are also its format.
#pragma once
#include <cstdint>

#include "core/base/sizes.h"
#include "core/base/tokens.h"

namespace vexa::ram {

using vexa::kImageSize;

// Display picture: 64 rows of 12 bytes, bit 7 leftmost, 1 = dark.
inline constexpr int kLcd = 0x0000;
using vexa::kLcdRowBytes;
using vexa::kLcdRows;
using vexa::kLcdSize;

inline constexpr int kReserved0300 = 0x0300;
inline constexpr int kFlags = 0x0301;  // flag byte k at kFlags + k, k = 0..6
inline constexpr int kFlagCount = 7;
inline constexpr int kScratch = 0x0308;          // 9 bytes
inline constexpr int kStatEditScratch = 0x030B;  // the one scratch byte in use
inline constexpr int kCursorBlink = 0x0311;      // blink countdown in ticks
inline constexpr int kCursorRow = 0x0312;
inline constexpr int kCursorCol = 0x0313;
inline constexpr int kCharUnderCursor = 0x0314;

// Work registers, 10 bytes each.
inline constexpr int kW1 = 0x0315;
inline constexpr int kW2 = 0x031F;
inline constexpr int kW3 = 0x0329;
inline constexpr int kW4 = 0x0333;
inline constexpr int kW5 = 0x033D;
inline constexpr int kWorkRegSize = 10;
// State of the elementary-function kernel, kept inside the work registers.
inline constexpr int kTrigSelector = 0x033C;   // W4 byte 9: 0 sin/sinh, 1 cos/cosh, 2 tan/tanh
inline constexpr int kTrigFlags = 0x033D;      // W5 byte 0: kernel flag byte
inline constexpr int kTrigMagnitude = 0x033E;  // W5 byte 1: magnitude class of the angle
// Display text buffer written by the number formatter (overlaps W2 and W3).
inline constexpr int kDisplayText = 0x031F;

inline constexpr int kContext = 0x0347;
inline constexpr int kPrevContext = 0x0348;
inline constexpr int kTargetContext = 0x0349;
inline constexpr int kErrorTrapPos = 0x034A;  // word
inline constexpr int kCurrentKey = 0x034C;
inline constexpr int kPendingKey1 = 0x034D;
inline constexpr int kPendingKey2 = 0x034E;

inline constexpr int kGraphPicture = 0x034F;  // 768 bytes, LCD layout
inline constexpr int kPixelScaleX4 = 0x064F;  // x pixel scale, 4 significant digits
inline constexpr int kPixelScaleY4 = 0x0657;

// Range variables, codes 0x7A-0x83.
inline constexpr int kRangeVars = 0x065F;
inline constexpr int kTmin = 0x065F;
inline constexpr int kTmax = 0x0667;
inline constexpr int kTstep = 0x066F;
inline constexpr int kXmin = 0x0677;
inline constexpr int kXmax = 0x067F;
inline constexpr int kXscl = 0x0687;
inline constexpr int kYmin = 0x068F;
inline constexpr int kYmax = 0x0697;
inline constexpr int kYscl = 0x069F;
inline constexpr int kXres = 0x06A7;
inline constexpr int kRangeVarCount = 10;

inline constexpr int kPixelScaleX = 0x06AF;
inline constexpr int kPixelScaleY = 0x06B7;
inline constexpr int kXFact = 0x06BF;
inline constexpr int kYFact = 0x06C7;
inline constexpr int kLastGraphXScale = 0x06CF;
inline constexpr int kLastGraphXSpan = 0x06D7;  // 10-byte work value

// Letter variables A-Z and theta (k = 0..26).
inline constexpr int kLetterVars = 0x06E1;
using vexa::kLetterVarCount;

// Matrix records, 290 bytes each.
inline constexpr int kMatrixA = 0x07B9;
inline constexpr int kMatrixB = 0x08DB;
inline constexpr int kMatrixC = 0x09FD;
inline constexpr int kMatrixRecordSize = 290;
using vexa::kMatrixCount;
inline constexpr int kMatrixRows = 0;      // offset in record
inline constexpr int kMatrixCols = 1;      // offset in record
inline constexpr int kMatrixElements = 2;  // offset in record
using vexa::kMatrixMaxDim;
inline constexpr int kMatrixRowStride = 48;

inline constexpr int kMatrixResultHeader = 0x0B1F;
// Histogram work values (reals): the current bar's left and right edges and height, and the
// zero the bars stand on.
inline constexpr int kHistLeft = 0x0B1F;
inline constexpr int kHistRight = 0x0B27;
inline constexpr int kHistHeight = 0x0B2F;
inline constexpr int kHistZero = 0x0B37;
// Menu state.
inline constexpr int kMenuSubmenuCopy = 0x0B22;  // word: address of the current submenu's copy
inline constexpr int kMenuSubmenu = 0x0B24;
inline constexpr int kMenuItem = 0x0B25;
inline constexpr int kMenuFirstShown = 0x0B26;
inline constexpr int kMenuSubmenuCount = 0x0B27;
inline constexpr int kMenuId = 0x0B28;
inline constexpr int kMenuCopies = 0x0B29;  // 0x30 bytes each
inline constexpr int kMenuCopySize = 0x30;

// Result and work area (shared by several screens at different times).
inline constexpr int kResultArea = 0x0C3F;
inline constexpr int kResultAreaSize = 288;
inline constexpr int kStatWorkCopy = 0x0C3F;  // 15 reals
inline constexpr int kStatWorkScratch = 0x0CB7;
// Register-form work values of the statistics computation, 10 bytes each, after the scratch.
inline constexpr int kStatWorkDx = 0x0CC1;            // N Sumx^2 - (Sumx)^2
inline constexpr int kStatWorkDy = 0x0CCB;            // N Sumy^2 - (Sumy)^2
inline constexpr int kStatWorkDxy = 0x0CD5;           // N Sumxy - Sumx Sumy
inline constexpr int kStatWorkNSquared = 0x0CDF;      // N^2
inline constexpr int kStatWorkNSquaredLessN = 0x0CE9; // N^2 - N
inline constexpr int kMatrixDisplayState = 0x0C44;  // to 0x0C4F
inline constexpr int kEditorTemps = 0x0C44;         // to 0x0C4B
inline constexpr int kEditOldTop = 0x0C44;     // word: end of the table's area before opening
inline constexpr int kEditShift = 0x0C46;      // word: how far the upper text was moved
inline constexpr int kProgramAreaTop = 0x0C4A; // word: upper limit while a program is open
inline constexpr int kGlyphWork = 0x0C3F;           // to 0x0C43
// Point buffer of graph drawing: two world points, y before x in each; a new value pushed at
// the bottom moves the previous point up to point 2.
inline constexpr int kPointBuffer = 0x0C3F;  // 32 bytes
inline constexpr int kPointBufferSize = 32;
inline constexpr int kPoint1Y = 0x0C3F;
inline constexpr int kPoint1X = 0x0C47;
inline constexpr int kPoint2Y = 0x0C4F;
inline constexpr int kPoint2X = 0x0C57;
// Where Shade( keeps the two values of a column (the DrawF and Shade( bounds).
inline constexpr int kShadeLower = 0x0C5F;
inline constexpr int kShadeUpper = 0x0C67;

inline constexpr int kAns = 0x0D5F;  // matrix record layout; rows 0 = real
inline constexpr int kAnsReal = 0x0D61;

// Statistics results, codes 0x89-0x97, then Dim{x} (0x98).
inline constexpr int kStatResults = 0x0E81;
inline constexpr int kStatResultCount = 15;
inline constexpr int kDimX = 0x0EF9;
inline constexpr int kStatModel = 0x0F01;
inline constexpr int kRandSeed1 = 0x0F02;
inline constexpr int kRandSeed2 = 0x0F0A;
inline constexpr int kNDerivNesting = 0x0F12;

// Line editor.
inline constexpr int kEditStart = 0x0F13;  // word
inline constexpr int kEditCursor = 0x0F15; // word
inline constexpr int kEditGapEnd = 0x0F17; // word
inline constexpr int kEditEnd = 0x0F19;    // word
inline constexpr int kEditItem = 0x0F1B;   // item being edited and its table entry, 3 bytes
inline constexpr int kMatEditRow = 0x0F1E;
inline constexpr int kMatEditCol = 0x0F1F;
inline constexpr int kModeChoice = 0x0F1B;  // mode screen's current choice (3 bytes)

inline constexpr int kEntryLine = 0x0F20;  // 128 bytes
inline constexpr int kEntryLineSize = 128;
inline constexpr int kLastEntry = 0x0FA0;  // length byte + up to 127 tokens
inline constexpr int kReserved1020 = 0x1020;
inline constexpr int kHomeSavedShadow = 0x1021;  // 130 bytes: shadow and cursor
inline constexpr int kHomeSavedEdit = 0x10A3;    // 8 bytes: edit descriptor
inline constexpr int kHomeSavedStateFlag = 0x10AB;  // flags::kHomeStateFlag
inline constexpr int kInputEntryLength = 0x10AC;
inline constexpr int kReserved10AD = 0x10AD;  // 8 bytes
inline constexpr int kGraphState = 0x10B5;    // 14 bytes: graph screen and plotting state
inline constexpr int kGraphCursorY = 0x10B6;  // graph cursor: pixel row from the bottom
inline constexpr int kGraphCursorX = 0x10B7;  // and column
inline constexpr int kGraphCornerY = 0x10B8;  // first Box corner or Line point: row
inline constexpr int kGraphCornerX = 0x10B9;  // and column (the byte kPlotFunction uses in a plot)
inline constexpr int kPlotFunction = 0x10B9;  // function being plotted (also the traced one)
inline constexpr int kPlotStep = 0x10BB;      // word: step index (column or T index)
inline constexpr int kPlotSteps = 0x10C1;     // number of column steps in function mode
inline constexpr int kPlotXres = 0x10C2;      // Xres of the plot
inline constexpr int kLineCounter = 0x10C3;
inline constexpr int kTextShadow = 0x10C4;  // 8 rows x 16 columns
using vexa::kTextCols;
using vexa::kTextRows;
inline constexpr int kOverlaySavedCursor = 0x1144;  // row, column
inline constexpr int kOverlaySavedDisplayFlags = 0x1146;  // flag byte 4
inline constexpr int kNotation = 0x1147;  // 0 Normal, 1 Sci, 3 Eng
inline constexpr int kDecimals = 0x1148;  // 0-9 Fix, 0xFF Float
inline constexpr int kLastError = 0x1149;

// Evaluator work area and its neighbours.
inline constexpr int kEvalValueCount = 0x114A;
inline constexpr int kEvalOperatorCount = 0x114B;
inline constexpr int kEvalArea = 0x114C;      // operator codes and pending values
inline constexpr int kEvalAreaEnd = 0x11CC;   // exclusive
inline constexpr int kValueField = 0x114A;    // number editors' value field
inline constexpr int kValueFieldBuffer = 0x116A;  // up to 16 tokens
inline constexpr int kValueFieldSize = 16;
inline constexpr int kStatEditCount = 0x117E;
inline constexpr int kStatEditCapacity = 0x117F;
inline constexpr int kStatEditRowFlag = 0x1180;
inline constexpr int kEvalOperatorStack = 0x114C;  // 30 operator codes
inline constexpr int kEvalMaxOperators = 30;
inline constexpr int kEvalValueStack = 0x1162;     // 12 pending values, 8 bytes each
inline constexpr int kEvalMaxValues = 12;
inline constexpr int kEvalSavedCount = 0x11C9;
inline constexpr int kEvalCommaCount = 0x11CA;  // commas still expected in the innermost list
inline constexpr int kEvalStackBase = 0x11CB;   // operators owned by enclosing evaluations
inline constexpr int kArgumentBuffer = 0x0C3F;  // multi-argument values, last argument first
inline constexpr int kMaxArguments = 4;
inline constexpr int kParseStart = 0x11CC;  // word
inline constexpr int kParsePtr = 0x11CE;    // word
inline constexpr int kParseEnd = 0x11D0;    // word
inline constexpr int kProgramNesting = 0x11D2;
inline constexpr int kMaxProgramNesting = 10;

// Programs.
inline constexpr int kProgramNames = 0x11D3;  // 37 slots x 8 tokens
using vexa::kProgramNameSize;
using vexa::kProgramSlots;
inline constexpr int kProgramOffsets = 0x12FB;  // 38 words
inline constexpr int kProgramEndWord = 0x1345;  // word 37
inline constexpr int kProgramArea = 0x1347;
using vexa::kProgramAreaSize;
inline constexpr int kProgramAreaEnd = 0x1CA7;  // exclusive; stat points grow down from here
using vexa::kStatPointSize;

// Functions (Y= list).
inline constexpr int kFunctionSelected = 0x1CA7;  // 10 bytes
inline constexpr int kFunctionCount = 10;
inline constexpr int kFunctionOffsets = 0x1CB1;  // 11 words
inline constexpr int kFunctionEndWord = 0x1CC5;
inline constexpr int kFunctionArea = 0x1CC7;
using vexa::kFunctionAreaSize;
inline constexpr int kFunctionAreaEnd = 0x1E2F;  // exclusive
inline constexpr int kLastByte = 0x1E2F;

// Tag bits in the low nibble of a stored real's last byte.
inline constexpr uint8_t kTagSign = 0x08;
inline constexpr uint8_t kTagMatrixRef = 0x04;
inline constexpr uint8_t kTagGraphRead = 0x02;
inline constexpr uint8_t kTagUndefined = 0x01;
inline constexpr int kRealSize = 8;

constexpr int letter_var(int code) { return kLetterVars + 8 * (code - tok::kA); }
constexpr int range_var(int code) { return kRangeVars + 8 * (code - tok::kTmin); }
constexpr int stat_result(int code) { return kStatResults + 8 * (code - tok::kSumX); }
constexpr int matrix_record(int m) { return kMatrixA + kMatrixRecordSize * m; }
constexpr int matrix_element(int record, int r, int c) {
  return record + kMatrixElements + kMatrixRowStride * (r - 1) + 8 * (c - 1);
}
constexpr int stat_point_x(int i) { return kProgramAreaEnd - kStatPointSize * i; }
constexpr int stat_point_y(int i) { return kProgramAreaEnd + 8 - kStatPointSize * i; }
constexpr int program_name(int slot) { return kProgramNames + kProgramNameSize * slot; }
constexpr int program_offset_word(int slot) { return kProgramOffsets + 2 * slot; }
constexpr int function_offset_word(int f) { return kFunctionOffsets + 2 * f; }

static_assert(kProgramEndWord == program_offset_word(37));
static_assert(kFunctionEndWord == function_offset_word(10));
static_assert(kLastByte == kImageSize - 1);
static_assert(kProgramAreaEnd == kProgramArea + kProgramAreaSize);
static_assert(kFunctionAreaEnd == kFunctionArea + kFunctionAreaSize);
static_assert(kLetterVars + 8 * kLetterVarCount == kMatrixA);

}  // namespace vexa::ram
