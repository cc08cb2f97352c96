// The MODE screen's 26 choice records. Columns: right, left, up, down neighbours; row, column;
// flags (label width, graph-dirty bit 6, bit 7 always); label token; setting byte (low, high);
// value within the setting byte; mask of the setting bits.
#include "core/screens/mode_screen_choices.h"

#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/real/format.h"

namespace vexa {
namespace {

// Builds the constant table that drives the MODE screen's layout, arrow movement and settings.
// Small helpers split RAM offsets into the two bytes a record stores and turn flag descriptions
// into byte offsets and bit masks. Choices of one setting share its address and mask and differ in
// value, so selecting one replaces the others without any code for the particular setting.
constexpr uint8_t low(int offset) { return static_cast<uint8_t>(offset & 0xFF); }
constexpr uint8_t high(int offset) { return static_cast<uint8_t>(offset >> 8); }
constexpr int flag_byte_offset(Flag f) { return ram::kFlags + f.byte; }
// The mask is the flag's bit number shifted into place: bit 3 gives 0x08.
constexpr uint8_t flag_mask(Flag f) { return static_cast<uint8_t>(1u << f.bit); }

// The setting bytes, as the records hold them (low byte first).
constexpr uint8_t kNotationLo = low(ram::kNotation), kNotationHi = high(ram::kNotation);
constexpr uint8_t kDecimalsLo = low(ram::kDecimals), kDecimalsHi = high(ram::kDecimals);
constexpr uint8_t kAngleLo = low(flag_byte_offset(flags::kDegree));
constexpr uint8_t kAngleHi = high(flag_byte_offset(flags::kDegree));
// This address is taken from the Param flag alone, yet records 16 to 25 use it for five different
// flags.
constexpr uint8_t kGraphLo = low(flag_byte_offset(flags::kParam));
constexpr uint8_t kGraphHi = high(flag_byte_offset(flags::kParam));
// Stops the build if one of the five graph flags moves to another byte, since its records would
// then test and change the wrong byte.
static_assert(flag_byte_offset(flags::kParam) == flag_byte_offset(flags::kDot) &&
              flag_byte_offset(flags::kParam) == flag_byte_offset(flags::kSimul) &&
              flag_byte_offset(flags::kParam) == flag_byte_offset(flags::kGridOn) &&
              flag_byte_offset(flags::kParam) == flag_byte_offset(flags::kPolar));

constexpr uint8_t kNotationMask = 0x03;  // Sci and Eng bits
// A full mask makes ENTER replace the whole byte, so the Fix records store their digit count, 0 to
// 9, directly.
constexpr uint8_t kDecimalsMask = 0xFF;  // the whole byte
// A one-bit setting has two records: value 0 clears the bit, and a value equal to the mask sets
// it.
constexpr uint8_t kDegree = flag_mask(flags::kDegree);
constexpr uint8_t kParam = flag_mask(flags::kParam);
constexpr uint8_t kDot = flag_mask(flags::kDot);
constexpr uint8_t kSimul = flag_mask(flags::kSimul);
constexpr uint8_t kGrid = flag_mask(flags::kGridOn);
constexpr uint8_t kPolar = flag_mask(flags::kPolar);

// Gives the label token, not the stored value; it relies on the digit tokens having consecutive
// codes.
constexpr uint8_t fix(int d) { return static_cast<uint8_t>(tok::kDigit0 + d); }

}  // namespace

// A record's position is its index, so inserting or moving one means renumbering the neighbour
// columns. A neighbour equal to the record's own index stops movement at an edge, as with right on
// 13. Columns are not remembered: down from Fix 5 (9) reaches 14, and up from there lands on Float
// (3). In the flags, 0xC8 means a width of 8 with the graph marked dirty on a change, while 0x84
// means a width of 4 without it. The width must match the label, or the block covers too little or
// leaves cells behind.
const uint8_t kModeChoices[mode_choice::kCount * mode_choice::kRecordSize] = {
    // notation
    1, 0, 0, 3, 0, 0, 0x84, tok::kNorm, kNotationLo, kNotationHi, numfmt::kNormal, kNotationMask,  // 0
    2, 0, 1, 3, 0, 5, 0x83, tok::kSci, kNotationLo, kNotationHi, numfmt::kSci, kNotationMask,      // 1
    2, 1, 2, 3, 0, 9, 0x83, tok::kEng, kNotationLo, kNotationHi, numfmt::kEng, kNotationMask,      // 2
    // decimals: Float, then Fix 0 to Fix 9
    4, 3, 0, 14, 1, 0, 0x85, tok::kFloat, kDecimalsLo, kDecimalsHi, numfmt::kFloat, kDecimalsMask,  // 3
    5, 3, 0, 14, 1, 6, 0x81, fix(0), kDecimalsLo, kDecimalsHi, 0, kDecimalsMask,     // 4
    6, 4, 0, 14, 1, 7, 0x81, fix(1), kDecimalsLo, kDecimalsHi, 1, kDecimalsMask,     // 5
    7, 5, 0, 14, 1, 8, 0x81, fix(2), kDecimalsLo, kDecimalsHi, 2, kDecimalsMask,     // 6
    8, 6, 0, 14, 1, 9, 0x81, fix(3), kDecimalsLo, kDecimalsHi, 3, kDecimalsMask,     // 7
    9, 7, 0, 14, 1, 10, 0x81, fix(4), kDecimalsLo, kDecimalsHi, 4, kDecimalsMask,    // 8
    10, 8, 0, 14, 1, 11, 0x81, fix(5), kDecimalsLo, kDecimalsHi, 5, kDecimalsMask,   // 9
    11, 9, 0, 14, 1, 12, 0x81, fix(6), kDecimalsLo, kDecimalsHi, 6, kDecimalsMask,   // 10
    12, 10, 0, 14, 1, 13, 0x81, fix(7), kDecimalsLo, kDecimalsHi, 7, kDecimalsMask,  // 11
    13, 11, 0, 14, 1, 14, 0x81, fix(8), kDecimalsLo, kDecimalsHi, 8, kDecimalsMask,  // 12
    13, 12, 0, 14, 1, 15, 0x81, fix(9), kDecimalsLo, kDecimalsHi, 9, kDecimalsMask,  // 13
    // angle
    15, 14, 3, 16, 2, 0, 0xC3, tok::kRad, kAngleLo, kAngleHi, 0, kDegree,        // 14
    15, 14, 3, 16, 2, 4, 0xC3, tok::kDeg, kAngleLo, kAngleHi, kDegree, kDegree,  // 15
    // graph modes
    17, 16, 14, 18, 3, 0, 0xC8, tok::kFunction, kGraphLo, kGraphHi, 0, kParam,     // 16
    17, 16, 14, 18, 3, 9, 0xC5, tok::kParam, kGraphLo, kGraphHi, kParam, kParam,   // 17
    19, 18, 16, 20, 4, 0, 0xC9, tok::kConnected, kGraphLo, kGraphHi, 0, kDot,      // 18
    19, 18, 16, 20, 4, 10, 0xC3, tok::kDot, kGraphLo, kGraphHi, kDot, kDot,        // 19
    21, 20, 18, 22, 5, 0, 0xC8, tok::kSequence, kGraphLo, kGraphHi, 0, kSimul,     // 20
    21, 20, 18, 22, 5, 9, 0xC5, tok::kSimul, kGraphLo, kGraphHi, kSimul, kSimul,   // 21
    23, 22, 20, 24, 6, 0, 0xC8, tok::kGridOff, kGraphLo, kGraphHi, 0, kGrid,       // 22
    23, 22, 20, 24, 6, 9, 0xC7, tok::kGridOn, kGraphLo, kGraphHi, kGrid, kGrid,    // 23
    25, 24, 22, 24, 7, 0, 0x84, tok::kRect, kGraphLo, kGraphHi, 0, kPolar,         // 24
    25, 24, 22, 25, 7, 5, 0x85, tok::kPolar, kGraphLo, kGraphHi, kPolar, kPolar,   // 25
};

}  // namespace vexa
