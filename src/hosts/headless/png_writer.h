// A minimal PNG encoder for grey pictures: zlib stored blocks, CRC-32 and Adler-32.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::headless {

// Encodes a width x height picture of 8-bit grey values (row-major) as a PNG file image.
std::vector<uint8_t> encode_grey_png(int width, int height, const std::vector<uint8_t>& grey);

// Writes bytes to a file of the host; false when that fails.
bool write_host_file(const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace vexa::headless
