// When the programs may be replaced by an import: never while the program editor holds them, a
// program runs, or the error menu can go back to a position inside one.
#include <gtest/gtest.h>

#include "core/access/access.h"
#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

using namespace vexa;

namespace {

TEST(ProgramsHeld, ByTheEditorARunningProgramAndAnErrorInAProgram) {
  struct Case {
    uint8_t context, previous, error;
    int position;
    bool held;
    int editing;  // editing_context()
  };
  constexpr uint8_t kGoto = err::kDivideByZero;  // a math error with its position
  const Case cases[] = {
      {ctx::kHome, ctx::kProgramEditor, 0, 0, false, 0},
      {ctx::kProgramEditor, ctx::kHome, 0, 0, true, ctx::kProgramEditor},
      {ctx::kMenu, ctx::kProgramEditor, 0, 0, true, ctx::kProgramEditor},
      {ctx::kProgramInput, ctx::kHome, 0, 0, true, 0},
      {ctx::kMenu, ctx::kProgramInput, 0, 0, true, 0},
      {ctx::kFunctionEditor, ctx::kHome, 0, 0, false, ctx::kFunctionEditor},
      // The error menu: held only when its go-to leads into the program area.
      {ctx::kErrorMenu, ctx::kHome, kGoto, ram::kProgramArea, true, 0},
      {ctx::kErrorMenu, ctx::kHome, kGoto, ram::kProgramAreaEnd - 1, true, 0},
      {ctx::kErrorMenu, ctx::kHome, kGoto, ram::kProgramAreaEnd, false, 0},
      {ctx::kErrorMenu, ctx::kHome, kGoto, ram::kProgramArea - 1, false, 0},
      {ctx::kErrorMenu, ctx::kHome, kGoto, ram::kFunctionArea, false, 0},
      {ctx::kErrorMenu, ctx::kHome, err::kDivideByZero & ~err::kProgramPositionBit,
       ram::kProgramArea + 4, false, 0},
      {ctx::kHome, ctx::kErrorMenu, kGoto, ram::kProgramArea + 4, false, 0},
  };
  for (const Case& c : cases) {
    reset_memory();
    set_ram_byte(ram::kContext, c.context);
    set_ram_byte(ram::kPrevContext, c.previous);
    set_ram_byte(ram::kLastError, c.error);
    set_ram_word(ram::kParsePtr, static_cast<uint16_t>(c.position));
    EXPECT_EQ(programs_held(), c.held) << int(c.context) << "/" << int(c.previous) << " " << c.position;
    EXPECT_EQ(editing_context(), c.editing) << int(c.context) << "/" << int(c.previous);
  }
}

}  // namespace
