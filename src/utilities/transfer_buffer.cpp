/*
 * Storage for the shared buffers, zero-filled when the program starts.
 */
#include "utilities/transfer_buffer.h"

namespace vexa {

uint8_t g_transfer[kTransferSize];
uint8_t g_area_copy[kAreaCopySize];

}  // namespace vexa
