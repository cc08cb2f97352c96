// PNG files read back through libpng, as any viewer would read them.
#pragma once
#include <cstdint>
#include <vector>

namespace vexa::test {

struct DecodedPng {
  int width = 0;   // 0 when the bytes are no PNG libpng can read
  int height = 0;
  std::vector<uint8_t> grey;  // width x height, 0 black to 255 white
  std::vector<uint8_t> rgb;   // width x height x 3
};

DecodedPng decode_png(const std::vector<uint8_t>& bytes);

// The grey pixels when the picture is width x height; empty otherwise.
std::vector<uint8_t> png_grey(const std::vector<uint8_t>& bytes, int width, int height);

}  // namespace vexa::test
