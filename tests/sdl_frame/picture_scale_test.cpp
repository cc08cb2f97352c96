// The picture scaled to the window: whole-number scales pick each pixel's own colour, any other
// scale gives every picture pixel the same width of the window, its edges one blended pixel.
#include <gtest/gtest.h>

#if defined(VEXA_FRAME_TESTS)

#include <cmath>
#include <cstdint>
#include <vector>

#include "hosts/sdl/picture_scale.h"
#include "pc/pc.h"

namespace vexa::sdl {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
constexpr int kW = pc::kScreenWidth, kH = pc::kScreenHeight;

// The window sizes a user may give the picture, per axis.
std::vector<int> sizes(int picture) {
  std::vector<int> out;
  for (int n = picture / 2; n <= picture * 4 + 17; ++n) out.push_back(n);
  return out;
}

TEST(PictureScale, AWholeNumberScaleGivesEachPixelItsOwnColour) {
  for (const auto& [picture, window] : {std::pair{kW, 1280}, {kW, 1920}, {kW, 640}, {kH, 400},
                                        {kH, 1000}, {kH, 200}, {kH, 1400}}) {
    const ScaleAxis axis = scale_axis(picture, window);
    const int k = window / picture;
    for (int o = 0; o < window; ++o) {
      ASSERT_EQ(axis.at[o].count, 1) << picture << " over " << window << " at " << o;
      ASSERT_EQ(axis.at[o].first, o / k) << picture << " over " << window << " at " << o;
    }
  }
}

// Every picture pixel gets the same share of the window, at every size; picking the nearest
// pixel gives one and two window pixels by turns at 1.5 times.
TEST(PictureScale, EveryPixelCoversTheSameWidthAtAnySize) {
  for (const int picture : {kW, kH}) {
    for (const int window : sizes(picture)) {
      const ScaleAxis axis = scale_axis(picture, window);
      ASSERT_EQ(static_cast<int>(axis.at.size()), window);
      std::vector<double> share(picture, 0);
      int blended = 0;
      for (const ScaleAxis::Taps& t : axis.at) {
        int sum = 0;
        ASSERT_GE(t.count, 1);
        ASSERT_LE(t.count, kMaxTaps);
        ASSERT_GE(t.first, 0);
        ASSERT_LE(t.first + t.count, picture);
        for (int i = 0; i < t.count; ++i) {
          ASSERT_GT(t.weight[i], 0);
          sum += t.weight[i];
          share[t.first + i] += static_cast<double>(t.weight[i]) / kWeightOne;
        }
        ASSERT_EQ(sum, kWeightOne);
        blended += t.count > 1;
      }
      const double even = static_cast<double>(window) / picture;
      for (int p = 0; p < picture; ++p)
        ASSERT_NEAR(share[p], even, 0.02) << picture << " over " << window << ", pixel " << p;
      // Enlarged, at most one blended window pixel for each edge between two pixels.
      if (window >= picture) {
        EXPECT_LE(blended, picture - 1) << picture << " over " << window;
      }
    }
  }
}

class ScaledFrame : public ::testing::Test {
 protected:
  std::vector<uint32_t> frame = std::vector<uint32_t>(static_cast<size_t>(kW) * kH);
  void checkerboard() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) frame[static_cast<size_t>(y) * kW + x] = (x + y) % 2 ? kWhite : kBlack;
  }
  std::vector<uint32_t> scaled(int w, int h) {
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0);
    scale_region(frame.data(), kW, scale_axis(kW, w), scale_axis(kH, h), 0, w - 1, 0, h - 1, out.data(), w);
    return out;
  }
};

// The checkerboard keeps its brightness at every window size: light and dark as even as the
// picture's.
TEST_F(ScaledFrame, TheFaceCheckerboardStaysEven) {
  checkerboard();
  for (const auto& [w, h] : {std::pair{960, 720}, {1280, 960}, {1000, 750}, {1366, 1024}, {640, 480}}) {
    const std::vector<uint32_t> out = scaled(w, h);
    double light = 0;
    for (uint32_t c : out) {
      ASSERT_EQ(c >> 24, 0xFFu);
      ASSERT_EQ(c & 0xFF, (c >> 8) & 0xFF);  // grey: black, white or between
      light += (c & 0xFF) / 255.0;
    }
    EXPECT_NEAR(light / static_cast<double>(out.size()), 0.5, 0.01) << w << "x" << h;
  }
}

// Light and dark columns one pixel wide: at 1.5 times each pair of them is a light, a middle
// grey and a dark window column, all across the window; at twice, two light and two dark.
TEST_F(ScaledFrame, OnePixelStripesStayEven) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) frame[static_cast<size_t>(y) * kW + x] = x % 2 ? kBlack : kWhite;
  struct Case {
    int w, h;
    std::vector<uint32_t> period;  // the grey of the window columns, repeating
  };
  const Case cases[] = {{960, 720, {255, 128, 0}}, {1280, 960, {255, 255, 0, 0}}, {640, 480, {255, 0}}};
  for (const Case& c : cases) {
    const std::vector<uint32_t> out = scaled(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        ASSERT_EQ(out[static_cast<size_t>(y) * c.w + x] & 0xFF, c.period[x % c.period.size()])
            << c.w << "x" << c.h << " at " << x << "," << y;
  }
}

// A changed part scaled on its own gives the pixels that scaling the whole frame gives.
TEST_F(ScaledFrame, APartScaledAloneMatchesTheWhole) {
  const int w = 1000, h = 750;
  const ScaleAxis cols = scale_axis(kW, w), rows = scale_axis(kH, h);
  checkerboard();
  std::vector<uint32_t> out = scaled(w, h);
  for (int y = 50; y <= 70; ++y)
    for (int x = 300; x <= 333; ++x) frame[static_cast<size_t>(y) * kW + x] = 0xFF00AAAA;
  int x0, x1, y0, y1;
  window_span(cols, 300, 333, &x0, &x1);
  window_span(rows, 50, 70, &y0, &y1);
  scale_region(frame.data(), kW, cols, rows, x0, x1, y0, y1, out.data(), w);
  EXPECT_EQ(out, scaled(w, h));
}

}  // namespace
}  // namespace vexa::sdl

#endif
