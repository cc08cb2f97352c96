// The calculator's flags: flag k.n is bit n of flag byte k. The names say what each bit
// means; the bytes live in the RAM image (core/memory/ram.h reads and writes them), and the
// shell's key service keeps working copies of the key flag bytes during a key wait.
#pragma once
#include <cstdint>

namespace vexa {

struct Flag {
  uint8_t byte;
  uint8_t bit;
};
// The flag's bit within its byte.
constexpr uint8_t bit_of(Flag f) { return static_cast<uint8_t>(1u << f.bit); }

namespace flags {
// Flag byte 4 holds the display flags (kSmallFontHalf .. kScrolled), saved as a whole when an
// overlay opens.
inline constexpr int kDisplayFlagByte = 4;
inline constexpr Flag kDegree{0, 0};
inline constexpr Flag kHeaderField{0, 4};
inline constexpr Flag kValuePending{0, 5};
inline constexpr Flag kFieldChanged{0, 6};
inline constexpr Flag kFieldUntouched{0, 7};
inline constexpr Flag kCompletionPending{1, 2};
inline constexpr Flag kSecond{1, 3};
inline constexpr Flag kAlpha{1, 4};
inline constexpr Flag kAlphaLock{1, 5};
inline constexpr Flag kStatOneVar{1, 6};
inline constexpr Flag kStatValid{1, 7};
inline constexpr Flag kParam{2, 0};
inline constexpr Flag kDot{2, 1};
inline constexpr Flag kSimul{2, 2};
inline constexpr Flag kGridOn{2, 3};
inline constexpr Flag kPolar{2, 4};
inline constexpr Flag kTraceActive{2, 5};
inline constexpr Flag kTempDrawing{2, 6};
inline constexpr Flag kXyLinePlot{2, 7};
inline constexpr Flag kGraphDirty{3, 0};
inline constexpr Flag kRedrawInProgress{3, 1};
inline constexpr Flag kRelaxedRange{3, 2};
inline constexpr Flag kLcdShowsGraph{3, 3};
inline constexpr Flag kInsideNDeriv{3, 4};
// The plotter's own step flags; during a pan the second tells the last pan went left and the
// third that a pan is in progress.
inline constexpr Flag kPlotNextColumn{3, 5};
inline constexpr Flag kPlotNextFunction{3, 6};
inline constexpr Flag kPlotFirstPoint{3, 7};
inline constexpr Flag kSmallFontHalf{4, 0};
inline constexpr Flag kInverseVideo{4, 1};
inline constexpr Flag kShadowOn{4, 2};
inline constexpr Flag kInsertMode{4, 3};
inline constexpr Flag kScrollAllowed{4, 4};
inline constexpr Flag kScrolled{4, 5};
inline constexpr Flag kHomeStateFlag{5, 0};  // kept with the saved home screen
inline constexpr Flag kNewEntryLine{5, 1};
inline constexpr Flag kBreak{5, 4};
inline constexpr Flag kModeOwnsCursor{5, 5};
inline constexpr Flag kCursorEnabled{5, 6};
inline constexpr Flag kCursorShown{5, 7};
inline constexpr Flag kBusy{6, 0};
inline constexpr Flag kYStored{6, 1};
inline constexpr Flag kSuspended{6, 2};
}  // namespace flags

}  // namespace vexa
