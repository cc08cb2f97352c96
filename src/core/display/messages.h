// The calculator's 49 messages (menu titles, error texts, screen titles), by number. Each is
// a string of character codes with bit 7 set on its last character.
#pragma once
#include <cstdint>

namespace vexa {

namespace msg {
inline constexpr int kBreak = 0;           // error 19
inline constexpr int kFree = 1;            // RESET memory line: free bytes
inline constexpr int kStatCalc = 2;        // STAT menu titles
inline constexpr int kControl = 3;         // PRGM in the editor: control
inline constexpr int kStatData = 4;        // STAT menu data list; statistics data editor title
inline constexpr int kDim = 5;             // VARS: dimensions
inline constexpr int kEraseQuestion = 6;   // erase confirmation
inline constexpr int kDone = 7;            // completion message, 4 characters
inline constexpr int kDraw = 8;            // DRAW title; also the statistics plots
inline constexpr int kEdit = 9;            // PRGM and MATRX edit lists
inline constexpr int kGotoChoice = 10;     // error menu: "1:Goto"
inline constexpr int kQuitOnly = 11;       // error menu without go-to: "1:Quit"
inline constexpr int kEraseChoices = 12;   // erase confirmation choices
inline constexpr int kQuitSecond = 13;     // error menu with go-to: "2:Quit"
inline constexpr int kErase = 14;          // PRGM erase list
inline constexpr int kErrorPrefix = 15;    // "ERR:" before the code
inline constexpr int kExec = 16;           // PRGM run list
inline constexpr int kUnused17 = 17;
inline constexpr int kModeGraph = 18;      // MODE menu in the editor: graph settings
inline constexpr int kHyperbolic = 19;     // MATH: hyperbolic
inline constexpr int kErrInvalid = 20;     // errors 22-25
inline constexpr int kInOut = 21;          // PRGM in the editor: I/O
inline constexpr int kRegression = 22;     // VARS: regression
inline constexpr int kMatrix = 23;         // MATRX: operations
inline constexpr int kErrMath = 24;        // errors 1-5
inline constexpr int kStart = 25;          // start message after a memory reset
inline constexpr int kErrMemory = 26;      // errors 7-9 and 16
inline constexpr int kNumber = 27;         // MATH: number functions
inline constexpr int kModeDisplay = 28;    // MODE menu in the editor: display settings
inline constexpr int kOff = 29;            // Y-VARS: off
inline constexpr int kUnused30 = 30;
inline constexpr int kOn = 31;             // Y-VARS: on
inline constexpr int kProbability = 32;    // MATH: probability
inline constexpr int kErrProgram = 33;     // errors 20-21
inline constexpr int kPrograms = 34;       // RESET memory line: program bytes
inline constexpr int kUnused35 = 35;
inline constexpr int kErrRange = 36;       // error 17
inline constexpr int kReset = 37;          // RESET menu title
inline constexpr int kUnused38 = 38;
inline constexpr int kRangeVars = 39;      // VARS: range variables
inline constexpr int kUnused40 = 40;
inline constexpr int kSums = 41;           // VARS: sums
inline constexpr int kStatPoints = 42;     // RESET memory line: statistics bytes
inline constexpr int kErrSyntax = 43;      // error 6
inline constexpr int kTest = 44;           // TEST title
inline constexpr int kStatVars = 45;       // VARS: x and y statistics
inline constexpr int kYVars = 46;          // Y-VARS: functions
inline constexpr int kErrZoom = 47;        // error 18
inline constexpr int kZoomFactors = 48;    // zoom-factor editor title
inline constexpr int kCount = 49;
}  // namespace msg

// The string of message `number`; a number outside 0-48 gives message 0.
const uint8_t* message_string(int number);

}  // namespace vexa
