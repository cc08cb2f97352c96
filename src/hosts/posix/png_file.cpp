/*
 * Turns a picture in memory into a PNG image through libpng and saves it in one replacing write.
 * The encoder checks the picture's shape, picks one or eight bits a channel, lays out row pointers
 * and lets libpng append its output to a byte vector. Encoding is finished before the disk is
 * touched, and an empty vector stands for failure throughout, so a picture that cannot be encoded
 * never replaces a file.
 */
#include "hosts/posix/png_file.h"

#include <png.h>

#include <csetjmp>

#include "hosts/posix/new_files.h"

namespace vexa::posix {
namespace {

constexpr uint8_t kBlack = 0, kWhite = 255;
constexpr int kOneBit = 1, kEightBits = 8;
constexpr int kBestCompression = 9;

bool black_and_white(const Picture& p) {
  if (p.channels != 1) return false;
  // A single grey of another value, such as 254, keeps the whole picture at eight bits, so packing
  // never loses a shade.
  for (uint8_t v : p.pixels)
    if (v != kBlack && v != kWhite) return false;
  return true;
}

void append_bytes(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// The output is a vector with nothing to flush, but a null here would make libpng use its default
// flush, which takes the io pointer for a FILE.
void no_flush(png_structp) {}

int colour_type(int channels) {
  return channels == 4 ? PNG_COLOR_TYPE_RGBA : channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY;
}

// The libpng calls, apart so that its error jump leaves no C++ object half-built: every
// buffer lives in the caller. False when libpng reports an error.
bool run_libpng(const Picture& p, bool one_bit, png_bytep* rows, std::vector<uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // An error in any libpng call below comes back here with a nonzero value; png and info are not
  // changed after this point, so both are still valid to destroy.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, append_bytes, no_flush);
  png_set_compression_level(png, kBestCompression);
  png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height),
               one_bit ? kOneBit : kEightBits,
               colour_type(p.channels), PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<uint8_t> encode_png(const Picture& p) {
  // Widening to size_t before multiplying keeps large sizes from overflowing int. The exact match
  // keeps every row pointer made below inside the pixels.
  if (p.width <= 0 || p.height <= 0 || (p.channels != 1 && p.channels != 3 && p.channels != 4) ||
      p.pixels.size() != static_cast<size_t>(p.width) * p.height * p.channels)
    return {};
  const bool one_bit = black_and_white(p);
  // Rows as libpng takes them: packed eight pixels a byte, leftmost in the top bit, for one
  // bit a pixel; the pixels themselves otherwise.
  const size_t row_bytes = one_bit ? (static_cast<size_t>(p.width) + 7) / 8
                                   : static_cast<size_t>(p.width) * p.channels;
  std::vector<uint8_t> packed;
  if (one_bit) {
    // Starting from zero, only white pixels need a bit, and the spare bits at a row's end stay 0.
    // At width 10 a row takes 2 bytes, and x = 9 sets 0x40 in the second.
    packed.assign(row_bytes * p.height, 0);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.pixels[static_cast<size_t>(y) * p.width + x] == kWhite)
          packed[y * row_bytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  }
  const uint8_t* base = one_bit ? packed.data() : p.pixels.data();
  std::vector<png_bytep> rows(static_cast<size_t>(p.height));
  for (int y = 0; y < p.height; ++y) rows[y] = const_cast<png_bytep>(base + y * row_bytes);
  std::vector<uint8_t> out;
  if (!run_libpng(p, one_bit, rows.data(), &out)) return {};
  return out;
}

bool write_host_file(const std::string& name, const std::vector<uint8_t>& bytes, bool exclusive) {
  std::string error;
  return replace_file(name, bytes, exclusive, &error);
}

bool write_png(const std::string& path, const Picture& picture, bool exclusive) {
  const std::vector<uint8_t> bytes = encode_png(picture);
  return !bytes.empty() && write_host_file(path, bytes, exclusive);
}

}  // namespace vexa::posix
