// Pixels just outside the 96 x 64 picture, where the cursor marks reach when the cursor stands
// on an edge: no operation, permanent or temporary, touches any byte for them.
#include <cstring>
#include <vector>

#include "core/graph/pixels.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

// The two rings of pixels around the picture: the marks reach two pixels beyond the cursor.
std::vector<Pixel> just_outside() {
  std::vector<Pixel> out;
  for (int x = -2; x < kGraphColumns + 2; ++x)
    for (int y : {-2, -1, kGraphRows, kGraphRows + 1}) out.push_back({x, y});
  for (int y = 0; y < kGraphRows; ++y)
    for (int x : {-2, -1, kGraphColumns, kGraphColumns + 1}) out.push_back({x, y});
  return out;
}

TEST_F(GraphTest, PixelsJustOutsideThePictureAreClippedForEveryOperation) {
  // A picture and an LCD with every bit set, so that a clear shows as well as a set.
  std::memset(g_ram + ram::kGraphPicture, 0xFF, ram::kLcdSize);
  std::memset(g_ram + ram::kLcd, 0xFF, ram::kLcdSize);
  for (bool temporary : {false, true}) {
    for (int op : {pixel::kSet, pixel::kClear, pixel::kInvert, pixel::kCopy}) {
      put_flag(flags::kTempDrawing, temporary);
      uint8_t before[sizeof g_ram];
      std::memcpy(before, g_ram, sizeof g_ram);
      for (const Pixel& p : just_outside()) pixel_op(p.first, p.second, op);
      for (int off = 0; off < ram::kImageSize; ++off)
        ASSERT_EQ(before[off], g_ram[off]) << "offset 0x" << std::hex << off << std::dec << " op "
                                           << op << (temporary ? " temporary" : " permanent");
    }
  }
}

}  // namespace
}  // namespace graphtest
