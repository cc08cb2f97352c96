/*
 * Builds an 8-bit greyscale PNG in memory and writes byte vectors to disk, without a compression
 * library. encode_grey_png puts a filter byte before each pixel row, wraps the rows in a zlib
 * stream of uncompressed blocks and emits the header, data and end chunks in that order. The files
 * are larger than compressed ones, but the same pixels always give the same bytes.
 */
#include "hosts/headless/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace vexa::headless {
namespace {

constexpr uint32_t kCrcPolynomial = 0xEDB88320u;
constexpr uint32_t kAdlerModulus = 65521;
// A stored block gives its length in 16 bits, so longer data must be split.
constexpr size_t kStoredBlockMax = 65535;
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourGrey = 0;
constexpr uint8_t kFilterNone = 0;

// The inversions at entry and exit cancel between calls, so passing an earlier result as `crc`
// continues the checksum over further data. The table is built on the first call.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? kCrcPolynomial ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t v : data) {
    // Reducing at every byte keeps both sums below 65521, so neither can overflow and each fits
    // its 16-bit half of the result.
    a = (a + v) % kAdlerModulus;
    b = (b + a) % kAdlerModulus;
  }
  return b << 16 | a;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void put_chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
  put32(out, static_cast<uint32_t>(body.size()));
  // The length counts the body alone, while the checksum covers type and body; `start` is
  // therefore taken after the length has been written.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  // The body runs at least once, so empty input still gives the one final block that the stream
  // needs.
  do {
    size_t n = std::min(kStoredBlockMax, raw.size() - pos);
    // 70000 bytes make two blocks: 65535 bytes with flag 0, then 4465 with flag 1.
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    // The length and its complement go low byte first, unlike the checksum at the end, which put32
    // writes high byte first.
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
    pos += n;
  } while (pos < raw.size());
  put32(z, adler32(raw));
  return z;
}

}  // namespace

// `grey` must hold width * height bytes, row after row from the top; the size is not checked here.
std::vector<uint8_t> encode_grey_png(int width, int height, const std::vector<uint8_t>& grey) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(width));
  put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {kBitDepth, kColourGrey, 0, 0, 0});
  put_chunk(out, "IHDR", header);
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (width + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(kFilterNone);
    raw.insert(raw.end(), grey.begin() + static_cast<long>(y) * width,
               grey.begin() + static_cast<long>(y + 1) * width);
  }
  put_chunk(out, "IDAT", zlib_stored(raw));
  put_chunk(out, "IEND", {});
  return out;
}

// An existing file is replaced. If the file cannot be opened, the stream is already in a failed
// state, the write does nothing and the result is false.
bool write_host_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace vexa::headless
