// The step counter of T values and ticks.
#include "core/graph/step_count.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa {

int step_count(const uint8_t* from, const uint8_t* to, const uint8_t* step) {
  // Any arithmetic error becomes error 0x11. Rounding before truncation absorbs division error: a
  // quotient of 62.999999999999 becomes 63 and counts 64 values, where plain truncation would
  // count one fewer.
  return with_error_trap(
      [&]() -> int {
        real_load_bytes(W1, to);
        real_load_bytes(W2, from);
        real_sub();
        real_load_bytes(W2, step);
        real_div();
        real_round_sig10();
        int whole = static_cast<int>(real_to_uint());
        return whole >= kMaxSteps ? kMaxSteps : whole + 1;
      },
      [](uint8_t) -> int { raise_error(err::kBadRange); });
}

}  // namespace vexa
