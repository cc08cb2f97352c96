// The polar and rectangular conversions R>P( and P>R(, in the current angle setting.
#pragma once

namespace vexa {

// x in W1, y in W2. W1 := r = sqrt(x^2 + y^2), W2 := theta, the angle of (x, y).
void real_rect_to_polar();
// r in W1, theta in W2. W1 := x = r cos theta, W2 := y = r sin theta. Error 0x84 for
// |theta| >= 10^11.
void real_polar_to_rect();

}  // namespace vexa
