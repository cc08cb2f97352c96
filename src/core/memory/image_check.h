// The warm-start check of a RAM image read from a file: every structure that the core
// indexes with must lie inside its area, so no file content can make the calculator read or
// write outside its memory.
#pragma once
#include <cstdint>

namespace vexa {

// True when the 7728-byte image may be warm-started.
bool image_is_sound(const uint8_t* image);
// The structure that fails the check, in a few words (for diagnostics), or nullptr.
const char* image_fault(const uint8_t* image);

}  // namespace vexa
