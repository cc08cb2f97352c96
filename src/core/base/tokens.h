// Token codes of the calculator's language (7-236), named after their printed names, and the
// groups that the evaluator, the display and the PC side rely on. The same codes are the key
// codes of the keys that insert them and, for variables, the variable codes.
#pragma once
#include <cstdint>

namespace vexa::tok {

// Lies below kFirst, so the end mark cannot collide with a token. is_statement_end accepts it
// beside kLineBreak, so the last statement of a text needs no line break after it.
inline constexpr uint8_t kEndOfText = 0x00;  // what next_token reads at or past the text end

// Zoom commands.
inline constexpr uint8_t kPrgm = 0x07;  // program call
// The codes 0x08-0x0F belong to none of the group tests below; is_command starts only at kOneVar,
// so code that handles these must test for them by itself.
inline constexpr uint8_t kBox = 0x08;
inline constexpr uint8_t kZoomIn = 0x09;
inline constexpr uint8_t kZoomOut = 0x0A;
inline constexpr uint8_t kSetFactors = 0x0B;
inline constexpr uint8_t kSquare = 0x0C;
inline constexpr uint8_t kStandard = 0x0D;
inline constexpr uint8_t kTrig = 0x0E;
inline constexpr uint8_t kInteger = 0x0F;

// Number literal: digits, point, exponent entry (EE).
inline constexpr uint8_t kDigit0 = 0x10;  // digit d is kDigit0 + d
// The ten digits must stay consecutive and in order, because kDigit0 + d builds a token and
// is_digit is a plain range test. Digit 7 is 0x10 + 7 = 0x17, and subtracting kDigit0 gives the 7
// back.
inline constexpr uint8_t kDigit1 = 0x11;
inline constexpr uint8_t kDigit2 = 0x12;
inline constexpr uint8_t kDigit3 = 0x13;
inline constexpr uint8_t kDigit4 = 0x14;
inline constexpr uint8_t kDigit5 = 0x15;
inline constexpr uint8_t kDigit6 = 0x16;
inline constexpr uint8_t kDigit7 = 0x17;
inline constexpr uint8_t kDigit8 = 0x18;
inline constexpr uint8_t kDigit9 = 0x19;
// Point and EE follow the digits directly, so is_number_start covers 0x10-0x1B with one range
// while is_digit stops at 0x19.
inline constexpr uint8_t kPoint = 0x1A;
inline constexpr uint8_t kEE = 0x1B;

// Operators and punctuation.
inline constexpr uint8_t kSto = 0x1C;
// One closing token serves the plain parenthesis and the tokens with a built-in one, such as Round
// or Line(; opens_group tells which tokens it has to match.
inline constexpr uint8_t kCloseParen = 0x1D;
inline constexpr uint8_t kComma = 0x1E;
inline constexpr uint8_t kOpenParen = 0x1F;
// The six relations fill 0x20-0x25, the exact range of is_relation; a code moved out of this run
// would no longer count as a comparison.
inline constexpr uint8_t kEqual = 0x20;
inline constexpr uint8_t kNotEqual = 0x21;
inline constexpr uint8_t kLess = 0x22;
inline constexpr uint8_t kLessEqual = 0x23;
inline constexpr uint8_t kGreater = 0x24;
inline constexpr uint8_t kGreaterEqual = 0x25;
inline constexpr uint8_t kPlus = 0x26;
inline constexpr uint8_t kMinus = 0x27;
inline constexpr uint8_t kTimes = 0x28;
inline constexpr uint8_t kDivide = 0x29;
inline constexpr uint8_t kNcr = 0x2A;
inline constexpr uint8_t kNpr = 0x2B;
inline constexpr uint8_t kQuote = 0x2C;

// Prefix functions.
inline constexpr uint8_t kIPart = 0x2D;
inline constexpr uint8_t kInt = 0x2E;
inline constexpr uint8_t kFPart = 0x2F;
// Separate from the subtraction token kMinus (0x27): this one falls in the is_prefix_function
// range, while kMinus does not, so the two signs can be told apart by code alone.
inline constexpr uint8_t kNegate = 0x30;
inline constexpr uint8_t kAbs = 0x31;
inline constexpr uint8_t kSqrt = 0x32;
inline constexpr uint8_t kCbrt = 0x33;
inline constexpr uint8_t kLn = 0x34;
inline constexpr uint8_t kExp = 0x35;    // e^
inline constexpr uint8_t kLog = 0x36;
inline constexpr uint8_t kPow10 = 0x37;  // 10^
inline constexpr uint8_t kSin = 0x38;
inline constexpr uint8_t kArcsin = 0x39;
inline constexpr uint8_t kCos = 0x3A;
inline constexpr uint8_t kArccos = 0x3B;
inline constexpr uint8_t kTan = 0x3C;
inline constexpr uint8_t kArctan = 0x3D;
inline constexpr uint8_t kSinh = 0x3E;
inline constexpr uint8_t kInvsinh = 0x3F;
inline constexpr uint8_t kCosh = 0x40;
inline constexpr uint8_t kInvcosh = 0x41;
inline constexpr uint8_t kTanh = 0x42;
inline constexpr uint8_t kInvtanh = 0x43;
// Upper end of the prefix functions. The next code, kQuestion, is already outside that range and
// is in no other group either.
inline constexpr uint8_t kDet = 0x44;
inline constexpr uint8_t kQuestion = 0x45;  // "?"

// Power and postfix operators.
inline constexpr uint8_t kPower = 0x46;       // ^
inline constexpr uint8_t kInverse = 0x47;     // ^-1
inline constexpr uint8_t kSquared = 0x48;     // ^2
inline constexpr uint8_t kTranspose = 0x49;   // '
inline constexpr uint8_t kCubed = 0x4A;       // ^3
inline constexpr uint8_t kFactorial = 0x4B;   // !
inline constexpr uint8_t kRadianMark = 0x4C;  // (rad)
inline constexpr uint8_t kDegreeMark = 0x4D;  // (deg)

// Multi-argument functions.
inline constexpr uint8_t kRound = 0x4E;
inline constexpr uint8_t kRtoP = 0x4F;
inline constexpr uint8_t kPtoR = 0x50;
inline constexpr uint8_t kRowSwap = 0x51;
inline constexpr uint8_t kRowPlus = 0x52;       // Row+(
inline constexpr uint8_t kTimesRow = 0x53;      // *Row(
inline constexpr uint8_t kTimesRowPlus = 0x54;  // *Row+(
// Last token of is_multi_arg_function. Membership there also makes opens_group true, so a token
// added to this range must have a name that ends with an opening parenthesis.
inline constexpr uint8_t kNDeriv = 0x55;
inline constexpr uint8_t kSpace = 0x56;  // also the filler of unused program-name positions

// Operands: Ans, Rand, letters, dimensions, range variables, lists, matrices.
inline constexpr uint8_t kAns = 0x57;
inline constexpr uint8_t kRand = 0x58;
// The letters run without a gap up to theta, which takes index 26 after Z. X is index 23, so its
// token is 0x59 + 23 = 0x70, and theta is 0x59 + 26 = 0x73.
inline constexpr uint8_t kA = 0x59;  // letter n (A = 0) is kA + n
inline constexpr uint8_t kB = 0x5A;
inline constexpr uint8_t kC = 0x5B;
inline constexpr uint8_t kD = 0x5C;
inline constexpr uint8_t kE = 0x5D;
inline constexpr uint8_t kF = 0x5E;
inline constexpr uint8_t kG = 0x5F;
inline constexpr uint8_t kH = 0x60;
inline constexpr uint8_t kI = 0x61;
inline constexpr uint8_t kJ = 0x62;
inline constexpr uint8_t kK = 0x63;
inline constexpr uint8_t kL = 0x64;
inline constexpr uint8_t kM = 0x65;
inline constexpr uint8_t kN = 0x66;
inline constexpr uint8_t kO = 0x67;
inline constexpr uint8_t kP = 0x68;
inline constexpr uint8_t kQ = 0x69;
inline constexpr uint8_t kR = 0x6A;
inline constexpr uint8_t kS = 0x6B;
inline constexpr uint8_t kT = 0x6C;
inline constexpr uint8_t kU = 0x6D;
inline constexpr uint8_t kV = 0x6E;
inline constexpr uint8_t kW = 0x6F;
inline constexpr uint8_t kX = 0x70;
inline constexpr uint8_t kY = 0x71;
inline constexpr uint8_t kZ = 0x72;
inline constexpr uint8_t kTheta = 0x73;  // printed "@" on the PC side
// Row and column alternate in matrix order, so matrix m (A = 0) has its row token at kArow + 2m:
// for C that is 0x74 + 4 = 0x78, with the column token one above.
inline constexpr uint8_t kArow = 0x74;
inline constexpr uint8_t kAcol = 0x75;
inline constexpr uint8_t kBrow = 0x76;
inline constexpr uint8_t kBcol = 0x77;
inline constexpr uint8_t kCrow = 0x78;
inline constexpr uint8_t kCcol = 0x79;
inline constexpr uint8_t kTmin = 0x7A;
inline constexpr uint8_t kTmax = 0x7B;
inline constexpr uint8_t kTstep = 0x7C;
inline constexpr uint8_t kXmin = 0x7D;
inline constexpr uint8_t kXmax = 0x7E;
inline constexpr uint8_t kXscl = 0x7F;
inline constexpr uint8_t kYmin = 0x80;
inline constexpr uint8_t kYmax = 0x81;
inline constexpr uint8_t kYscl = 0x82;
inline constexpr uint8_t kXres = 0x83;
// The two list tokens are operands and store targets, yet they also open a group: an index and a
// kCloseParen belong to them, unlike the plain variables around them.
inline constexpr uint8_t kListX = 0x84;  // {x}(
inline constexpr uint8_t kListY = 0x85;  // {y}(
inline constexpr uint8_t kMatA = 0x86;   // [A]
inline constexpr uint8_t kMatB = 0x87;
// Upper end of is_store_target. The statistics results that follow at 0x89 can be read as operands
// but are not in that range.
inline constexpr uint8_t kMatC = 0x88;

// Statistics results and Dim{x}.
inline constexpr uint8_t kSumX = 0x89;
inline constexpr uint8_t kSumXSq = 0x8A;
inline constexpr uint8_t kSumXY = 0x8B;
inline constexpr uint8_t kSumY = 0x8C;
inline constexpr uint8_t kSumYSq = 0x8D;
inline constexpr uint8_t kStatN = 0x8E;  // n
inline constexpr uint8_t kXBar = 0x8F;
inline constexpr uint8_t kSigmaX = 0x90;
inline constexpr uint8_t kSx = 0x91;
inline constexpr uint8_t kYBar = 0x92;
inline constexpr uint8_t kSigmaY = 0x93;
inline constexpr uint8_t kSy = 0x94;
inline constexpr uint8_t kRegB = 0x95;  // b
inline constexpr uint8_t kRegA = 0x96;  // a
inline constexpr uint8_t kRegR = 0x97;  // r
// Inside is_stat_var but outside is_stat_result, which ends at kRegR one code earlier; choose the
// test according to whether Dim{x} is to be included.
inline constexpr uint8_t kDimX = 0x98;  // Dim{x}
inline constexpr uint8_t kPi = 0x99;

// Statistics commands.
inline constexpr uint8_t kOneVar = 0x9A;  // 1-Var
inline constexpr uint8_t kLinReg = 0x9B;
inline constexpr uint8_t kExpReg = 0x9C;
inline constexpr uint8_t kLnReg = 0x9D;
inline constexpr uint8_t kPwrReg = 0x9E;
inline constexpr uint8_t kXSort = 0x9F;
inline constexpr uint8_t kYSort = 0xA0;
inline constexpr uint8_t kClrStat = 0xA1;
inline constexpr uint8_t kRegEQ = 0xA2;
inline constexpr uint8_t kHist = 0xA3;
inline constexpr uint8_t kXyLine = 0xA4;
inline constexpr uint8_t kScatter = 0xA5;

// Mode settings.
inline constexpr uint8_t kRad = 0xA6;
inline constexpr uint8_t kDeg = 0xA7;
inline constexpr uint8_t kNorm = 0xA8;
inline constexpr uint8_t kSci = 0xA9;
inline constexpr uint8_t kEng = 0xAA;
inline constexpr uint8_t kFloat = 0xAB;
inline constexpr uint8_t kFix = 0xAC;
inline constexpr uint8_t kFunction = 0xAD;
inline constexpr uint8_t kParam = 0xAE;
inline constexpr uint8_t kConnected = 0xAF;
inline constexpr uint8_t kDot = 0xB0;
inline constexpr uint8_t kSequence = 0xB1;
inline constexpr uint8_t kSimul = 0xB2;
inline constexpr uint8_t kGridOff = 0xB3;
inline constexpr uint8_t kGridOn = 0xB4;
inline constexpr uint8_t kRect = 0xB5;
inline constexpr uint8_t kPolar = 0xB6;

// Program control.
inline constexpr uint8_t kDisp = 0xB7;
inline constexpr uint8_t kInput = 0xB8;
inline constexpr uint8_t kPause = 0xB9;
inline constexpr uint8_t kEnd = 0xBA;
inline constexpr uint8_t kStop = 0xBB;
inline constexpr uint8_t kLbl = 0xBC;
inline constexpr uint8_t kGoto = 0xBD;
inline constexpr uint8_t kIf = 0xBE;
inline constexpr uint8_t kIsGreater = 0xBF;  // IS>(
inline constexpr uint8_t kDsLess = 0xC0;     // DS<(

// Y= functions: Y1-Y4 (function mode), X1t-Y3t (parametric mode); function n is kY1 + n.
inline constexpr uint8_t kY1 = 0xC1;
inline constexpr uint8_t kY2 = 0xC2;
inline constexpr uint8_t kY3 = 0xC3;
inline constexpr uint8_t kY4 = 0xC4;
inline constexpr uint8_t kX1t = 0xC5;
inline constexpr uint8_t kY1t = 0xC6;
inline constexpr uint8_t kX2t = 0xC7;
inline constexpr uint8_t kY2t = 0xC8;
inline constexpr uint8_t kX3t = 0xC9;
inline constexpr uint8_t kY3t = 0xCA;

// Function selection.
inline constexpr uint8_t kAllOn = 0xCB;
inline constexpr uint8_t kY1On = 0xCC;
inline constexpr uint8_t kY2On = 0xCD;
inline constexpr uint8_t kY3On = 0xCE;
inline constexpr uint8_t kY4On = 0xCF;
inline constexpr uint8_t kX1tOn = 0xD0;
inline constexpr uint8_t kX2tOn = 0xD1;
inline constexpr uint8_t kX3tOn = 0xD2;
inline constexpr uint8_t kAllOff = 0xD3;
inline constexpr uint8_t kY1Off = 0xD4;
inline constexpr uint8_t kY2Off = 0xD5;
inline constexpr uint8_t kY3Off = 0xD6;
inline constexpr uint8_t kY4Off = 0xD7;
inline constexpr uint8_t kX1tOff = 0xD8;
inline constexpr uint8_t kX2tOff = 0xD9;
inline constexpr uint8_t kX3tOff = 0xDA;

// Drawing and screen commands.
inline constexpr uint8_t kLine = 0xDB;  // Line(
inline constexpr uint8_t kPtOn = 0xDC;
inline constexpr uint8_t kPtOff = 0xDD;
inline constexpr uint8_t kPtChg = 0xDE;
// Takes no built-in parenthesis, so it splits the group-opening drawing tokens in two; this is why
// opens_group names kShade separately.
inline constexpr uint8_t kDrawF = 0xDF;
inline constexpr uint8_t kShade = 0xE0;
inline constexpr uint8_t kClrDraw = 0xE1;
inline constexpr uint8_t kClrHome = 0xE2;
inline constexpr uint8_t kDispHome = 0xE3;
inline constexpr uint8_t kDispGraph = 0xE4;

// Menu items and editing keys that share the token codes.
inline constexpr uint8_t kReset = 0xE5;      // reset memory
inline constexpr uint8_t kNo = 0xE6;         // also QUIT
inline constexpr uint8_t kPrgmErase = 0xE7;  // printed "Prgm"
inline constexpr uint8_t kPrgmEdit = 0xE8;   // printed "Prgm"
inline constexpr uint8_t kEditMatrix = 0xE9; // printed " "
inline constexpr uint8_t kEditStat = 0xEA;   // printed "Edit"
inline constexpr uint8_t kEntry = 0xEB;      // ENTRY, printed " "
// Doubles as ENTER (key::kEnter, also 0xEC) and is the highest token; the key codes from 0xED up
// have no token.
inline constexpr uint8_t kLineBreak = 0xEC;  // statement separator; also ENTER

inline constexpr uint8_t kFirst = kPrgm;
inline constexpr uint8_t kLast = kLineBreak;
// Both ends are included, hence the + 1: 0xEC - 0x07 + 1 = 236 - 7 + 1 = 230. A table of this size
// is indexed by token minus kFirst, not by the token itself.
inline constexpr int kCount = kLast - kFirst + 1;  // 230

// Groups.
constexpr bool is_token(uint8_t b) { return b >= kFirst && b <= kLast; }
// The tokens an entry holds as text, as keys and menus type them (Prgm .. DispGraph); the
// codes after them are menu choices and editing keys.
constexpr bool is_typed_token(uint8_t t) { return t >= kFirst && t <= kDispGraph; }
constexpr bool is_digit(uint8_t t) { return t >= kDigit0 && t <= kDigit9; }
constexpr bool is_number_start(uint8_t t) { return t >= kDigit0 && t <= kEE; }
constexpr bool is_multi_arg_function(uint8_t t) { return t >= kRound && t <= kNDeriv; }
constexpr bool is_letter(uint8_t t) { return t >= kA && t <= kTheta; }  // theta included
constexpr bool is_dimension(uint8_t t) { return t >= kArow && t <= kCcol; }
constexpr bool is_range_var(uint8_t t) { return t >= kTmin && t <= kXres; }
constexpr bool is_list_element(uint8_t t) { return t == kListX || t == kListY; }
constexpr bool is_matrix(uint8_t t) { return t >= kMatA && t <= kMatC; }
constexpr bool is_stat_var(uint8_t t) { return t >= kSumX && t <= kDimX; }  // Dim{x} included
constexpr bool is_regression(uint8_t t) { return t >= kLinReg && t <= kPwrReg; }
constexpr bool is_store_target(uint8_t t) { return t >= kRand && t <= kMatC; }
constexpr bool is_function_ref(uint8_t t) { return t >= kY1 && t <= kY3t; }
constexpr bool is_param_function(uint8_t t) { return t >= kX1t && t <= kY3t; }
constexpr bool is_drawing(uint8_t t) { return t >= kLine && t <= kDispGraph; }
constexpr bool is_statement_end(uint8_t t) { return t == kEndOfText || t == kLineBreak; }
// Tokens whose name ends with an opening parenthesis, closed by kCloseParen.
constexpr bool opens_group(uint8_t t) {
  return t == kOpenParen || is_multi_arg_function(t) || is_list_element(t) || t == kIsGreater ||
         t == kDsLess || (t >= kLine && t <= kPtChg) || t == kShade;
}

// Index 0-9 of a function reference token.
constexpr int function_number(uint8_t t) { return t - kY1; }

}  // namespace vexa::tok
