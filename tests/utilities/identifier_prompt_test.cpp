// The identifier and variable prompts of the utility screen through the vexa binary: their
// texts, the characters they take and refuse, and how they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_support.h"

namespace vexa::test {
namespace {

// Plays key scripts to the vexa binary in a run directory and judges each prompt by three traces:
// the text screens captured by {textscreen}, the highlighted cells of a saved picture, and the
// files left behind. run_item opens the utility screen, chooses an item and plays the test's keys,
// which have to end the prompt themselves. Files stay in a RunDir between runs, so a test that
// needs to show a file was not written looks in a directory where no earlier run could have made
// it.
struct ItemRun {
  RunResult result;
  std::vector<std::vector<std::string>> screens;
};

// A cold start, F9, the bar to `item`, Enter, then `keys`; ESC leaves the screen.
ItemRun run_item(RunDir& dir, int item, const std::string& keys) {
  ItemRun r;
  // The closing {Esc} is meant for the utility screen and {F10} for the program. If the keys left
  // a prompt open, that {Esc} would go to the prompt instead.
  r.result = dir.run(std::string(kStart) + "{F9}" + to_item(item) + "{Enter}" + keys + "{Esc}{F10}");
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.screens = text_screens(r.result.out, kColdStartText);
  return r;
}

TEST(IdentifierPrompt, EachItemAsksWithItsOwnLines) {
  struct Case {
    int item;
    std::vector<std::string> area;
  };
  const Case cases[] = {
      {5,
       {"Please enter the identifier", " (0 - 9, A - Z, or @ for theta)", " of the program to print :",
        "           PRGM_1", "", "Press Enter to start printing."}},
      {16,
       {"Please enter the variable name", " (A to Z, or @ for theta) that", " you would like printed :",
        "           Var  A", "", "Press Enter to start printing."}},
      {19,
       {"Please enter the identifier", " (0 - 9, A - Z, or @ for theta)", " of the program to import :",
        "           VEXA_1.PRG", "", "Press Enter to load the file."}},
      {20,
       {"Please enter the identifier", " (0 - 9, A - Z, or @ for theta)", " of the program to export :",
        "           VEXA_1.PRG", "", "Press Enter to save the file."}},
      {24,
       {"Please enter the identifier", " (0 - 9, A - Z, or @ for theta)", " to name your TIFF file :",
        "           VEXA_1.TIF", "", "Press Enter to save the file."}},
      {25,
       {"Please enter the identifier", " (0 - 9, A - Z, or @ for theta)", " to name your POSTSCRIPT file :",
        "           VEXA_1.EPS", "", "Press Enter to save the file."}},
  };
  for (const Case& c : cases) {
    RunDir dir;
    // The captures come while the prompt is still open; the {Esc} in the keys then cancels it, so
    // no item prints, loads or saves anything.
    ItemRun r = run_item(dir, c.item, "{textscreen}{screen s.png}{Esc}");
    ASSERT_EQ(r.screens.size(), 1u) << c.item;
    EXPECT_EQ(message_area(r.screens[0]), c.area) << c.item;
    // The identifier cell, and only it, is highlighted in the message area; the bar stays on
    // the item and SELECTION BAR is off.
    Bytes pixels = screen_pixels(dir.read("s.png"));
    ASSERT_FALSE(pixels.empty());
    // One cell fits all six items because each default stands 16 characters into its line: 11
    // spaces, then five characters such as "PRGM_", "Var  " or "VEXA_". The message lines start at
    // column 44, and 44 + 16 = 60.
    EXPECT_TRUE(cell_highlighted(pixels, 20, 60)) << c.item;
    EXPECT_FALSE(cell_highlighted(pixels, 20, 59)) << c.item;
    EXPECT_FALSE(cell_highlighted(pixels, 20, 61)) << c.item;
    EXPECT_FALSE(cell_highlighted(pixels, 18, 49)) << c.item;
    EXPECT_EQ(highlighted_items(pixels), std::vector<int>{c.item});
  }
}

TEST(IdentifierPrompt, EnterAtOnceTakesTheDefault) {
  RunDir dir;
  run_item(dir, 20, "{Enter}");
  EXPECT_TRUE(dir.exists("VEXA_1.PRG"));
  run_item(dir, 16, "{Enter}");
  // The whole printer file is compared, so the export run before it must have printed nothing. The
  // literal is split after \x1b because the 2 would otherwise be read as another hex digit of the
  // escape.
  EXPECT_EQ(as_text(dir.read("VEXA.PRN")), "\x1b" "2 A= " + std::string(15, ' ') + "0\r\n\r\n");
}

TEST(IdentifierPrompt, LettersAreMadeUpperCaseAndTheLastOneCounts) {
  RunDir dir;
  ItemRun r = run_item(dir, 20, "b{textscreen}{screen s.png}{Enter}");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(message_area(r.screens[0])[3], "           VEXA_B.PRG");
  Bytes pixels = screen_pixels(dir.read("s.png"));
  ASSERT_FALSE(pixels.empty());
  // Typing a character replaces the one in the cell and leaves the highlight where it was.
  EXPECT_TRUE(cell_highlighted(pixels, 20, 60));
  EXPECT_TRUE(dir.exists("VEXA_B.PRG"));
  EXPECT_FALSE(dir.exists("VEXA_1.PRG"));

  // Five accepted characters in a row leave just the last, made upper case, in the file name.
  run_item(dir, 20, "a7q@z{Enter}");
  EXPECT_TRUE(dir.exists("VEXA_Z.PRG"));
}

TEST(IdentifierPrompt, ThetaIsTheAtSign) {
  RunDir dir;
  run_item(dir, 20, "@{Enter}");
  EXPECT_TRUE(dir.exists("VEXA_@.PRG"));
  run_item(dir, 16, "@{Enter}");
  EXPECT_EQ(as_text(dir.read("VEXA.PRN")), "\x1b" "2 @= " + std::string(15, ' ') + "0\r\n\r\n");
}

TEST(IdentifierPrompt, TheVariablePromptRefusesDigitsAndEveryPromptOtherCharacters) {
  RunDir dir;
  // The screens are taken after the digit, after the run of other refused keys, and after q. That
  // q still changes the name shows that no refused key closed the prompt.
  ItemRun r = run_item(dir, 16, "5{textscreen}#{Space}-{Up}{F2}.{textscreen}q{textscreen}{Enter}");
  ASSERT_EQ(r.screens.size(), 3u);
  EXPECT_EQ(message_area(r.screens[0])[3], "           Var  A");
  EXPECT_EQ(message_area(r.screens[1])[3], "           Var  A");
  EXPECT_EQ(message_area(r.screens[2])[3], "           Var  Q");
  EXPECT_EQ(as_text(dir.read("VEXA.PRN")), "\x1b" "2 Q= " + std::string(15, ' ') + "0\r\n\r\n");

  RunDir files;
  // Digits are left out here since this prompt accepts them; the default 1 has to survive the
  // refused keys.
  r = run_item(files, 20, "#{Space}!{Down}{textscreen}{Enter}");
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(message_area(r.screens[0])[3], "           VEXA_1.PRG");
  EXPECT_TRUE(files.exists("VEXA_1.PRG"));
}

TEST(IdentifierPrompt, EscAndTheRightButtonCancelWithoutAWord) {
  for (const char* cancel : {"{Esc}", "{rclick 300 100}"}) {
    RunDir dir;
    // The b is typed before cancelling so that both names can be checked: the typed one and the
    // default.
    ItemRun r = run_item(dir, 20, std::string("b") + cancel + "{textscreen}");
    ASSERT_EQ(r.screens.size(), 1u) << cancel;
    // The help text is back, so cancelling closed the prompt but not the utility screen.
    EXPECT_EQ(message_area(r.screens[0])[0], "Use the ↑ and ↓ keys to position") << cancel;
    EXPECT_FALSE(dir.exists("VEXA_B.PRG")) << cancel;
    EXPECT_FALSE(dir.exists("VEXA_1.PRG")) << cancel;
    run_item(dir, 16, cancel);
    EXPECT_FALSE(dir.exists("VEXA.PRN")) << cancel;
  }
}

TEST(IdentifierPrompt, TheLeftButtonFinishes) {
  RunDir dir;
  // The click finishes with the typed K, as Enter would. At x = 300 it falls in column 38 (300 / 8
  // = 37, counted from 0), to the left of the prompt's text.
  run_item(dir, 20, "k{click 300 100}");
  EXPECT_TRUE(dir.exists("VEXA_K.PRG"));
}

}  // namespace
}  // namespace vexa::test
