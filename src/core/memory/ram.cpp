/*
 * Static storage, so the image is all zeros before any code runs.
 */
#include "core/memory/ram.h"

namespace vexa {
uint8_t g_ram[ram::kImageSize];
}
