#include "hosts/sdl/picture_scale.h"

#include <algorithm>

namespace vexa::sdl {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kChannels = 3;
constexpr int kChannelShift[kChannels] = {16, 8, 0};
constexpr uint32_t kChannelMask = 0xFF;

// The colour of weights w over the colours c (as many as taps), weights adding up to one.
uint32_t mix(const uint32_t* c, const int* w, int taps) {
  if (taps == 1) return c[0] | kOpaque;
  uint32_t out = kOpaque;
  for (int ch = 0; ch < kChannels; ++ch) {
    int sum = kWeightOne / 2;
    for (int t = 0; t < taps; ++t) sum += w[t] * static_cast<int>((c[t] >> kChannelShift[ch]) & kChannelMask);
    out |= static_cast<uint32_t>(sum / kWeightOne) << kChannelShift[ch];
  }
  return out;
}

}  // namespace

ScaleAxis scale_axis(int picture, int window) {
  ScaleAxis axis;
  axis.at.resize(static_cast<size_t>(std::max(window, 0)));
  // In units of 1 / (picture * window): window pixel o covers [o * picture, (o + 1) * picture)
  // and picture pixel p covers [p * window, (p + 1) * window).
  const long long pw = picture, ww = window;
  for (int o = 0; o < window; ++o) {
    ScaleAxis::Taps& t = axis.at[static_cast<size_t>(o)];
    const long long start = o * pw, end = start + pw;
    t.first = static_cast<int>(start / ww);
    int given = 0;
    for (int p = t.first; p < picture && p * ww < end && t.count < kMaxTaps; ++p) {
      const long long overlap = std::min(end, (p + 1) * ww) - std::max(start, p * ww);
      // Rounded so that the weights of the pixel add up to exactly one.
      const int w = static_cast<int>((overlap * kWeightOne + pw / 2) / pw);
      t.weight[t.count++] = w;
      given += w;
    }
    int largest = 0;
    for (int i = 1; i < t.count; ++i)
      if (t.weight[i] > t.weight[largest]) largest = i;
    t.weight[largest] += kWeightOne - given;
    // A pixel that only touches its neighbour keeps one tap.
    while (t.count > 1 && t.weight[t.count - 1] == 0) --t.count;
    if (t.count > 1 && t.weight[0] == 0) {
      for (int i = 1; i < t.count; ++i) t.weight[i - 1] = t.weight[i];
      --t.count;
      ++t.first;
    }
  }
  return axis;
}

void window_span(const ScaleAxis& axis, int first, int last, int* from, int* to) {
  const int n = static_cast<int>(axis.at.size());
  int o0 = 0;
  while (o0 < n && axis.at[o0].first + axis.at[o0].count - 1 < first) ++o0;
  int o1 = n - 1;
  while (o1 >= 0 && axis.at[o1].first > last) --o1;
  *from = o0;
  *to = o1;
}

void scale_region(const uint32_t* frame, int frame_width, const ScaleAxis& cols,
                  const ScaleAxis& rows, int x0, int x1, int y0, int y1, uint32_t* out,
                  int out_pitch) {
  std::vector<uint32_t> line[kMaxTaps];
  for (int y = y0; y <= y1; ++y) {
    const ScaleAxis::Taps& r = rows.at[static_cast<size_t>(y)];
    // Each covered picture row mixed across, then the rows mixed down.
    for (int t = 0; t < r.count; ++t) {
      line[t].resize(static_cast<size_t>(x1 - x0 + 1));
      const uint32_t* src = frame + static_cast<size_t>(r.first + t) * frame_width;
      for (int x = x0; x <= x1; ++x) {
        const ScaleAxis::Taps& c = cols.at[static_cast<size_t>(x)];
        line[t][x - x0] = mix(src + c.first, c.weight, c.count);
      }
    }
    uint32_t* dst = out + static_cast<size_t>(y) * out_pitch;
    for (int x = x0; x <= x1; ++x) {
      uint32_t c[kMaxTaps];
      for (int t = 0; t < r.count; ++t) c[t] = line[t][x - x0];
      dst[x] = mix(c, r.weight, r.count);
    }
  }
}

}  // namespace vexa::sdl
