// Pixels of the graph. The graph picture (RAM 0x034F, 768 bytes in the LCD's layout) holds the
// permanent drawing of the graph screen; the LCD shows the picture plus temporary marks.
// Pixel x runs 0-95 from the left, y 0-63 from the bottom.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kGraphColumns = 96;
inline constexpr int kGraphRows = 64;

// Pixel operation codes; codes 3 and 5 or more do nothing.
namespace pixel {
inline constexpr int kClear = 0;
inline constexpr int kSet = 1;
inline constexpr int kInvert = 2;
inline constexpr int kNone = 3;
inline constexpr int kCopy = 4;  // between picture and LCD
}  // namespace pixel

// Applies `op` to pixel (x, y); nothing outside the 96 x 64 pixels. With flag 2.6 (temporary
// drawing) clear, clear/set/invert change the picture and then copy the whole picture byte
// into the LCD (so temporary marks in that byte disappear), and copy puts the picture's pixel
// into the LCD. With 2.6 set, clear/set/invert change the LCD only and copy puts the LCD's
// pixel into the picture.
void pixel_op(int x, int y, int op);

// Bresenham's line from (x1, y1) to (x2, y2), both ends included, stepping along the major
// axis: the decision value starts at 2 minor - major; 0 or more takes a diagonal step and adds
// 2 (minor - major), a negative value a straight step and adds 2 minor.
void pixel_line(int x1, int y1, int x2, int y2, int op);

// Clears flag 2.6 for its scope, so that the drawing goes into the picture; restores it after.
class PermanentDrawing {
 public:
  PermanentDrawing();
  ~PermanentDrawing();
  PermanentDrawing(const PermanentDrawing&) = delete;
  PermanentDrawing& operator=(const PermanentDrawing&) = delete;

 private:
  bool temporary_;
};

void picture_to_lcd();
void clear_picture();
void clear_lcd();
// The LCD pixels under the busy mark (columns 92-95 of rows 60-63) taken from the picture.
void restore_busy_corner();

}  // namespace vexa
