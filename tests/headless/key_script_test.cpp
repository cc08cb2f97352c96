// Key scripts end to end: output commands, determinism, malformed scripts, the shell's own
// keys, the switches.
#include <gtest/gtest.h>

#include "support/png_reading.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

// Width and height of a PNG as libpng reads it; 0 when it is none.
std::pair<int, int> png_size(const std::vector<uint8_t>& png) {
  DecodedPng d = decode_png(png);
  return {d.width, d.height};
}

std::vector<uint8_t> png_pixels(const std::vector<uint8_t>& png, int width, int height) {
  return png_grey(png, width, height);
}

int count_lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(KeyScriptRun, SameScriptGivesIdenticalResults) {
  const std::string script =
      "{Enter}\n 12+3 {F8} {wait 40}\n{screen s.png}{lcd l.png}{ram r.bin}{text}{F8}{F9}{textscreen}{Esc}{F10}";
  RunDir a, b;
  RunResult ra = a.run(script), rb = b.run(script);
  EXPECT_EQ(ra.status, 0);
  EXPECT_EQ(ra.out, rb.out);
  for (const char* f : {"VEXA.MEM", "s.png", "l.png", "r.bin"}) {
    EXPECT_FALSE(a.read(f).empty()) << f;
    EXPECT_EQ(a.read(f), b.read(f)) << f;
  }
  EXPECT_EQ(png_size(a.read("s.png")), std::make_pair(640, 200));
  EXPECT_EQ(png_size(a.read("l.png")), std::make_pair(96, 64));
  EXPECT_EQ(a.read("r.bin").size(), 7728u);
}

TEST(KeyScriptRun, TextPrintsEightLinesAndTextScreenTwentyFive) {
  RunDir dir;
  RunResult r = dir.run("{Enter}{text}{F10}");
  std::string body = r.out.substr(std::string(kColdStartText).size());
  EXPECT_EQ(count_lines(body.substr(0, body.size() - std::string(kExitText).size())), 8);

  RunResult t = dir.run("{F9}{textscreen}{Esc}{textscreen}{F10}");
  std::string screen = t.out.substr(std::string(kWarmStartText).size());
  screen.resize(screen.size() - std::string(kExitText).size());
  // One text screen while the utility screen is shown, none after it has gone.
  EXPECT_EQ(count_lines(screen), 25);
  EXPECT_NE(screen.find("PRINT MEMORY CONTENTS"), std::string::npos);
}

TEST(KeyScriptRun, MalformedScriptsStopWithTheirPlace) {
  struct Case {
    const char* script;
    const char* place;
  };
  const Case cases[] = {
      {"{Enter}{Bogus}{F10}", "line 1, column 8"},
      {"{Enter}\n  {wait x}", "line 2, column 3"},
      {"{click 5}", "line 1, column 1"},
      {"{click 5 -1}", "line 1, column 1"},
      {"ab{F11}", "line 1, column 3"},
      {"{Enter", "line 1, column 1"},
      {"x}", "line 1, column 2"},
      {"{screen}", "line 1, column 1"},
      {"{text now}", "line 1, column 1"},
      {"{Enter}{key NOPE}{F10}", "line 1, column 8"},
      {"{Enter}{F8}{key DISPLAY}{F10}", "line 1, column 12"},
      {"{Enter}{F8}{key 7}{F10}", "line 1, column 12"},
  };
  // Errors found before the run and those found when a {key} is reached read the same way.
  for (const Case& c : cases) {
    RunDir dir;
    RunResult r = dir.run(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_EQ(r.err.rfind(std::string("vexa: script ") + c.place + ": ", 0), 0u) << c.script << " -> " << r.err;
    EXPECT_EQ(count_lines(r.err), 1) << c.script;
  }
}

TEST(KeyScriptRun, AScriptThatCannotBeReadIsAnError) {
  // The last --script given is the one run.
  for (const char* file : {".", "missing.txt"}) {
    RunDir dir;
    RunResult r = dir.run("{Enter}{F10}", shell_words(std::string("--script ") + file));
    EXPECT_EQ(r.status, 2) << file;
    EXPECT_EQ(r.err.rfind(std::string("vexa: cannot read the script ") + file, 0), 0u) << file << " -> " << r.err;
    EXPECT_EQ(count_lines(r.err), 1) << file;
    EXPECT_EQ(r.out, "") << file;
    EXPECT_FALSE(dir.exists("VEXA.MEM")) << file;
  }
}

TEST(KeyScriptRun, FaceKeysAreClickedByName) {
  RunDir dir;
  // EXIT clicked on the face ends the run before the {text} that follows it.
  RunResult r = dir.run("{Enter}{key EXIT}{text}");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText);
  // CALC is the display view's name for the view button.
  r = dir.run("{F8}{key CALC}{key EXIT}{text}");
  EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
}

TEST(KeyScriptRun, OffEndsTheRunAndOnDoesNot) {
  struct Case {
    const char* keys;
    bool ends;
  };
  const Case cases[] = {
      {"{F6}{Esc}", true},             // 2nd ON
      {"{F6}{rclick 100 100}", true},  // 2nd, then the right button
      {"{Esc}", false},                // ON
      {"{rclick 100 100}", false},
      {"{F8}{Esc}", false},            // ESC does nothing in the display view
      {"\x03", false},                 // Ctrl-C is an ordinary, unmapped key
  };
  for (const Case& c : cases) {
    RunDir dir;
    RunResult r = dir.run(std::string("{Enter}") + c.keys + "{text}");
    EXPECT_EQ(r.status, 0) << c.keys;
    bool text_printed = r.out.size() > std::string(kColdStartText).size() + std::string(kExitText).size();
    EXPECT_EQ(text_printed, !c.ends) << c.keys;
    EXPECT_EQ(r.out.substr(r.out.size() - std::string(kExitText).size()), kExitText) << c.keys;
    EXPECT_EQ(dir.read("VEXA.MEM").size(), 8192u) << c.keys;
  }
}

TEST(KeyScriptRun, SwitchesChangeTheFaceAndOtherArgumentsAreIgnored) {
  auto face = [](const std::string& args) {
    RunDir dir;
    RunResult r = dir.run("{Enter}{screen s.png}{F10}", shell_words(args));
    EXPECT_EQ(r.status, 0) << args;
    EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText) << args;
    return dir.read("s.png");
  };
  std::vector<uint8_t> plain = face("");
  std::vector<uint8_t> reverse = face("/r");
  EXPECT_NE(plain, reverse);
  EXPECT_EQ(face("'\\R'"), reverse);
  EXPECT_EQ(face("/R /R /s"), reverse);
  EXPECT_EQ(face("/Rx foo /"), plain);
  EXPECT_EQ(face("--no-mouse \\s"), plain);
}

TEST(KeyScriptRun, NoMouseRunsFromTheKeyboardAndRefusesClicks) {
  RunDir fresh;
  // The click is reached at the start-up prompt, before the calculator runs.
  RunResult r = fresh.run("{click 10 10}", shell_words("--no-mouse"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 1, column 1"), std::string::npos);
  EXPECT_FALSE(fresh.exists("VEXA.MEM"));

  RunDir dir;
  EXPECT_EQ(dir.run("{Enter}{F10}", shell_words("--no-mouse")).status, 0);
  r = dir.run("{F1}{move 10 10}", shell_words("--no-mouse"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 1, column 5"), std::string::npos);
}

TEST(KeyScriptRun, HelpListsTheOptions) {
  RunDir dir;
  RunResult r = dir.run("", shell_words("--help"));
  EXPECT_EQ(r.status, 0);
  for (const char* opt : {"--headless", "--script", "--no-mouse", "--disk-fault", "/R", "/S"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
  EXPECT_FALSE(dir.exists("VEXA.MEM"));
}

TEST(KeyScriptRun, LcdPictureShowsTheLcdMemory) {
  RunDir dir;
  RunResult r = dir.run("{Enter}{Enter}12{lcd l.png}{ram r.bin}{F10}");
  ASSERT_EQ(r.status, 0);
  std::vector<uint8_t> ram = dir.read("r.bin");
  std::vector<uint8_t> pixels = png_pixels(dir.read("l.png"), 96, 64);
  ASSERT_EQ(pixels.size(), 96u * 64u);
  int dark = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) {
      bool set = ram[y * 12 + x / 8] & (0x80 >> (x % 8));
      dark += set;
      ASSERT_EQ(pixels[y * 96 + x], set ? 0 : 255) << x << "," << y;
    }
  EXPECT_GT(dark, 0);  // the typed digits are on the LCD
}

TEST(KeyScriptRun, ScreenPictureFollowsTheView) {
  RunDir dir;
  // ESC (ON) brings the highlight back to ON, where it was in the first picture.
  RunResult r = dir.run("{Enter}{Enter}{screen a.png}{F8}{screen b.png}{F8}{Esc}{screen c.png}{F9}{screen t.png}{Esc}{F10}");
  ASSERT_EQ(r.status, 0);
  std::vector<uint8_t> a = png_pixels(dir.read("a.png"), 640, 200);
  std::vector<uint8_t> b = png_pixels(dir.read("b.png"), 640, 200);
  std::vector<uint8_t> t = png_pixels(dir.read("t.png"), 640, 200);
  for (uint8_t v : a) ASSERT_TRUE(v == 0 || v == 255);
  EXPECT_NE(a, b);                                      // the display view
  EXPECT_EQ(png_pixels(dir.read("c.png"), 640, 200), a);  // and back
  EXPECT_NE(t, a);                                      // the text screen
  EXPECT_GT(std::count(t.begin(), t.end(), 0), 0);
}

TEST(KeyScriptRun, BreakStopsTheComputationItPrecedes) {
  std::string sum = "1";
  for (int i = 1; i < 60; ++i) sum += "+1";
  auto result_shown = [&](const std::string& keys) {
    RunDir dir;
    RunResult r = dir.run("{Enter}{Enter}" + sum + keys + "{text}{F10}");
    EXPECT_EQ(r.status, 0) << keys;
    return r.out.find("              60\n") != std::string::npos;
  };
  EXPECT_TRUE(result_shown("="));
  EXPECT_FALSE(result_shown("{break}="));
  // An armed break waits for the next computation; keys that compute nothing pass it by.
  EXPECT_FALSE(result_shown("{break}{Left}{Right}="));
}
