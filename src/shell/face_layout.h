// Geometry of the two faces on the 640x200 screen, in screen pixels, bounds inclusive.
#pragma once

namespace vexa::layout {

struct Rect {
  int x0, y0, x1, y1;
};

// Key insides of the calculator view's grid: column k spans kGridX0 + kGridPitchX * k plus
// kKeyInsideWidth - 1; row 0 is kRow0Y0..kRow0Y1, row r >= 1 starts at kRow1Y0 + kRowPitch*(r-1).
inline constexpr int kGridX0 = 8;
inline constexpr int kGridPitchX = 56;
inline constexpr int kKeyInsideWidth = 40;
inline constexpr int kKeyInsideHeight = 7;
inline constexpr int kRow0Y0 = 5;
inline constexpr int kRow1Y0 = 27;
inline constexpr int kRowPitch = 18;

// Arrow cluster of the calculator view.
inline constexpr Rect kCalcLeft{176, 27, 199, 41};
inline constexpr Rect kCalcRight{240, 27, 263, 41};
inline constexpr Rect kCalcUp{200, 17, 239, 23};
inline constexpr Rect kCalcDown{200, 45, 239, 51};

// Arrows and ENTER of the display view.
inline constexpr Rect kDispLeft{88, 9, 111, 23};
inline constexpr Rect kDispRight{168, 9, 191, 23};
inline constexpr Rect kDispUp{120, 5, 159, 11};
inline constexpr Rect kDispDown{120, 21, 159, 27};
inline constexpr Rect kDispEnter{224, 13, 263, 19};

// The three buttons (both views): inside of button i (0 DISPLAY/CALC, 1 UTILS, 2 EXIT).
inline constexpr int kButtonX0 = 320;
inline constexpr int kButtonPitch = 104;
inline constexpr int kButtonWidth = 80;
inline constexpr int kButtonY0 = 5;
inline constexpr int kButtonY1 = 15;

// Keyboard panel of the calculator face.
inline constexpr Rect kPanel{3, 2, 278, 184};

// LCD windows: white inside, black frame, and where the expanded LCD goes.
inline constexpr Rect kSmallLcdWindow{358, 52, 553, 117};
inline constexpr Rect kSmallLcdFrame{350, 48, 560, 122};
inline constexpr int kSmallLcdX = 360;
inline constexpr int kSmallLcdY = 53;
inline constexpr Rect kLargeLcdWindow{86, 46, 569, 175};
inline constexpr Rect kLargeLcdFrame{82, 44, 572, 178};
inline constexpr int kLargeLcdX = 88;
inline constexpr int kLargeLcdY = 47;

// Logo area of the calculator face.
inline constexpr Rect kLogo{400, 138, 510, 170};

}  // namespace vexa::layout
