// The character set, font, token strings and messages as tables.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/base/tokens.h"
#include "core/display/char_encode.h"
#include "core/display/charset.h"
#include "core/display/font.h"
#include "core/display/messages.h"
#include "core/display/token_text.h"

using namespace vexa;

namespace {

// Length of a string whose last character carries kStringEnd in its own byte. The loop stops on
// that byte without counting it, so n starts at 1: a string of one character gives 1, and a length
// of 0 cannot occur. The string must have a marked byte, or the loop runs past its end.
int string_length(const uint8_t* s) {
  int n = 1;
  while (!(*s++ & ch::kStringEnd)) ++n;
  return n;
}

// Turns a string of display codes into UTF-8 so that the tests can compare it with a literal.
std::string as_utf8(const uint8_t* s) {
  std::string out;
  for (;;) {
    uint8_t c = *s++;
    // The end bit shares the byte with the last character, so it is masked off before the lookup
    // and tested only after the character has been added. Testing it first would lose the last
    // character.
    out += char_utf8(c & ch::kCodeMask);
    if (c & ch::kStringEnd) return out;
  }
}

// Glyph rows are packed 5 bits each with no padding, the highest bit first, so a row may straddle
// two bytes. Row 1, column 3 is bit 8: byte 1, mask 0x80. Row 7, column 4 is bit 39, the last bit
// of byte 4.
bool pixel(uint8_t code, int row, int col) {
  int bit = 5 * row + col;
  return glyph(code)[bit / 8] & (0x80 >> (bit % 8));
}

}  // namespace

TEST(Charset, EveryCodeHasItsOwnTextSoTheMappingReadsBack) {
  std::set<std::string> seen;
  for (int c = ch::kBlank; c < ch::kCount; ++c) {
    std::string t = char_utf8(static_cast<uint8_t>(c));
    EXPECT_FALSE(t.empty()) << c;
    // Two codes with the same text could not both be read back by match_char, so a repeated text
    // is reported here by its code.
    EXPECT_TRUE(seen.insert(t).second) << "code " << c << " repeats " << t;
    EXPECT_EQ(ch::match_char(t, 0).code, c);
  }
  // A code without a character gives an empty string and not a null pointer, which EXPECT_STREQ
  // would tell apart from "".
  EXPECT_STREQ(char_utf8(0xC0), "");
}

TEST(Charset, FixedCodesSitInTheirPlaces) {
  struct Case {
    uint8_t code;
    const char* text;
  };
  const Case cases[] = {
      {ch::kBlank, " "},         {ch::kEquals, "="},          {ch::kMatrixOpen, "["},
      {ch::kMatrixClose, "]"},   {ch::kInputPrompt, "?"},     {ch::kLineMarker, ":"},
      {ch::kPoint, "."},         {ch::kDigit0, "0"},          {static_cast<uint8_t>(ch::kDigit0 + 9), "9"},
      {ch::kLetterA, "A"},       {ch::kLetterX, "X"},         {ch::kLetterY, "Y"},
      {ch::kTheta, "θ"},         {ch::kMoreAbove, "↑"},       {ch::kMoreBelow, "↓"},
      {ch::kNegative, "⁻"},      {ch::kExponentMark, "ᴇ"},    {ch::kListX, "x"},
      {ch::kListY, "y"},         {ch::kDimensionTimes, "×"},  {ch::kComma, ","},
  };
  for (const Case& c : cases) EXPECT_STREQ(char_utf8(c.code), c.text) << int(c.code);
  // Menu item 11 and later use 0x43 + index: item 11 is A, item 37 theta.
  EXPECT_EQ(0x43 + 10, ch::kLetterA);
  // The index is the item number less one: 0x43 + 10 is 0x4D for A and 0x43 + 36 is 0x67 for
  // theta, 26 codes later, which is right behind a full alphabet.
  EXPECT_EQ(0x43 + 36, ch::kTheta);
}

TEST(Font, TextGlyphsKeepTheLineSpacingRowAndSmallGlyphsTheirBox) {
  for (int c = 0; c < ch::kCount; ++c)
    for (int x = 0; x < kGlyphWidth; ++x) EXPECT_FALSE(pixel(static_cast<uint8_t>(c), 7, x)) << c;
  // Small characters: rows 0-4, the 4 left columns (the small form of c is c - 0x14).
  std::vector<uint8_t> small = {ch::kSmallEquals, ch::kSmallTheta, ch::kSmallR, ch::kSmallT,
                                ch::kSmallX, ch::kSmallY};
  for (uint8_t c = ch::kNegative; c <= ch::kExponentMark; ++c) small.push_back(static_cast<uint8_t>(c - ch::kSmallOffset));
  for (uint8_t c : small) {
    // A blank glyph would pass the box check below, so at least one pixel has to be set as well.
    bool any = false;
    for (int r = 0; r < kGlyphHeight; ++r)
      for (int x = 0; x < kGlyphWidth; ++x) {
        // Rows 0-4 and columns 0-3 may hold pixels; whatever lies outside that box must be clear.
        if (r > 4 || x > 3) {
          EXPECT_FALSE(pixel(c, r, x)) << int(c) << " " << r << " " << x;
        }
        any |= pixel(c, r, x);
      }
    EXPECT_TRUE(any) << int(c);
  }
  // Distinct digits, in both sizes.
  std::set<std::vector<uint8_t>> shapes;
  // The set drops equal bitmaps, so ten digits in two sizes give 20 entries only if no digit looks
  // like another one or like its own other size.
  for (int d = 0; d < 10; ++d) {
    const auto digit = static_cast<uint8_t>(ch::kDigit0 + d);
    const auto small_digit = static_cast<uint8_t>(ch::kSmallDigit0 + d);
    shapes.insert({glyph(digit), glyph(digit) + kGlyphBytes});
    shapes.insert({glyph(small_digit), glyph(small_digit) + kGlyphBytes});
  }
  EXPECT_EQ(shapes.size(), 20u);
  // This compares addresses, not pixels: a code without a glyph of its own gets the very glyph of
  // the blank.
  EXPECT_EQ(glyph(0xF0), glyph(ch::kBlank));
}

TEST(TokenText, EveryTokenHasOneToElevenCharactersEndingWithBit7) {
  for (int t = kFirstDisplayToken; t <= kLastDisplayToken; ++t) {
    const uint8_t* s = token_string(static_cast<uint8_t>(t));
    int n = string_length(s);
    EXPECT_GE(n, 1);
    // "Set Factors" reaches this limit with its 11 characters.
    EXPECT_LE(n, 11) << t;
    EXPECT_EQ(token_width(static_cast<uint8_t>(t)), n);
    // Token texts stay below the cursor codes, so no token can draw something that looks like a
    // cursor.
    for (int i = 0; i < n; ++i) EXPECT_LT(s[i] & ch::kCodeMask, ch::kCursorPlain) << t;
  }
  // A byte that is no displayable token has width 0, a value that string_length can never return.
  EXPECT_EQ(token_width(0xEC), 0);
}

TEST(TokenText, NumbersShowInTheFormattersCodes) {
  struct Case {
    uint8_t token;
    const char* shown;
  };
  const Case cases[] = {{tok::kDigit0, "0"},
                        {tok::kDigit9, "9"},
                        {tok::kPoint, "."},
                        {tok::kEE, "ᴇ"},
                        {tok::kNegate, "⁻"},
                        {tok::kMinus, "-"},
                        {tok::kSto, "→"},
                        {tok::kSin, "sin "},
                        {tok::kAns, "Ans"},
                        {tok::kTheta, "θ"},
                        {tok::kMatA, "[A]"},
                        {tok::kXBar, "x̄"},
                        {tok::kSetFactors, "Set Factors"},
                        {tok::kX1t, "X1t"}};
  // Negate and minus are separate tokens with different signs, and function names such as "sin "
  // bring their own trailing space.
  for (const Case& c : cases) EXPECT_EQ(as_utf8(token_string(c.token)), c.shown) << int(c.token);
  // These three compare the codes themselves, not their text. In a string of one character the
  // first byte is also the last, so the end bit must be masked off.
  EXPECT_EQ(token_string(tok::kDigit0)[0] & ch::kCodeMask, ch::kDigit0);
  EXPECT_EQ(token_string(tok::kNegate)[0] & ch::kCodeMask, ch::kNegative);
  EXPECT_EQ(token_string(tok::kEE)[0] & ch::kCodeMask, ch::kExponentMark);
}

TEST(Messages, FortyNineStringsTheCompletionMessageFourWide) {
  for (int m = 0; m < msg::kCount; ++m) EXPECT_GE(string_length(message_string(m)), 1);
  EXPECT_EQ(string_length(message_string(msg::kDone)), 4);
  EXPECT_EQ(as_utf8(message_string(msg::kErrorPrefix)), "ERR:");
  // The three memory labels and a 5-column number fill one row each.
  for (int m : {msg::kStatPoints, msg::kPrograms, msg::kFree})
    EXPECT_EQ(string_length(message_string(m)), 11);
  // An index outside the table, below or above, falls back to message 0. The pointers are
  // compared, so it has to be the same string and not a copy.
  EXPECT_EQ(message_string(-1), message_string(0));
  EXPECT_EQ(message_string(msg::kCount), message_string(0));
}
