// The printed token names and the printed form of programs.
#include "utilities/token_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa {
namespace {

// The first and last name of every group of the table, and every shared name, so that a name
// missing or added anywhere shifts one of them.
TEST(TokenNames, NamesAtTheGroupEdges) {
  struct Case {
    uint8_t code;
    const char* name;
  };
  // Names are not unique: 0x27 and 0x30 both print "-", 0x1B and 0x5D both "E", and 0x56, 0xE9 and
  // 0xEB all a blank, so a printed name alone does not give back its code.
  const Case cases[] = {
      {0x07, "Prgm"},      {0x0B, "Set Factors"}, {0x0F, "Integer"},   {0x10, "0"},
      {0x19, "9"},         {0x1A, "."},           {0x1B, "E"},         {0x1C, "->"},
      {0x21, "<>"},        {0x23, "<="},          {0x25, "=>"},        {0x27, "-"},
      {0x2A, " nCr "},     {0x2B, " nPr "},       {0x2C, "\""},        {0x2D, "IPart "},
      {0x30, "-"},         {0x33, "cbrt "},       {0x37, "10^"},       {0x38, "sin "},
      {0x3F, "invsinh "},  {0x43, "invtanh "},    {0x44, "det"},       {0x47, "^-1"},
      {0x49, "'"},         {0x4D, "(deg)"},       {0x4E, "Round("},    {0x55, "NDeriv("},
      {0x56, " "},         {0x58, "Rand"},        {0x59, "A"},         {0x5D, "E"},
      {0x72, "Z"},         {0x73, "@"},           {0x74, "Arow"},      {0x7A, "Tmin"},
      {0x83, "Xres"},      {0x84, "{x}("},        {0x88, "[C]"},       {0x89, "Sumx "},
      {0x8E, "n"},         {0x97, "r"},           {0x98, "Dim{x}"},    {0x99, "Pi"},
      {0xA5, "Scatter"},   {0xA6, "Rad"},         {0xAC, "Fix "},      {0xB6, "Polar"},
      {0xB7, "Disp "},     {0xC0, "DS<("},        {0xC1, "Y1"},        {0xCA, "Y3t"},
      {0xCB, "All-On"},    {0xDA, "X3t-Off"},     {0xDB, "Line("},     {0xE4, "DispGraph"},
      {0xE5, "Reset"},     {0xE6, "No"},          {0xE7, "Prgm"},      {0xE8, "Prgm"},
      {0xE9, " "},         {0xEA, "Edit"},        {0xEB, " "},         {0xEC, "\r\n :"},
  };
  // The std::string makes this compare text, not addresses; int() makes a failure show the code as
  // a number instead of a character.
  for (const Case& c : cases) EXPECT_EQ(token_text(c.code), std::string(c.name)) << int(c.code);
}

TEST(TokenNames, EveryTokenHasAShortAsciiName) {
  // The counter is an int and both ends are included; 11 is the length of "Set Factors".
  for (int c = 0x07; c <= 0xEC; ++c) {
    std::string name = token_text(static_cast<uint8_t>(c));
    EXPECT_GE(name.size(), 1u) << c;
    EXPECT_LE(name.size(), 11u) << c;
    // Without the cast, a byte of 0x80 or more would be negative where char is signed and would
    // pass. Control characters do pass, as the line break token needs.
    for (char ch : name) EXPECT_LT(static_cast<unsigned char>(ch), 0x7F) << c;
  }
}

TEST(TokenNames, BytesOutsideTheTokensPrintAsTheirHexCode) {
  // 0x06 and 0xED are the direct neighbours of the token range 0x07 to 0xEC.
  EXPECT_STREQ(token_text(0x00), "\\00");
  EXPECT_STREQ(token_text(0x06), "\\06");
  EXPECT_STREQ(token_text(0xED), "\\ED");
  EXPECT_STREQ(token_text(0xFF), "\\FF");
}

TEST(TokenNames, DetokenizeJoinsTheNames) {
  // The blank in "sin X" belongs to the name of 0x38; joining adds no separator.
  const uint8_t sin_x[] = {0x38, 0x70};
  EXPECT_EQ(detokenize(sin_x, 2), "sin X");
  EXPECT_EQ(detokenize(sin_x, 0), "");
  const uint8_t minus_pair[] = {0x30, 0x13, 0x27, 0x1B};  // negate 3 minus EE
  EXPECT_EQ(detokenize(minus_pair, 4), "-3-E");
}

TEST(TokenNames, PrintedProgramOfTheAreaExample) {
  // Letters count up from A at 0x59, so R is 0x6A; the 0x56 blanks that fill the eight bytes are
  // printed too.
  const uint8_t name[8] = {0x59, 0x6A, 0x5D, 0x59, 0x56, 0x56, 0x56, 0x56};
  // The final 0xEC prints its own "\r\n :", which leaves an empty program line before the closing
  // breaks.
  const uint8_t body[] = {0xB7, 0x59, 0xEC, 0xBB, 0xEC};
  EXPECT_EQ(printed_program('A', name, body, sizeof body),
            "PrgmA: AREA    \r\n :Disp A\r\n :Stop\r\n :\r\n\r\n");
}

TEST(TokenNames, PrintedProgramOfThetaWithAnEmptyBody) {
  const uint8_t name[8] = {0x73, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56};
  // The first " :" comes with the heading, so it appears even with no body bytes.
  EXPECT_EQ(printed_program('@', name, nullptr, 0), "Prgm@: @       \r\n :\r\n\r\n");
}

}  // namespace
}  // namespace vexa
