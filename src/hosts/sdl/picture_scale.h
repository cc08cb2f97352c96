// The picture scaled to the window with sharp, even pixels at any size: each window pixel is
// the area-weighted mix of the picture pixels it covers. That is an integer pre-scale (each
// pixel a block of whole window pixels, as at a whole-number scale) followed by one smooth
// step to the window's size: at a whole-number scale every pixel is its own colour, and at
// any other every picture pixel covers the same width of the window, its edges a blend of at
// most one window pixel, instead of the stripes of one and two pixels that picking the
// nearest pixel gives.
#pragma once
#include <cstdint>
#include <vector>

namespace vexa::sdl {

inline constexpr int kWeightOne = 256;  // the weights of one window pixel add up to this
inline constexpr int kMaxTaps = 3;      // picture pixels one window pixel may cover

// One axis: for each window position, the first picture position it covers, how many, and
// the weight of each.
struct ScaleAxis {
  struct Taps {
    int first = 0;
    int count = 0;
    int weight[kMaxTaps] = {};
  };
  std::vector<Taps> at;  // by window position
};

// `picture` positions shown over `window` positions (window >= picture / 2).
ScaleAxis scale_axis(int picture, int window);

// The window positions whose value picture positions first to last (inclusive) change.
void window_span(const ScaleAxis& axis, int first, int last, int* from, int* to);

// Window pixels [x0, x1] x [y0, y1] (inclusive, in picture-rectangle coordinates) from
// `frame` (width `frame_width`, 0xAARRGGBB) into `out` (`out_pitch` pixels a row, the
// pixel (x0, y0) at out[y0 * out_pitch + x0]), as 0xFFRRGGBB.
void scale_region(const uint32_t* frame, int frame_width, const ScaleAxis& cols,
                  const ScaleAxis& rows, int x0, int x1, int y0, int y1, uint32_t* out,
                  int out_pitch);

}  // namespace vexa::sdl
