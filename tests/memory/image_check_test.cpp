#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"

using namespace vexa;

namespace {

struct Corruption {
  const char* what;
  std::function<void()> apply;
};

void word(int off, int v) { set_ram_word(off, static_cast<uint16_t>(v)); }

}  // namespace

TEST(ImageCheck, ConsistentImagesPass) {
  reset_memory();
  // Two programs, one function, statistics points, an edit in progress.
  word(ram::program_offset_word(1), ram::kProgramArea + 3);
  for (int s = 2; s <= ram::kProgramSlots; ++s) word(ram::program_offset_word(s), ram::kProgramArea + 9);
  std::memset(ram_ptr(ram::kProgramArea), 0xEC, 9);
  for (int f = 1; f <= ram::kFunctionCount; ++f) word(ram::function_offset_word(f), ram::kFunctionArea + 4);
  std::memset(ram_ptr(ram::kFunctionArea), 0x70, 4);
  store_decimal_real(ram::kDimX, "149");
  word(ram::kEditStart, ram::kEntryLine);
  word(ram::kEditCursor, ram::kEntryLine + 2);
  word(ram::kEditGapEnd, ram::kEntryLine + 100);
  word(ram::kEditEnd, ram::kEntryLine + 128);
  set_ram_byte(ram::kAns, 0);
  set_ram_byte(ram::kCursorRow, 8);
  set_ram_byte(ram::kContext, 11);
  set_ram_byte(ram::kPrevContext, 2);
  EXPECT_TRUE(image_is_sound(g_ram));
}

TEST(ImageCheck, TheEditGapOfAnOpenFunctionHoldsNoTokens) {
  reset_memory();
  // Function 0 being edited: its text, then the gap up to the end of the area.
  for (int f = 1; f <= ram::kFunctionCount; ++f) word(ram::function_offset_word(f), ram::kFunctionAreaEnd);
  set_ram_byte(ram::kFunctionArea, 0x11);
  set_ram_byte(ram::kFunctionArea + 1, 0x11);
  word(ram::kEditStart, ram::kFunctionArea);
  word(ram::kEditCursor, ram::kFunctionArea + 2);
  word(ram::kEditGapEnd, ram::kFunctionAreaEnd);
  word(ram::kEditEnd, ram::kFunctionAreaEnd);
  set_ram_byte(ram::kContext, 3);
  EXPECT_TRUE(image_is_sound(g_ram));
  // Outside the gap a byte that is no token is still refused.
  word(ram::kEditGapEnd, ram::kFunctionAreaEnd - 1);
  word(ram::kEditEnd, ram::kFunctionAreaEnd - 1);
  EXPECT_FALSE(image_is_sound(g_ram));
}

TEST(ImageCheck, EveryInconsistencyIsRefused) {
  const Corruption cases[] = {
      {"program word 0 not at the area", [] { word(ram::program_offset_word(0), 0x1348); }},
      {"program words out of order", [] { word(ram::program_offset_word(3), 0x1400); }},
      {"programs beyond the area", [] {
         for (int s = 1; s <= ram::kProgramSlots; ++s) word(ram::program_offset_word(s), 0x1CA8);
       }},
      {"programs into the statistics points", [] {
         for (int s = 1; s <= ram::kProgramSlots; ++s) word(ram::program_offset_word(s), 0x1C98);
         store_decimal_real(ram::kDimX, "1");
       }},
      {"program byte not a token", [] {
         for (int s = 1; s <= ram::kProgramSlots; ++s) word(ram::program_offset_word(s), 0x1348);
         set_ram_byte(ram::kProgramArea, 0xFF);
       }},
      {"program name not a token", [] { set_ram_byte(ram::program_name(4), 0x02); }},
      {"function word 0 moved", [] { word(ram::function_offset_word(0), 0x1CC8); }},
      {"function end beyond the area", [] { word(ram::kFunctionEndWord, 0x1E30); }},
      {"function words out of order", [] { word(ram::function_offset_word(4), 0x1D00); }},
      {"Dim{x} too large", [] { store_decimal_real(ram::kDimX, "151"); }},
      {"Dim{x} negative", [] { store_decimal_real(ram::kDimX, "-1"); }},
      {"Dim{x} fractional", [] { store_decimal_real(ram::kDimX, "2.5"); }},
      {"Dim{x} bad digit", [] { set_ram_byte(ram::kDimX + 1, 0xA0); }},
      {"matrix with 0 rows", [] { set_ram_byte(ram::kMatrixA, 0); }},
      {"matrix with 7 columns", [] { set_ram_byte(ram::kMatrixC + 1, 7); }},
      {"Ans matrix with 0 columns", [] {
         set_ram_byte(ram::kAns, 2);
         set_ram_byte(ram::kAns + 1, 0);
       }},
      {"Ans with 9 rows", [] { set_ram_byte(ram::kAns, 9); }},
      {"context 12", [] { set_ram_byte(ram::kContext, 12); }},
      {"previous context 200", [] { set_ram_byte(ram::kPrevContext, 200); }},
      {"cursor row 9", [] { set_ram_byte(ram::kCursorRow, 9); }},
      {"cursor column 16", [] { set_ram_byte(ram::kCursorCol, 16); }},
      {"overlay cursor column 40", [] { set_ram_byte(ram::kOverlaySavedCursor + 1, 40); }},
      {"edit pointers reversed", [] {
         word(ram::kEditStart, 0x0F30);
         word(ram::kEditCursor, 0x0F20);
       }},
      {"edit end outside the image", [] {
         word(ram::kEditStart, 0x0F20);
         word(ram::kEditEnd, 0xFFFF);
       }},
      {"parse pointer outside the image", [] { word(ram::kParseEnd, 0x8000); }},
      {"saved home edit pointers reversed", [] { word(ram::kHomeSavedEdit, 0x1000); }},
      {"text shadow code beyond the font", [] { set_ram_byte(ram::kTextShadow + 5, 0x86); }},
      {"last entry longer than its area", [] { set_ram_byte(ram::kLastEntry, 200); }},
      {"program nesting 11", [] { set_ram_byte(ram::kProgramNesting, 11); }},
      {"menu copy pointer outside", [] { word(ram::kMenuSubmenuCopy, 0x0C20); }},
      {"six submenus", [] { set_ram_byte(ram::kMenuSubmenuCount, 6); }},
      {"submenu 5", [] { set_ram_byte(ram::kMenuSubmenu, 5); }},
      {"decimal setting 10", [] { set_ram_byte(ram::kDecimals, 10); }},
      {"notation 2", [] { set_ram_byte(ram::kNotation, 2); }},
      {"statistics model 4", [] { set_ram_byte(ram::kStatModel, 4); }},
  };
  for (const Corruption& c : cases) {
    reset_memory();
    // Valid tokens everywhere, so that a layout fault is refused for itself.
    std::memset(ram_ptr(ram::kProgramArea), 0xEC, ram::kProgramAreaSize);
    std::memset(ram_ptr(ram::kFunctionArea), 0x70, ram::kFunctionAreaSize);
    ASSERT_TRUE(image_is_sound(g_ram));
    c.apply();
    EXPECT_FALSE(image_is_sound(g_ram)) << c.what;
  }
}
