// Go-to from the error menu when the error position lies on the first or the last place of the
// program area or of the function area: the first byte of the first text, and the end of a text
// that fills its area (an error found at a text's end stands on that end).
#include <string>
#include <vector>

#include "core/base/contexts.h"
#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "menus_fixture.h"

using namespace vexa;
using namespace vexa::test;

namespace {

using Tokens = std::vector<uint8_t>;

// 1+1+...+1+ over `size` bytes: it fails at its end, with nothing after the last +.
Tokens sum_missing_its_last_term(int size) {
  Tokens t;
  while (static_cast<int>(t.size()) < size) t.insert(t.end(), {tok::kDigit1, tok::kPlus});
  return t;
}

// Program 1 holds `body` from the start of the program area; every other slot is empty.
void lay_program_1(const Tokens& body) {
  for (std::size_t i = 0; i < body.size(); ++i)
    set_ram_byte(ram::kProgramArea + static_cast<int>(i), body[i]);
  set_ram_word(ram::program_offset_word(0), ram::kProgramArea);
  set_ram_word(ram::program_offset_word(1), ram::kProgramArea);
  for (int s = 2; s <= ram::kProgramSlots; ++s)
    set_ram_word(ram::program_offset_word(s),
                 static_cast<uint16_t>(ram::kProgramArea + body.size()));
}

// Y1 = 55 and Y2 = `y2`, packed from the start of the function area.
void lay_y1_and_y2(const Tokens& y2) {
  int at = ram::kFunctionArea;
  for (uint8_t t : Tokens{tok::kDigit5, tok::kDigit5}) set_ram_byte(at++, t);
  set_ram_word(ram::function_offset_word(0), ram::kFunctionArea);
  set_ram_word(ram::function_offset_word(1), static_cast<uint16_t>(at));
  for (uint8_t t : y2) set_ram_byte(at++, t);
  for (int f = 2; f <= ram::kFunctionCount; ++f)
    set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(at));
}

// An error before the first token of `start`'s text was read: the parse range is that text
// and the pointer stands on its first byte.
std::function<void()> error_before_first_token(int start, int end) {
  return [=] {
    set_ram_word(ram::kParseStart, static_cast<uint16_t>(start));
    set_ram_word(ram::kParsePtr, static_cast<uint16_t>(start));
    set_ram_word(ram::kParseEnd, static_cast<uint16_t>(end));
  };
}

class GotoAtAreaEnds : public CoreRun {};

TEST_F(GotoAtAreaEnds, OpensTheEditorOfTheText) {
  const Tokens full_program = sum_missing_its_last_term(ram::kProgramAreaSize);
  const Tokens full_y2 = sum_missing_its_last_term(ram::kFunctionAreaSize - 2);
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::vector<Step> keys;
    uint8_t editor;
    int item;
    int cursor;  // tokens before the edit cursor
  };
  const Case cases[] = {
      {"the program area's first byte",
       [] {
         lay_program_1({tok::kDigit1, tok::kPlus});
       },
       {{key::kGotoError, error_before_first_token(ram::kProgramArea, ram::kProgramArea + 2)}},
       ctx::kProgramEditor,
       1,
       0},
      {"the end of a program that fills the area",
       [&] { lay_program_1(full_program); },
       {{key::kPrgm}, {tok::kDigit1}, {key::kEnter}, {tok::kDigit1}},
       ctx::kProgramEditor,
       1,
       ram::kProgramAreaSize - 1},
      {"the function area's first byte",
       [] { lay_y1_and_y2({tok::kX}); },
       {{key::kGotoError, error_before_first_token(ram::kFunctionArea, ram::kFunctionArea + 2)}},
       ctx::kFunctionEditor,
       0,
       0},
      {"the end of a function that fills the area",
       [&] { lay_y1_and_y2(full_y2); },
       {{tok::kY2}, {key::kEnter}, {tok::kDigit1}},
       ctx::kFunctionEditor,
       1,
       ram::kFunctionAreaSize - 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    run(c.keys, c.prepare);
    EXPECT_EQ(context(), c.editor);
    EXPECT_EQ(ram_byte(ram::kEditItem), c.item);
    EXPECT_EQ(ram_word(ram::kEditCursor) - ram_word(ram::kEditStart), c.cursor);
  }
}

}  // namespace
