/*
 * Sets aside the static, zero-initialised storage for the shared transfer buffer.
 */
#include "utilities/transfer_buffer.h"

namespace vexa {

uint8_t g_transfer[kTransferSize];

}  // namespace vexa
