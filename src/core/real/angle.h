// Angles: the reduction of an angle to the kernel's range with sine and cosine of it, the angle
// of a pair (y, x), and the degree and radian marks. All honour the angle setting (flags::kDegree).
#pragma once

namespace vexa {

// W1: an angle in the current setting. W1 := its sine, W2 := its cosine, each rounded to 13
// digits. Error 0x84 for |W1| >= 10^11. The reduction subtracts multiples of 2 pi =
// 6.28318530718 (or of 360) exactly and folds the angle into [0, pi/4] with the bare 14-digit
// mantissas of pi, pi/2 and pi/4. X: W3; the kernel state bytes.
void angle_sin_cos();

// W1: y, W2: x. W1 := the angle of the point (x, y) in the current setting, from -pi to pi
// (0 when both are 0; +-pi/2 when x is 0). X: W2, W3; the kernel state bytes.
void angle_of_pair();

// The degree mark: in radians mode W1 := W1 x pi/180, in degrees mode W1 unchanged.
void real_degree_mark();
// The radian mark: in degrees mode W1 := W1 x 180/pi, in radians mode W1 unchanged.
void real_radian_mark();

}  // namespace vexa
