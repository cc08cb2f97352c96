// The buffer the utilities share, one utility running at a time: the transfer buffer (a
// report's text, a program file, a snapshot).
#pragma once
#include <cstdint>

namespace vexa {

// The longest report, the {X,Y} list of 150 points, is 6216 characters and its 0 byte.
inline constexpr int kTransferSize = 6217;

extern uint8_t g_transfer[kTransferSize];

}  // namespace vexa
