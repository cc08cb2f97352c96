// PNG files of the pictures the hosts write (the screen and LCD of a key script, the window's
// screenshots), compressed through libpng.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::posix {

// A picture of width x height pixels, row-major: one grey byte a pixel (0 black, 255 white),
// three bytes (red, green, blue) or four (red, green, blue, opacity) a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  int channels = 1;  // 1 grey, 3 RGB, 4 RGBA
  std::vector<uint8_t> pixels;
};

// The picture as a PNG file image; a grey picture of black and white only is stored with one
// bit a pixel. Empty when libpng fails.
std::vector<uint8_t> encode_png(const Picture& picture);

// Writes the picture as a PNG file, as replace_file writes (new_files.h): never through a
// link; with `exclusive` an existing name is left alone and the write fails. False when the
// file cannot be written (nothing is left behind).
bool write_png(const std::string& path, const Picture& picture, bool exclusive = false);

// Writes bytes to a file of the host, replacing it (or, with `exclusive`, only where no such
// name exists) as replace_file does; false when that fails.
bool write_host_file(const std::string& name, const std::vector<uint8_t>& bytes,
                     bool exclusive = false);

}  // namespace vexa::posix
