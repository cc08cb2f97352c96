/*
 * Decodes a PNG held in memory with libpng's simplified API, once as grey and once as RGB. A
 * failure in either pass gives an empty picture with width 0, never a half-filled one.
 */
#include "png_reading.h"

#include <png.h>

#include <cstring>

namespace vexa::test {
namespace {

bool read_as(const std::vector<uint8_t>& bytes, png_uint_32 format, std::vector<uint8_t>* out,
             int* width, int* height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  // libpng refuses the structure unless the version is set after it is zeroed.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  image.format = format;
  // The size depends on the format just set: one byte a pixel for grey, three for RGB.
  out->assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, out->data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return true;
}

}  // namespace

DecodedPng decode_png(const std::vector<uint8_t>& bytes) {
  DecodedPng d;
  int w = 0, h = 0;
  if (bytes.empty() || !read_as(bytes, PNG_FORMAT_GRAY, &d.grey, &w, &h) ||
      !read_as(bytes, PNG_FORMAT_RGB, &d.rgb, &w, &h))
    return {};
  d.width = w;
  d.height = h;
  return d;
}

std::vector<uint8_t> png_grey(const std::vector<uint8_t>& bytes, int width, int height) {
  DecodedPng d = decode_png(bytes);
  if (d.width != width || d.height != height) return {};
  return d.grey;
}

}  // namespace vexa::test
