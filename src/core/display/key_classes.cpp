// The key class table and the transition table, as data.
#include <array>

#include "core/display/contexts.h"

namespace vexa {
namespace {

// Expands inclusive key ranges into a 256-entry class lookup and holds the table that routes a
// class from the current context. The low 7 bits of a key's entry select the row of kTransitions
// and the current context selects the column. Key 0xF1, for example, has class 9, and in context 8
// that row gives 0 | S: context 0, consumed. A row or column left out after raising a count would
// be filled with zeros and silently route to context 0.
struct ClassRange {
  uint8_t first, last, key_class;
};

// Class 0 is every code not listed.
constexpr ClassRange kClassRanges[] = {
    {0xE6, 0xE6, 0},  {0xFF, 0xFF, 0},
    {0x07, 0x07, 1},  {0x9A, 0xA1, 1},  {0xA3, 0xC0, 1},  {0xCB, 0xDA, 1},  {0xDF, 0xE5, 1},
    {0x20, 0x25, 2},  {0x2A, 0x2B, 2},  {0x2D, 0x2F, 2},  {0x33, 0x33, 2},  {0x3E, 0x44, 2},
    {0x49, 0x55, 2},  {0x58, 0x58, 2},  {0x74, 0x83, 2},  {0x89, 0x98, 2},  {0xA2, 0xA2, 2},
    {0xC1, 0xCA, 2},
    {0x10, 0x19, 3},  {0xFE, 0xFE, 3},
    {0x1A, 0x1B, 4},  {0x30, 0x30, 4},
    {0x59, 0x73, 5},
    {0x1D, 0x1F, 6},  {0x26, 0x29, 6},  {0x31, 0x32, 6},  {0x34, 0x3D, 6},  {0x46, 0x48, 6},
    {0x57, 0x57, 6},  {0x84, 0x88, 6},  {0x99, 0x99, 6},
    {0xEB, 0xEB, 7},
    {0x1C, 0x1C, 8},  {0x2C, 0x2C, 8},  {0x45, 0x45, 8},  {0x56, 0x56, 8},
    {0xF1, 0xF1, 9},
    {0xDB, 0xDE, 10},
    {0x00, 0x04, 11}, {0xEC, 0xEC, 11},
    {0x06, 0x06, 12},
    {0x05, 0x05, 13},
    {0x08, 0x0A, 14}, {0x0C, 0x0F, 14}, {0xEF, 0xF0, 14},
    {0xE8, 0xE8, 15},
    {0xED, 0xED, 16},
    {0xEE, 0xEE, 17},
    {0x0B, 0x0B, 18},
    {0xEA, 0xEA, 19},
    {0xE9, 0xE9, 20},
    {0xF2, 0xF2, 21},
    {0xFD, 0xFD, 22},
    {0xE7, 0xE7, 23}, {0xF3, 0xF4, 23}, {0xFA, 0xFA, 23}, {0xFC, 0xFC, 23},
    {0xF5, 0xF9, 24}, {0xFB, 0xFB, 24},
};

// The keys that take a left operand.
constexpr ClassRange kLeftOperandRanges[] = {{0x1C, 0x1C, 0}, {0x20, 0x2B, 0}, {0x46, 0x4D, 0}};

constexpr std::array<uint8_t, 256> build_classes() {
  std::array<uint8_t, 256> t{};
  // The counter is an int because a range may end at 0xFF; a uint8_t would wrap to 0 and the loop
  // would never end.
  for (const ClassRange& r : kClassRanges)
    for (int k = r.first; k <= r.last; ++k) t[k] = r.key_class;
  // Runs after the classes are stored, since the first pass assigns whole bytes and would erase
  // bit 7. Key 0x1C gets class 8 and then becomes 0x88, so readers must mask with kKeyClassMask
  // before using it as a row.
  for (const ClassRange& r : kLeftOperandRanges)
    for (int k = r.first; k <= r.last; ++k) t[k] |= kTakesLeftOperand;
  return t;
}

// Shares the byte with the context number, so a target must be masked before it is used as an
// index: 10 | S still names context 10.
constexpr uint8_t S = ctx::kConsumed;

}  // namespace

// The extern declaration in contexts.h gives this const array external linkage; without that
// include it would be local to this source. The same holds for kTransitions.
const std::array<uint8_t, 256> kKeyClasses = build_classes();

// Rows: key class 0-24; columns: current context 0-11.
const uint8_t kTransitions[kKeyClassCount][ctx::kCount] = {
    /*  0 */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 10, 11},
    /*  1 */ {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 10 | S, 11},
    /*  2 */ {0, 0, 2, 3, 0, 0, 0, 0, 0, 0, 10, 11},
    /*  3 */ {0, 0, 2, 3, 4, 5, 6, 7, 8 | S, 9, 10, 11},
    /*  4 */ {0, 0, 2, 3, 4, 5, 6, 7, 8 | S, 9 | S, 10, 11 | S},
    /*  5 */ {0, 0, 2, 3, 4 | S, 5 | S, 6 | S, 7 | S, 8 | S, 9 | S, 10, 11},
    /*  6 */ {0, 0, 2, 3, 4 | S, 5 | S, 6 | S, 7 | S, 8 | S, 9 | S, 10, 11 | S},
    /*  7 */ {0, 0, 2, 3, 4 | S, 5 | S, 6 | S, 7 | S, 8 | S, 9 | S, 10 | S, 11 | S},
    /*  8 */ {0, 0, 2, 3 | S, 4 | S, 5 | S, 6 | S, 7 | S, 8 | S, 9 | S, 10 | S, 11 | S},
    /*  9 */ {0, 0 | S, 2, 3, 4, 5, 6, 7, 0 | S, 9, 10, 11},
    /* 10 */ {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 11},
    /* 11 */ {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    /* 12 */ {0, 1 | S, 2, 3, 4, 5, 6, 7, 8 | S, 9 | S, 10, 11 | S},
    /* 13 */ {0, 1 | S, 2, 3, 4 | S, 5 | S, 6, 7 | S, 8 | S, 9 | S, 10, 11 | S},
    /* 14 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 9 | S, 10 | S, 11},
    /* 15 */ {2 | S, 2 | S, 0, 2 | S, 2 | S, 2 | S, 2 | S, 2 | S, 2 | S, 0, 0, 11},
    /* 16 */ {3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 3 | S, 9 | S, 10 | S, 11},
    /* 17 */ {4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 4 | S, 9 | S, 10 | S, 11},
    /* 18 */ {5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 5 | S, 0, 0, 11},
    /* 19 */ {6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 6 | S, 0, 0, 11},
    /* 20 */ {7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 7 | S, 0, 10 | S, 11},
    /* 21 */ {8 | S, 8 | S, 11, 8 | S, 8 | S, 8 | S, 8 | S, 8 | S, 8 | S, 9 | S, 10 | S, 11},
    /* 22 */ {9, 9, 0, 0, 9, 9, 9, 9, 0, 0, 9, 11},
    /* 23 */ {11, 11, 11, 11, 11, 11, 11, 11, 11, 9 | S, 10 | S, 11},
    /* 24 */ {11, 11, 11, 11, 11, 11, 11, 11, 11, 9 | S, 11, 11},
};

}  // namespace vexa
