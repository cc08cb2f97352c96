// Programs to text and back.
#include "utilities/program_plain_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace vexa {
namespace {

// Fills the unused end of an eight-byte name. As a token in a body it is a space.
constexpr uint8_t kBlank = 0x56;
const uint8_t kAreaName[8] = {0x59, 0x6A, 0x5D, 0x59, kBlank, kBlank, kBlank, kBlank};

std::string text_of(const std::vector<uint8_t>& body, const uint8_t* name = kAreaName) {
  return program_to_text(name, body.data(), body.size());
}

// Text to program and back to text must give the bytes we started from.
void expect_round_trip(const uint8_t* name, const std::vector<uint8_t>& body) {
  std::string text = program_to_text(name, body.data(), body.size());
  TextProgram back;
  TextError error;
  ASSERT_TRUE(text_to_program(text, &back, &error))
      << "text " << testing::PrintToString(text) << ": " << error.message;
  EXPECT_EQ(std::vector<uint8_t>(back.name, back.name + 8), std::vector<uint8_t>(name, name + 8))
      << testing::PrintToString(text);
  EXPECT_EQ(back.body, body) << testing::PrintToString(text);
}

TEST(ProgramText, TheAreaExample) {
  // Token 0xEC separates lines and each line is written with a line end. A trailing 0xEC therefore
  // opens one more, empty line. An empty body has no lines at all, while a lone 0xEC has two empty
  // ones, which keeps the two apart.
  EXPECT_EQ(text_of({0xB7, 0x59, 0xEC, 0xBB, 0xEC}), "AREA\nDisp A\nStop\n\n");
  EXPECT_EQ(text_of({}), "AREA\n");
  EXPECT_EQ(text_of({0xEC}), "AREA\n\n\n");
}

// A slot whose name is all blanks writes an empty first line and reads back as it was. The
// names stand side by side in memory, so a blank comes before this one too.
TEST(ProgramText, AnUnnamedProgram) {
  uint8_t names[16];
  std::memset(names, kBlank, sizeof names);
  const uint8_t* blank_name = names + 8;
  EXPECT_EQ(text_of({0x11}, blank_name), "\n1\n");
  EXPECT_EQ(text_of({}, blank_name), "\n");
  expect_round_trip(blank_name, {0x11, 0xEC, 0x12});
}

TEST(ProgramText, SpellingsOfTheTokensThatShareAPrintedName) {
  struct Case {
    uint8_t code;
    const char* text;
  };
  // Minus and the negative sign, or the exponent mark and the letter E, need different spellings,
  // or reading the text back could not tell which token was meant. The blank gets a bar after it
  // because it ends the line.
  const Case cases[] = {
      {0x27, "-"},           {0x30, "~"},          {0x1B, "e"},         {0x5D, "E"},
      {0x07, "Prgm"},        {0xE7, "Prgm-Erase"}, {0xE8, "Prgm-Edit"}, {0x56, " |"},
      {0xE9, "Edit-Matrix"}, {0xEB, "Entry"},      {0xEA, "Edit"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_of({c.code}), std::string("AREA\n") + c.text + "\n") << int(c.code);
}

TEST(ProgramText, WhatTheWriterAddsSoThatTheReaderSplitsAsBefore) {
  struct Case {
    std::vector<uint8_t> body;
    const char* line;
  };
  // The bar stands for no token. It stops the reader from joining what lies on both sides: without
  // it, X, power, 2 would come out as "X^2" and read back as the square, 0x48. It is written only
  // where needed, so digits 1 and 0 stay "10". In the Xbar case the first space belongs to the
  // name and the second is the blank token.
  const Case cases[] = {
      {{0x70, 0x46, 0x12}, "X^|2"},  // power then 2, not the square
      {{0x70, 0x48}, "X^2"},         // the square
      {{0x11, 0x10, 0x46}, "1|0^"},  // digits 1 0 and power, not the token 10^
      {{0x37}, "10^"},
      {{0x11, 0x10}, "10"},
      {{0x71, 0x11}, "Y|1"},  // Y times 1, not Y1
      {{0xC1}, "Y1"},
      {{0x27, 0x24}, "-|>"},               // minus, greater: not the store arrow
      {{0x13, 0x1B, 0x30, 0x12}, "3e~2"},  // 3E-2 with the exponent mark
      {{0xB7, 0x59}, "Disp A"},
      {{0xB7}, "Disp |"},                 // a line ending in a space keeps it
      {{0x70, 0x8F, 0x56}, "XXbar  |"},   // no name starts "XX": nothing between
      {{0x05, 0x59, 0xFF}, "\\05A\\FF"},  // bytes that are no token
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_of(c.body), std::string("AREA\n") + c.line + "\n")
        << testing::PrintToString(c.body);
}

TEST(ProgramText, EveryByteSurvivesTheTripAloneAndInTheName) {
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    expect_round_trip(kAreaName, {static_cast<uint8_t>(c)});
    // Puts the byte at the start, in the middle and at the very end of the name. The name is one
    // line of text, so 0xEC here must not come out as a plain line break, and a blank must survive
    // both as the first byte and as padding.
    uint8_t name[8] = {
        static_cast<uint8_t>(c), 0x59, static_cast<uint8_t>(c), kBlank, kBlank, kBlank, kBlank,
        static_cast<uint8_t>(c)};
    expect_round_trip(name, {});
  }
}

TEST(ProgramText, EveryPairOfTokensSurvivesTheTrip) {
  // Both loops stop at ten failures, because one fault in the spelling could otherwise report
  // thousands of the 230 x 230 pairs.
  int failures = 0;
  for (int a = 0x07; a <= 0xEC && failures < 10; ++a)
    for (int b = 0x07; b <= 0xEC && failures < 10; ++b) {
      std::vector<uint8_t> body = {static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
      std::string text = text_of(body);
      TextProgram back;
      TextError error;
      if (!text_to_program(text, &back, &error) || back.body != body) {
        ++failures;
        ADD_FAILURE() << a << " " << b << ": " << testing::PrintToString(text);
      }
    }
}

// Runs of the short names that can join into longer ones ("1-Var", "PT-On(", " nCr ", ...).
TEST(ProgramText, RandomBodiesOfJoinableTokensSurviveTheTrip) {
  const uint8_t alphabet[] = {0x10, 0x11, 0x12, 0x13, 0x1C, 0x1F, 0x20, 0x22, 0x24,
                              0x27, 0x30, 0x46, 0x1B, 0x56, 0x59, 0x5D, 0x68, 0x69,
                              0x6B, 0x6C, 0x6E, 0x70, 0x71, 0x8E, 0x95, 0x96, 0x97,
                              0xEC, 0x07, 0xEA, 0x6F, 0x0D, 0xE9, 0xEB, 0xE7, 0x2C};
  // The fixed seed makes a failing body come up again on the next run.
  std::mt19937 rng(20240601);
  // Both bounds are inclusive, hence the - 1. Lengths start at 0, so empty bodies are drawn too.
  std::uniform_int_distribution<size_t> pick(0, sizeof alphabet - 1);
  std::uniform_int_distribution<int> length(0, 40);
  for (int i = 0; i < 3000; ++i) {
    std::vector<uint8_t> body(length(rng));
    for (uint8_t& t : body) t = alphabet[pick(rng)];
    uint8_t name[8];
    for (uint8_t& t : name) t = alphabet[pick(rng)];
    expect_round_trip(name, body);
    // A failed ASSERT in expect_round_trip() leaves only that function, so the loop has to look
    // for the failure itself.
    if (HasFailure()) break;
  }
}

TEST(ProgramText, ReadingTakesTheLongestName) {
  struct Case {
    const char* text;
    std::vector<uint8_t> body;
  };
  // "1->A" gives the store arrow 0x1C rather than minus and greater, and "X|bar " gives five
  // tokens where "Xbar " gives one. A carriage return with its line feed is a single line break,
  // and the line end after the last line adds no 0xEC. Hexadecimal digits are taken in either
  // case.
  const Case cases[] = {
      {"P\nsin X", {0x38, 0x70}},
      {"P\nXbar ", {0x8F}},
      {"P\nX|bar ", {0x70, 0x95, 0x96, 0x97, 0x56}},
      {"P\n1->A", {0x11, 0x1C, 0x59}},
      {"P\n2^-1", {0x12, 0x47}},
      {"P\n1-Var", {0x9A}},
      {"P\nPT-On(1,2)", {0xDC, 0x11, 0x1E, 0x12, 0x1D}},
      {"P\nIf A<=B\r\nStop\r\n", {0xBE, 0x59, 0x23, 0x5A, 0xEC, 0xBB}},
      {"P\n\\05\\ec\\Fa", {0x05, 0xEC, 0xFA}},
      {"P\n", {}},
      {"P", {}},
      {"P\n\n", {}},  // one empty line: no body either way (an empty body has no lines)
  };
  for (const Case& c : cases) {
    TextProgram p;
    TextError error;
    ASSERT_TRUE(text_to_program(c.text, &p, &error)) << c.text << ": " << error.message;
    EXPECT_EQ(p.body, c.body) << c.text;
  }
}

TEST(ProgramText, TheNameIsPaddedWithBlanks) {
  TextProgram p;
  TextError error;
  ASSERT_TRUE(text_to_program("AB\nStop\n", &p, &error)) << error.message;
  const uint8_t expected[8] = {0x59, 0x5A, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank};
  EXPECT_EQ(0, std::memcmp(p.name, expected, 8));
  // Reads into the same object again, so the letters left from "AB" must be replaced by blanks.
  ASSERT_TRUE(text_to_program("\nStop\n", &p, &error)) << error.message;
  EXPECT_EQ(std::vector<uint8_t>(p.name, p.name + 8), std::vector<uint8_t>(8, kBlank));
}

TEST(ProgramText, ErrorsGiveTheLineAndColumnAndChangeNothing) {
  struct Case {
    std::string text;
    int line, column;
    const char* says;
  };
  const Case cases[] = {
      {"AREA\nDisp A\nfoo\n", 3, 1, "no token name matches \"foo\""},
      {"AREA\nFoo\n", 2, 2, "no token name matches \"oo\""},  // F is a letter
      {"AREA\nX+ disp A\n", 2, 4, "case-sensitive: \"Disp \""},
      {"ABCDEFGHI\n", 1, 9, "at most 8 tokens"},
      {"A\n1\n\\G0\n", 3, 1, "two hexadecimal digits"},
      {"A\nStop\\4", 2, 5, "two hexadecimal digits"},
      {"A\n\tStop\n", 2, 1, "\\09Stop"},
      {"A\nStop\xC3\xA9\n", 2, 5, "\\C3"},
      {"", 1, 1, "empty"},
      {"A\n" + std::string(2401, '1') + "\n", 2, 2401, "longer than the 2400"},
      {"A\n" + std::string(2400, '1') + "\n\n", 3, 1, "longer than the 2400"},
  };
  for (const Case& c : cases) {
    TextProgram p;
    // Marks the result with values that no case would produce, so a partial write before the error
    // shows up below.
    std::memset(p.name, 0xAA, sizeof p.name);
    p.body = {1, 2, 3};
    TextError error;
    EXPECT_FALSE(text_to_program(c.text, &p, &error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.column, c.column) << c.text;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << ": " << error.message;
    EXPECT_EQ(p.body, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(p.name[0], 0xAA);
  }
  EXPECT_EQ(format_text_error("P.TXT", {3, 7, "no token name matches \"q\""}),
            "P.TXT:3:7: no token name matches \"q\"");
}

TEST(ProgramText, TheLongestBodyFits) {
  TextProgram p;
  TextError error;
  // 1199 digits, the 0xEC between the lines and 1200 digits make exactly 2400 bytes. The separator
  // counts towards the limit and lands at index 1199.
  std::string text = "A\n" + std::string(1199, '1') + "\n" + std::string(1200, '2') + "\n";
  ASSERT_TRUE(text_to_program(text, &p, &error)) << error.message;
  EXPECT_EQ(p.body.size(), 2400u);
  EXPECT_EQ(p.body[1199], 0xEC);
}

}  // namespace
}  // namespace vexa
