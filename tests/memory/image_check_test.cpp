/*
 * Builds RAM images in the global g_ram and checks whether image_is_sound accepts or refuses them.
 * A case starts from reset_memory, changes some bytes, table words or stored reals, and then asks
 * for the verdict. Because g_ram is shared, the reset has to come before the change, or the damage
 * of one case would decide the result of the next. The cases sit in tables of lambdas or byte
 * positions, and the loops print a case's text or index when the verdict is wrong. open_y1 and
 * open_program_0 do their own reset and lay out an item open in an editor.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/base/chars.h"
#include "core/base/contexts.h"
#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"

using namespace vexa;

namespace {

// Serves states that must pass as well as damage. apply changes g_ram in place, so the loop that
// runs it must supply a fresh image unless the lambda builds one itself.
struct Corruption {
  const char* what;
  std::function<void()> apply;
};

// Takes int so that callers can add to the ram:: constants without a cast at every use. The cast
// keeps the low 16 bits, so a value above 0xFFFF would wrap.
void word(int off, int v) { set_ram_word(off, static_cast<uint16_t>(v)); }

}  // namespace

TEST(ImageCheck, ConsistentImagesPass) {
  reset_memory();
  // Two programs, one function, statistics points, an edit in progress.
  word(ram::program_offset_word(1), ram::kProgramArea + 3);
  // Program s runs from word s to word s + 1: program 0 gets bytes 0-2 and program 1 bytes 3-8.
  // The remaining words all equal the end at 9, which makes those slots empty and keeps the table
  // in ascending order.
  for (int s = 2; s <= ram::kProgramSlots; ++s) word(ram::program_offset_word(s), ram::kProgramArea + 9);
  // The reset leaves zeros here, and a zero byte is no token, so all nine bytes the table claims
  // need a value.
  std::memset(ram_ptr(ram::kProgramArea), 0xEC, 9);
  for (int f = 1; f <= ram::kFunctionCount; ++f) word(ram::function_offset_word(f), ram::kFunctionArea + 4);
  std::memset(ram_ptr(ram::kFunctionArea), 0x70, 4);
  // The points grow down from the top of the program area, 16 bytes apiece. Point 149 starts at
  // 0x1C97 - 148 x 16 = 0x1357, 16 bytes above the start of the area at 0x1347, so it stays clear
  // of the nine program bytes.
  store_decimal_real(ram::kDimX, "149");
  // The four edit pointers must not descend. Here the text before the cursor has 2 bytes, the gap
  // 98 and the text behind the gap 28. Those text bytes are still zero and the image passes, so an
  // edit in the entry line is not held to the token rule here.
  word(ram::kEditStart, ram::kEntryLine);
  word(ram::kEditCursor, ram::kEntryLine + 2);
  word(ram::kEditGapEnd, ram::kEntryLine + 100);
  word(ram::kEditEnd, ram::kEntryLine + 128);
  set_ram_byte(ram::kAns, 0);
  // Row 8 and context 11 are accepted here, while EveryInconsistencyIsRefused expects row 9 and
  // context 12 to fail; together the two tests fix both upper bounds.
  set_ram_byte(ram::kCursorRow, 8);
  set_ram_byte(ram::kContext, 11);
  set_ram_byte(ram::kPrevContext, 2);
  EXPECT_TRUE(image_is_sound(g_ram));
}

// Function 0 spans the whole area, and all but its first two bytes are zeros from the reset. The
// image can pass only if the check leaves out the bytes from the cursor to the gap end, although
// the function table counts them as part of the function.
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
  set_ram_byte(ram::kEditItem, 0);
  // An item is a number byte followed by a word that holds the address of its table entry, not the
  // entry's content. Number and address both have to name function 0.
  word(ram::kEditItem + 1, ram::function_offset_word(0));
  set_ram_byte(ram::kContext, 3);
  EXPECT_TRUE(image_is_sound(g_ram));
  // Outside the gap a byte that is no token is still refused: here the text after the cursor.
  word(ram::kEditGapEnd, ram::kFunctionAreaEnd - 1);
  // With the gap one byte shorter, the last byte of the area counts as text. It is still 0 and is
  // refused until the next line makes it a token.
  EXPECT_FALSE(image_is_sound(g_ram));
  set_ram_byte(ram::kFunctionAreaEnd - 1, 0x11);
  EXPECT_TRUE(image_is_sound(g_ram));
}

TEST(ImageCheck, EveryInconsistencyIsRefused) {
  const Corruption cases[] = {
      {"program word 0 not at the area",
       [] { word(ram::program_offset_word(0), ram::kProgramArea + 1); }},
      {"program words out of order",
       [] { word(ram::program_offset_word(3), ram::kProgramArea + 0xB9); }},
      {"programs beyond the area",
       [] {
         // All words from 1 on move together so that the table stays in order and just the upper
         // bound is broken. Moving one word alone could break the order as well.
         for (int s = 1; s <= ram::kProgramSlots; ++s)
           word(ram::program_offset_word(s), ram::kProgramAreaEnd + 1);
       }},
      {"programs into the statistics points",
       [] {
         for (int s = 1; s <= ram::kProgramSlots; ++s)
           word(ram::program_offset_word(s), ram::stat_point_x(1) + 1);
         store_decimal_real(ram::kDimX, "1");
       }},
      {"program byte not a token",
       [] {
         for (int s = 1; s <= ram::kProgramSlots; ++s)
           word(ram::program_offset_word(s), ram::kProgramArea + 1);
         // The words above give program 0 a length of one byte, so this is the one program byte
         // that the table claims.
         set_ram_byte(ram::kProgramArea, 0xFF);
       }},
      {"program name not a token", [] { set_ram_byte(ram::program_name(4), 0x02); }},
      {"function word 0 moved", [] { word(ram::function_offset_word(0), ram::kFunctionArea + 1); }},
      {"function end beyond the area",
       [] { word(ram::kFunctionEndWord, ram::kFunctionAreaEnd + 1); }},
      {"function end beyond the area, over a token",
       [] {
         // The byte just past the area is made a token first. A check that looked at the bytes but
         // not at the bound would then accept the image.
         set_ram_byte(ram::kFunctionAreaEnd, 0x70);
         word(ram::kFunctionEndWord, ram::kFunctionAreaEnd + 1);
       }},
      {"function words out of order",
       [] { word(ram::function_offset_word(4), ram::kFunctionArea + 0x39); }},
      {"Dim{x} too large", [] { store_decimal_real(ram::kDimX, "151"); }},
      {"Dim{x} negative", [] { store_decimal_real(ram::kDimX, "-1"); }},
      {"Dim{x} fractional", [] { store_decimal_real(ram::kDimX, "2.5"); }},
      {"Dim{x} bad digit", [] { set_ram_byte(ram::kDimX + 1, 0xA0); }},
      {"matrix with 0 rows", [] { set_ram_byte(ram::kMatrixA, 0); }},
      {"matrix with 7 columns", [] { set_ram_byte(ram::kMatrixC + 1, 7); }},
      {"Ans matrix with 0 columns",
       [] {
         // The first byte of Ans is 0 for a real and the row count for a matrix, so the column
         // count matters once this byte is 2.
         set_ram_byte(ram::kAns, 2);
         set_ram_byte(ram::kAns + 1, 0);
       }},
      {"Ans with 9 rows", [] { set_ram_byte(ram::kAns, 9); }},
      {"context 12", [] { set_ram_byte(ram::kContext, 12); }},
      {"previous context 200", [] { set_ram_byte(ram::kPrevContext, 200); }},
      {"cursor row 9", [] { set_ram_byte(ram::kCursorRow, 9); }},
      {"cursor column 16", [] { set_ram_byte(ram::kCursorCol, 16); }},
      {"overlay cursor column 40", [] { set_ram_byte(ram::kOverlaySavedCursor + 1, 40); }},
      {"edit pointers reversed",
       [] {
         word(ram::kEditStart, ram::kEntryLine + 0x10);
         word(ram::kEditCursor, ram::kEntryLine);
       }},
      {"edit end outside the image",
       [] {
         word(ram::kEditStart, ram::kEntryLine);
         word(ram::kEditEnd, 0xFFFF);
       }},
      {"parse pointer outside the image", [] { word(ram::kParseEnd, 0x8000); }},
      {"saved home edit pointers reversed", [] { word(ram::kHomeSavedEdit, 0x1000); }},
      {"text shadow code beyond the font", [] { set_ram_byte(ram::kTextShadow + 5, ch::kCount); }},
      {"last entry longer than its area", [] { set_ram_byte(ram::kLastEntry, 200); }},
      {"last entry holding a zero byte",
       [] {
         // The first byte is the length and the entry follows it. Both bytes after it are counted,
         // so the zero at offset 2 lies inside the entry and is refused.
         set_ram_byte(ram::kLastEntry, 2);
         set_ram_byte(ram::kLastEntry + 1, 0x70);
         set_ram_byte(ram::kLastEntry + 2, 0x00);
       }},
      {"last entry of 127 bytes, the last no token",
       [] {
         set_ram_byte(ram::kLastEntry, 127);
         // Offsets 1 to 126 get valid tokens, and the bad byte goes to offset 127, the last one
         // the length counts. A loop that stopped one byte early would miss it.
         std::memset(ram_ptr(ram::kLastEntry + 1), 0x70, 126);
         set_ram_byte(ram::kLastEntry + 127, 0xED);
       }},
      {"program nesting 11", [] { set_ram_byte(ram::kProgramNesting, 11); }},
      {"open menu, copy pointer outside",
       [] {
         // The menu fields are held to their ranges while a menu is open. The histogram case in
         // StatesTheCalculatorLeavesBehindPass shows that other values may lie there when it is
         // closed, so the context has to be set for this fault to count.
         set_ram_byte(ram::kContext, ctx::kMenu);
         word(ram::kMenuSubmenuCopy, 0x0C20);
       }},
      {"open menu, six submenus",
       [] {
         set_ram_byte(ram::kContext, ctx::kMenu);
         set_ram_byte(ram::kMenuSubmenuCount, 6);
       }},
      {"open menu, submenu 5",
       [] {
         set_ram_byte(ram::kContext, ctx::kMenu);
         set_ram_byte(ram::kMenuSubmenu, 5);
       }},
      {"decimal setting 10", [] { set_ram_byte(ram::kDecimals, 10); }},
      {"notation 2", [] { set_ram_byte(ram::kNotation, 2); }},
      {"statistics model 4", [] { set_ram_byte(ram::kStatModel, 4); }},
      {"parse start after the end",
       [] {
         word(ram::kParseStart, ram::kEntryLine + 0x10);
         word(ram::kParsePtr, ram::kEntryLine + 0x10);
         word(ram::kParseEnd, ram::kEntryLine);
       }},
      {"zeroed parse pointer, end outside the image",
       [] {
         word(ram::kParseStart, ram::kEntryLine);
         // The parse pointer is still 0 from the reset, which is a legal state when the bounds are
         // good. The zero must therefore not cause the bounds themselves to be skipped.
         word(ram::kParseEnd, 0x2000);
       }},
      {"edit pointers over the whole image",
       [] {
         // These pointers are in order and do not pass the end of the image, so order and range
         // checks alone would accept them. They are refused because an edit must lie within an
         // area that can hold one.
         word(ram::kEditStart, 0);
         word(ram::kEditCursor, 0);
         word(ram::kEditGapEnd, ram::kImageSize);
         word(ram::kEditEnd, ram::kImageSize);
       }},
      {"Xres 9", [] { store_decimal_real(ram::kXres, "9"); }},
      {"Xres 0", [] { store_decimal_real(ram::kXres, "0"); }},
      {"Xres 1.5", [] { store_decimal_real(ram::kXres, "1.5"); }},
  };
  for (const Corruption& c : cases) {
    // The cases write to different places and do not undo their changes, so the image has to be
    // rebuilt before each of them.
    reset_memory();
    // Valid tokens everywhere, so that a layout fault is refused for itself.
    std::memset(ram_ptr(ram::kProgramArea), 0xEC, ram::kProgramAreaSize);
    std::memset(ram_ptr(ram::kFunctionArea), 0x70, ram::kFunctionAreaSize);
    // Shows that the filled image passes before the damage, so a refusal after apply comes from
    // the case and not from the fill.
    ASSERT_TRUE(image_is_sound(g_ram));
    c.apply();
    EXPECT_FALSE(image_is_sound(g_ram)) << c.what;
  }
}

TEST(ImageCheck, StatesTheCalculatorLeavesBehindPass) {
  const Corruption states[] = {
      // A value field evaluated: the parse pointer is zeroed, the bounds stay.
      {"zeroed parse pointer, bounds of a value field", [] {
         // The parse pointer itself is not written: it is 0 from the reset, and that is the point
         // of this case.
         word(ram::kParseStart, ram::kValueFieldBuffer);
         word(ram::kParseEnd, ram::kValueFieldBuffer + 3);
       }},
      {"error position inside the entry line", [] {
         word(ram::kParseStart, ram::kEntryLine);
         // A pointer that is not zero has to lie between the bounds; here it stands at 4 in a
         // range from 0 to 9.
         word(ram::kParsePtr, ram::kEntryLine + 4);
         word(ram::kParseEnd, ram::kEntryLine + 9);
       }},
      // Dim{x} read while a graph was drawn carries the graph-read tag.
      {"Dim{x} = 2 read by a graph", [] {
         store_decimal_real(ram::kDimX, "2");
         // The tag sits in the last byte of the real, and store_decimal_real writes all eight
         // bytes. Written before the store, the tag would be lost.
         set_ram_byte(ram::kDimX + 7, ram::kTagGraphRead);
       }},
      {"Xres 8 read by a graph", [] {
         store_decimal_real(ram::kXres, "8");
         set_ram_byte(ram::kXres + 7, ram::kTagGraphRead);
       }},
      // Elements outside a matrix's dimensions are never read: a stored result leaves the
      // work area's bytes there.
      {"1x1 [A] with work bytes beyond it", [] {
         set_ram_byte(ram::kMatrixA, 1);
         set_ram_byte(ram::kMatrixA + 1, 1);
         // Rows have a fixed stride of six elements, so (1,2) and (6,6) keep their places in the
         // record of a 1x1 matrix. The digits FF and AB would be refused if the check ignored the
         // dimensions.
         std::memset(ram_ptr(ram::matrix_element(ram::kMatrixA, 1, 2)), 0xFF, 8);
         std::memset(ram_ptr(ram::matrix_element(ram::kMatrixA, 6, 6)), 0xAB, 8);
       }},
      {"2x1 Ans with work bytes beyond it", [] {
         set_ram_byte(ram::kAns, 2);
         set_ram_byte(ram::kAns + 1, 1);
         store_decimal_real(ram::matrix_element(ram::kAns, 2, 1), "-3.5");
         // Element (1,2) lies at offset 10, between the live elements (1,1) at 2 and (2,1) at 50.
         // The check has to go by row and column; one run of bytes from the first to the last live
         // element would hit these.
         std::memset(ram_ptr(ram::matrix_element(ram::kAns, 1, 2)), 0xEE, 8);
       }},
      {"real Ans, matrix bytes behind it", [] {
         store_decimal_real(ram::kAnsReal, "12.5");
         std::memset(ram_ptr(ram::matrix_element(ram::kAns, 1, 2)), 0xEE, 8);
       }},
      // Statistics points beyond Dim{x} are free program memory.
      {"one point, free memory below it", [] {
         store_decimal_real(ram::kDimX, "1");
         store_decimal_real(ram::stat_point_x(1), "2");
         store_decimal_real(ram::stat_point_y(1), "3");
         // With Dim{x} at 1, point 1 is checked as data, and the 16 bytes of point 2 below it may
         // hold anything.
         std::memset(ram_ptr(ram::stat_point_x(2)), 0xFF, 16);
       }},
      // A histogram's work values (reals) lie over the menu state of the menu that chose it.
      {"histogram edges and height over a closed menu's state", [] {
         store_decimal_real(ram::kHistLeft, "-2.5");
         store_decimal_real(ram::kHistRight, "12");
         store_decimal_real(ram::kHistHeight, "3");
       }},
      // Closing a function leaves an empty descriptor at its end; the mode screen then keeps
      // its choice in the item bytes.
      {"empty descriptor in the function area, mode choice in the item", [] {
         // All four pointers are equal, so text and gap are both empty. No editor context is set,
         // which is why the item bytes may hold a mode choice that names no table entry.
         word(ram::kEditStart, ram::kFunctionArea);
         word(ram::kEditCursor, ram::kFunctionArea);
         word(ram::kEditGapEnd, ram::kFunctionArea);
         word(ram::kEditEnd, ram::kFunctionArea);
         set_ram_byte(ram::kModeChoice, 14);
         word(ram::kModeChoice + 1, 0x0301);
       }},
  };
  // The images here keep the empty tables of the reset, and no case sets a context, so the states
  // are judged with no menu or editor open.
  for (const Corruption& c : states) {
    reset_memory();
    c.apply();
    EXPECT_TRUE(image_is_sound(g_ram)) << c.what;
  }
}

// Every real the file carries, with one digit nibble that is no decimal digit.
TEST(ImageCheck, RealsWithNonDecimalDigitsAreRefused) {
  struct Case {
    const char* what;
    int off;   // the real (or the 10-byte work value)
    int byte;  // the damaged byte inside it
    uint8_t value;
  };
  // Byte 0 of a real is its exponent, and digit n stands in byte 1 + (n - 1) / 2, in the high half
  // for odd n. Digit 4 is thus the low half of byte 2, and digit 13 the high half of byte 7, whose
  // low half holds the sign. The longer work values go on to digit 16 in the low half of byte 8.
  const Case cases[] = {
      {"A, digit 1", ram::kLetterVars, 1, 0xA0},
      {"B as in the report", ram::letter_var(tok::kA + 1), 1, 0xFF},
      {"theta, digit 13", ram::letter_var(tok::kTheta), 7, 0xB0},
      {"Xmin, digit 4", ram::kXmin, 2, 0x0C},
      {"Tstep", ram::kTstep, 6, 0xF0},
      {"Xres", ram::kXres, 1, 0x1A},
      {"x pixel scale, 4 digits", ram::kPixelScaleX4, 1, 0xD0},
      {"y pixel scale", ram::kPixelScaleY, 3, 0x0E},
      {"XFact", ram::kXFact, 1, 0xE0},
      {"YFact", ram::kYFact, 4, 0x0A},
      {"last graph x scale", ram::kLastGraphXScale, 5, 0xA0},
      {"last graph span, digit 16", ram::kLastGraphXSpan, 8, 0x0F},
      {"[A](1,1)", ram::matrix_element(ram::kMatrixA, 1, 1), 1, 0xA1},
      {"[C](6,6)", ram::matrix_element(ram::kMatrixC, 6, 6), 7, 0xC0},
      {"Ans", ram::kAnsReal, 2, 0x9A},
      {"Sum x", ram::stat_result(tok::kSumX), 1, 0xA0},
      {"r", ram::stat_result(tok::kRegR), 6, 0x0B},
      {"first seed", ram::kRandSeed1, 1, 0xF5},
      {"second seed", ram::kRandSeed2, 3, 0x0F},
  };
  for (const Case& c : cases) {
    reset_memory();
    ASSERT_TRUE(image_is_sound(g_ram));
    // No dimensions need setting first: the reset makes the matrices 6x6, so even [C](6,6) counts
    // as live data.
    set_ram_byte(c.off + c.byte, c.value);
    EXPECT_FALSE(image_is_sound(g_ram)) << c.what;
  }
  // Inside the dimensions of a smaller matrix, of a matrix Ans and of the statistics data.
  const std::function<void()> inside[] = {
      [] {
        set_ram_byte(ram::kMatrixB, 2);
        set_ram_byte(ram::kMatrixB + 1, 3);
        // In a 2x3 matrix (2,3) is the last live element, so a loop that stopped a row or column
        // short would not see the damage.
        set_ram_byte(ram::matrix_element(ram::kMatrixB, 2, 3) + 1, 0xAA);
      },
      [] {
        set_ram_byte(ram::kAns, 3);
        set_ram_byte(ram::kAns + 1, 2);
        set_ram_byte(ram::matrix_element(ram::kAns, 3, 2) + 4, 0xF0);
      },
      [] {
        store_decimal_real(ram::kDimX, "3");
        // Point 3 is the last one Dim{x} = 3 covers, and its y is the second half of the pair.
        // 0x0C spoils digit 12, in the low half of byte 6.
        set_ram_byte(ram::stat_point_y(3) + 6, 0x0C);
      },
      [] {
        store_decimal_real(ram::kDimX, "1");
        set_ram_byte(ram::stat_point_x(1) + 1, 0xB0);
      },
  };
  for (size_t i = 0; i < std::size(inside); ++i) {
    reset_memory();
    inside[i]();
    EXPECT_FALSE(image_is_sound(g_ram)) << "case " << i;
  }
}

namespace {

// Y1 = X^2 open in the line editor with the cursor after it, Y2 (two tokens) moved to the top
// of the function area: the state a Y= editor leaves in memory.
void open_y1() {
  reset_memory();
  const uint8_t y1[] = {0x70, 0x46, 0x12};
  ram_copy_in(ram::kFunctionArea, y1, sizeof y1);
  set_ram_byte(ram::kFunctionAreaEnd - 2, 0x11);
  set_ram_byte(ram::kFunctionAreaEnd - 1, 0x70);
  // Word 1 is both the end of Y1 and the start of Y2. Y1's span therefore includes the gap and
  // ends where the edit end below must point.
  word(ram::function_offset_word(1), ram::kFunctionAreaEnd - 2);
  for (int f = 2; f <= ram::kFunctionCount; ++f) word(ram::function_offset_word(f), ram::kFunctionAreaEnd);
  word(ram::kEditStart, ram::kFunctionArea);
  word(ram::kEditCursor, ram::kFunctionArea + 3);
  // Gap end and edit end are equal because the cursor stands after the last token and no text
  // follows it.
  word(ram::kEditGapEnd, ram::kFunctionAreaEnd - 2);
  word(ram::kEditEnd, ram::kFunctionAreaEnd - 2);
  set_ram_byte(ram::kEditItem, 0);
  word(ram::kEditItem + 1, ram::function_offset_word(0));
  set_ram_byte(ram::kContext, 3);
}

// Program 0 (two tokens) open, everything above it at the top of the free memory.
void open_program_0() {
  reset_memory();
  set_ram_byte(ram::kProgramArea, 0x11);
  set_ram_byte(ram::kProgramArea + 1, 0xEC);
  for (int s = 1; s <= ram::kProgramSlots; ++s) word(ram::program_offset_word(s), ram::kProgramAreaEnd);
  // The top of the program area is kept in a word of its own and has to agree with the end in the
  // slot table; a case below moves just this one and is refused.
  word(ram::kProgramAreaTop, ram::kProgramAreaEnd);
  word(ram::kEditStart, ram::kProgramArea);
  word(ram::kEditCursor, ram::kProgramArea + 2);
  word(ram::kEditGapEnd, ram::kProgramAreaEnd);
  word(ram::kEditEnd, ram::kProgramAreaEnd);
  set_ram_byte(ram::kEditItem, 0);
  word(ram::kEditItem + 1, ram::program_offset_word(0));
  set_ram_byte(ram::kContext, 2);
}

}  // namespace

TEST(ImageCheck, AnOpenItemMustBeTheOneItsTableNames) {
  open_y1();
  EXPECT_TRUE(image_is_sound(g_ram));
  // The cursor moved back one token: the 2 now stands after the gap.
  word(ram::kEditCursor, ram::kFunctionArea + 2);
  word(ram::kEditGapEnd, ram::kFunctionAreaEnd - 3);
  // The 2 is copied to the byte in front of Y2. Its old copy at offset 2 now lies in the gap,
  // where it no longer counts as text.
  set_ram_byte(ram::kFunctionAreaEnd - 3, 0x12);
  EXPECT_TRUE(image_is_sound(g_ram));
  open_program_0();
  EXPECT_TRUE(image_is_sound(g_ram));

  const Corruption cases[] = {
      {"item bytes FF FF FF", [] {
         open_y1();
         set_ram_byte(ram::kEditItem, 0xFF);
         word(ram::kEditItem + 1, 0xFFFF);
       }},
      {"item number of Y2", [] {
         open_y1();
         // Number and table address agree with each other here, but the edit pointers still
         // enclose Y1, so the item does not match the text.
         set_ram_byte(ram::kEditItem, 1);
         word(ram::kEditItem + 1, ram::function_offset_word(1));
       }},
      {"table entry of Y2 for Y1", [] {
         open_y1();
         word(ram::kEditItem + 1, ram::function_offset_word(1));
       }},
      {"table entry in the program table", [] {
         open_y1();
         word(ram::kEditItem + 1, ram::program_offset_word(0));
       }},
      {"edit pointers 0, 0 and the image end", [] {
         open_y1();
         word(ram::kEditStart, 0);
         word(ram::kEditCursor, 0);
         word(ram::kEditGapEnd, ram::kImageSize);
         word(ram::kEditEnd, ram::kImageSize);
       }},
      {"edit start inside Y1", [] {
         open_y1();
         word(ram::kEditStart, ram::kFunctionArea + 1);
       }},
      {"edit end over Y2", [] {
         open_y1();
         word(ram::kEditGapEnd, ram::kFunctionAreaEnd);
         // The edit end no longer equals word 1 of the table, and Y2's two tokens would fall into
         // the gap, where the next insertion could overwrite them.
         word(ram::kEditEnd, ram::kFunctionAreaEnd);
       }},
      {"later functions not at the top", [] {
         open_y1();
         // Y2 shrinks to one token, and the last byte of the area belongs to no function. While a
         // function is open, the ones after it have to reach the end of the area.
         for (int f = 2; f <= ram::kFunctionCount; ++f)
           word(ram::function_offset_word(f), ram::kFunctionAreaEnd - 1);
       }},
      {"program open with a function's table entry", [] {
         open_program_0();
         word(ram::kEditItem + 1, ram::function_offset_word(0));
       }},
      {"program open, slot 37", [] {
         open_program_0();
         set_ram_byte(ram::kEditItem, 37);
         word(ram::kEditItem + 1, ram::program_offset_word(37));
       }},
      {"program top below the programs", [] {
         open_program_0();
         word(ram::kProgramAreaTop, ram::kProgramAreaEnd - 1);
       }},
      {"program descriptor reaching into the names", [] {
         open_program_0();
         word(ram::kEditStart, ram::kProgramArea - 1);
       }},
  };
  // There is no reset in this loop because each lambda begins with open_y1 or open_program_0. A
  // new case has to do the same.
  for (const Corruption& c : cases) {
    c.apply();
    EXPECT_FALSE(image_is_sound(g_ram)) << c.what;
  }
}
