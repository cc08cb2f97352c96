// The hosts' PNG files: what libpng reads back is the picture written, black-and-white
// pictures are stored with one bit a pixel, and a file is never half written or replaced
// when it must not be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "hosts/posix/png_file.h"
#include "support/png_reading.h"
#include "support/run_vexa.h"

using namespace vexa;
using vexa::test::decode_png;
namespace fs = std::filesystem;

namespace {

int bit_depth(const std::vector<uint8_t>& png) { return png.size() > 24 ? png[24] : -1; }

posix::Picture stripes(int w, int h, uint8_t a, uint8_t b) {
  posix::Picture p{w, h, 1, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.pixels.push_back((x * 3 + y) % 7 < 3 ? a : b);
  return p;
}

}  // namespace

TEST(PngFile, WhatIsReadBackIsWhatWasWritten) {
  struct Case {
    posix::Picture picture;
    int depth;
  };
  posix::Picture rgb{5, 3, 3, {}};
  for (int i = 0; i < 5 * 3 * 3; ++i) rgb.pixels.push_back(static_cast<uint8_t>(i * 17));
  const Case cases[] = {
      {stripes(640, 200, 0, 255), 1},  // a screen: one bit a pixel
      {stripes(13, 5, 255, 0), 1},     // rows that end inside a byte
      {stripes(96, 64, 0, 128), 8},    // grey levels
      {rgb, 8},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> png = posix::encode_png(c.picture);
    EXPECT_EQ(bit_depth(png), c.depth);
    test::DecodedPng d = decode_png(png);
    ASSERT_EQ(d.width, c.picture.width);
    ASSERT_EQ(d.height, c.picture.height);
    EXPECT_EQ(c.picture.channels == 1 ? d.grey : d.rgb, c.picture.pixels);
  }
  EXPECT_TRUE(posix::encode_png({4, 4, 1, std::vector<uint8_t>(15)}).empty());  // short
  EXPECT_TRUE(posix::encode_png({0, 4, 1, {}}).empty());
}

TEST(PngFile, TheScreenOfAKeyScriptIsCompressed) {
  test::RunDir dir;
  ASSERT_EQ(dir.run("{Enter}{Esc}{screen s.png}{F10}").status, 0);
  const test::Bytes png = dir.read("s.png");
  EXPECT_EQ(decode_png(png).width, 640);
  // The screen has 16000 bytes at one bit a pixel; the picture of the face takes far less.
  EXPECT_LT(png.size(), 8000u);
}

TEST(PngFile, AnExclusiveWriteLeavesAFileAloneAndAFailedOneLeavesNothing) {
  test::RunDir dir;
  const std::string name = (dir.path() / "shot.png").string();
  std::ofstream(name) << "mine";
  EXPECT_FALSE(posix::write_png(name, stripes(8, 8, 0, 255), true));
  std::ifstream in(name);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
  EXPECT_TRUE(posix::write_png(name, stripes(8, 8, 0, 255)));
  EXPECT_EQ(decode_png(dir.read("shot.png")).width, 8);

  const std::string nowhere = (dir.path() / "no" / "such.png").string();
  EXPECT_FALSE(posix::write_png(nowhere, stripes(8, 8, 0, 255)));
  EXPECT_FALSE(fs::exists(nowhere));
}
