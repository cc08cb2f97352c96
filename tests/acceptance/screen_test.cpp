// The 640x200 screen as the user sees it: the LCD drawn into both views pixel for pixel,
// reverse video, the inverted rectangle of the key highlight and where it goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/lcd_reading.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

constexpr int kWidth = 640, kHeight = 200;

struct Rect {
  int x0, y0, x1, y1;
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The inside of a key on the calculator face (key position 0-52).
Rect calculator_key(int p) {
  if (p >= 50) return {320 + 104 * (p - 50), 5, 399 + 104 * (p - 50), 15};
  switch (p) {
    case 8: return {176, 27, 199, 41};
    case 14: return {240, 27, 263, 41};
    case 9: return {200, 17, 239, 23};
    case 13: return {200, 45, 239, 51};
  }
  int r = p / 5, k = p % 5;
  int y0 = r == 0 ? 5 : 27 + 18 * (r - 1);
  return {8 + 56 * k, y0, 47 + 56 * k, y0 + 6};
}

// The inside of a key on the display face.
Rect display_key(int p) {
  switch (p) {
    case 8: return {88, 9, 111, 23};
    case 14: return {168, 9, 191, 23};
    case 9: return {120, 5, 159, 11};
    case 13: return {120, 21, 159, 27};
    case 49: return {224, 13, 263, 19};
  }
  return calculator_key(p);  // the three buttons
}

// The LCD windows, frames included: the LCD's own pixels are not compared by the highlight tests.
const Rect kSmallWindow = {350, 48, 560, 122};
const Rect kLargeWindow = {82, 44, 572, 178};

struct Shot {
  Bytes screen;  // grey pixels
  Bytes ram;
};

// Runs the keys after a cold start and takes the screen and the RAM image at the last key wait.
Shot shoot(const std::string& keys, const std::vector<std::string>& args = {}) {
  RunDir dir;
  RunResult r = dir.run(kStart + keys + "{screen s.png}{ram s.ram}", args);
  EXPECT_EQ(r.status, 0) << keys << ": " << r.err;
  Shot s{screen_pixels(dir.read("s.png")), dir.read("s.ram")};
  EXPECT_EQ(s.screen.size(), static_cast<size_t>(kWidth * kHeight)) << keys;
  EXPECT_EQ(s.ram.size(), 7728u) << keys;
  return s;
}

bool black(const Bytes& screen, int x, int y) { return screen[static_cast<size_t>(y) * kWidth + x] == 0; }
bool lcd_dark(const Bytes& ram, int u, int r) { return ram[12 * r + u / 8] & (0x80 >> (u % 8)); }

// Every LCD pixel appears as its block of screen pixels: 2x1 from (360, 53) in the calculator
// view, 5x2 from (88, 47) in the display view; dark is black, or white in reverse video.
void expect_lcd_drawn(const Shot& s, bool large, bool reverse, const std::string& what) {
  ASSERT_EQ(s.screen.size(), static_cast<size_t>(kWidth * kHeight));
  ASSERT_EQ(s.ram.size(), 7728u);
  const int sx = large ? 5 : 2, sy = large ? 2 : 1, x0 = large ? 88 : 360, y0 = large ? 47 : 53;
  int dark = 0;
  for (int r = 0; r < 64; ++r)
    for (int u = 0; u < 96; ++u) {
      bool d = lcd_dark(s.ram, u, r);
      dark += d;
      for (int dy = 0; dy < sy; ++dy)
        for (int dx = 0; dx < sx; ++dx)
          ASSERT_EQ(black(s.screen, x0 + sx * u + dx, y0 + sy * r + dy), d != reverse)
              << what << ": LCD pixel " << u << "," << r;
    }
  EXPECT_GT(dark, 0) << what;
  // The white window margin around the LCD (black in reverse video).
  const int mx0 = large ? 86 : 358, mx1 = large ? 569 : 553, my0 = large ? 46 : 52, my1 = large ? 175 : 117;
  for (int x = mx0; x <= mx1; ++x) {
    EXPECT_EQ(black(s.screen, x, my0), reverse) << what << " top margin " << x;
    EXPECT_EQ(black(s.screen, x, my1), reverse) << what << " bottom margin " << x;
  }
}

TEST(LcdOnScreen, DrawnPixelForPixelInBothViews) {
  // A full home screen (cursor in the last cell), a menu with its inverse title, RANGE.
  const std::string screens[] = {
      "1=2=3=4=5=6=7=" + std::string(15, '8'),
      "1/3={key MATH}",
      "{F2}",
  };
  for (const std::string& keys : screens)
    for (bool reverse : {false, true}) {
      std::vector<std::string> args;
      if (reverse) args.push_back("/R");
      const std::string what = keys + (reverse ? " /R" : "");
      expect_lcd_drawn(shoot(keys, args), false, reverse, what);
      // Switching the view during the key wait draws the LCD at once in the other size.
      expect_lcd_drawn(shoot(keys + "{F8}", args), true, reverse, what + " display view");
      expect_lcd_drawn(shoot(keys + "{F8}{F8}", args), false, reverse, what + " and back");
      // Leaving the utility screen draws the LCD of the view it was opened from.
      expect_lcd_drawn(shoot(keys + "{F9}{Esc}", args), false, reverse, what + " after UTILS");
      expect_lcd_drawn(shoot(keys + "{F8}{F9}{Esc}", args), true, reverse, what + " after UTILS, display view");
    }
}

TEST(LcdOnScreen, CornerPixelsLandOnTheirScreenPixels) {
  // The inverse MATH title reaches the top left LCD pixel; the cursor block in the last cell
  // reaches the right edge in LCD row 56.
  Shot menu = shoot("{key MATH}"), menu_large = shoot("{key MATH}{F8}");
  ASSERT_TRUE(lcd_dark(menu.ram, 0, 0));
  EXPECT_TRUE(black(menu.screen, 360, 53) && black(menu.screen, 361, 53));
  EXPECT_FALSE(black(menu.screen, 359, 53) || black(menu.screen, 360, 52));
  for (int y = 47; y <= 48; ++y)
    for (int x = 88; x <= 92; ++x) EXPECT_TRUE(black(menu_large.screen, x, y)) << x << "," << y;
  EXPECT_FALSE(black(menu_large.screen, 87, 47) || black(menu_large.screen, 88, 46));

  const std::string full = "1=2=3=4=5=6=7=" + std::string(15, '8');
  Shot home = shoot(full), home_large = shoot(full + "{F8}");
  ASSERT_TRUE(lcd_dark(home.ram, 95, 56));
  ASSERT_FALSE(lcd_dark(home.ram, 95, 63));
  EXPECT_TRUE(black(home.screen, 550, 109) && black(home.screen, 551, 109));
  EXPECT_FALSE(black(home.screen, 552, 109) || black(home.screen, 551, 116));
  for (int y = 159; y <= 160; ++y)
    for (int x = 563; x <= 567; ++x) EXPECT_TRUE(black(home_large.screen, x, y)) << x << "," << y;
  EXPECT_FALSE(black(home_large.screen, 568, 159) || black(home_large.screen, 567, 174));
}

TEST(ReverseVideo, InvertsTheWholeScreen) {
  const std::string scripts[] = {"", "12{Right}{Right}", "{F8}{Down}", "{F9}{Esc}", "{key MATH}{F8}{F8}"};
  for (const std::string& keys : scripts)
    for (const char* sw : {"/R", "\\r"}) {
      SCOPED_TRACE(keys + " " + sw);
      Shot plain = shoot(keys), rev = shoot(keys, {sw});
      ASSERT_EQ(plain.screen.size(), rev.screen.size());
      ASSERT_FALSE(plain.screen.empty());
      for (size_t i = 0; i < plain.screen.size(); ++i)
        ASSERT_EQ(rev.screen[i], 255 - plain.screen[i]) << "pixel " << i % kWidth << "," << i / kWidth;
    }
}

// Outside the LCD window, the screen differs from the start's (highlight on ON) exactly on the
// rectangles of ON and of the key now highlighted.
void expect_highlight(const Bytes& base, const Bytes& now, const Rect& was, const Rect& is, const Rect& window,
                      const std::string& what) {
  ASSERT_EQ(base.size(), static_cast<size_t>(kWidth * kHeight));
  ASSERT_EQ(now.size(), base.size());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (window.contains(x, y)) continue;
      bool changed = was.contains(x, y) != is.contains(x, y);
      ASSERT_EQ(base[y * kWidth + x] != now[y * kWidth + x], changed) << what << ": pixel " << x << "," << y;
    }
}

TEST(Highlight, InvertsTheRectangleOfTheKeyItIsOn) {
  const struct {
    const char* keys;
    int pos;
  } cases[] = {
      {"", 45},
      {"{Right}", 46},
      {"{Down}{Up}", 45},                                     // to Y= and back: nothing left inverted
      {"{Up}", 40},
      {"{Down}{Right}{Right}{Up}", 47},                       // up from 2 wraps to 47
      {"{Down}{Right}{Right}{Right}{Right}{Right}", 50},       // right from 4: DISPLAY
      {"{Down}{Left}", 52},                                   // left from 0: EXIT
      {"{Down}{Left}{Right}", 0},                             // right from EXIT: Y=
      {"{Down}{Left}{Left}", 51},
      {"{Down}{Left}{Up}", 4},                                // up from a button: GRAPH
      {"{Down}{Left}{Down}", 4},
      {"{Down}{Right}{Right}{Right}", 3},
      {"{Down}{Right}{Right}{Right}{Down}", 8},                // the arrows have their own boxes
      {"{Down}{Right}{Right}{Right}{Right}{Down}", 9},
      {"{Down}{Right}{Right}{Right}{Down}{Down}", 13},
      {"{Down}{Right}{Right}{Right}{Right}{Down}{Down}", 14},
      {"{S-Left}", 8},                                        // a calculator key moves it too
      {"{key 7}", 31},
      {"{click 20 8}", 0},
      {"12{key ENTER}", 49},
      {"{F6}", 5},
      {"{Right}{Esc}", 45},                                   // ON puts it back on ON
      {"{F9}{Esc}", 51},                                      // after the utility screen: UTILS
      {"{F8}{F8}", 50},                                       // after a view switch: DISPLAY
  };
  Shot base = shoot("");
  for (const auto& c : cases) {
    Shot s = shoot(c.keys);
    expect_highlight(base.screen, s.screen, calculator_key(45), calculator_key(c.pos), kSmallWindow, c.keys);
  }
}

TEST(Highlight, DisplayViewCyclesThroughItsKeys) {
  // After F8 the highlight is on CALC (50); the cycle is 8, 9, 13, 14, 49, 50, 51, 52.
  const struct {
    const char* keys;
    int pos;
  } cases[] = {
      {"", 50},         {"{Down}", 51},        {"{Right}{Right}", 52}, {"{Down}{Down}{Down}", 8},
      {"{Up}", 49},     {"{Left}{Left}", 14},  {"{Up}{Up}{Up}{Up}", 9}, {"{Up}{Up}{Up}", 13},
      {"{F9}{Esc}", 51}, {"{S-Up}", 9},       {"=", 49},
  };
  Shot base = shoot("{F8}");
  for (const auto& c : cases) {
    Shot s = shoot(std::string("{F8}") + c.keys);
    expect_highlight(base.screen, s.screen, display_key(50), display_key(c.pos), kLargeWindow, c.keys);
  }
}

TEST(Highlight, EnterOnUtilsOpensTheUtilityScreen) {
  // {textscreen} prints 25 lines only while the text-mode utility screen is shown.
  for (const char* keys : {"{F9}{Esc}{Enter}", "{Down}{Left}{Left}{Enter}", "{F8}{Down}{Enter}", "{F8}{F9}{Esc}{Enter}"}) {
    SCOPED_TRACE(keys);
    RunDir dir;
    RunResult r = dir.run(std::string(kStart) + keys + "{textscreen}{Esc}{textscreen}{F10}");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 9 + 25);
  }
}

}  // namespace
