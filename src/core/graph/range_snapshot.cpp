/*
 * Copies one block of RAM on construction and writes it back on destruction unless kept.
 */
#include "core/graph/range_snapshot.h"

namespace vexa {

RangeKeptOnError::RangeKeptOnError() : dirty_(flag(flags::kGraphDirty)) {
  ram_copy_out(bytes_, kFirst, kSize);
}

RangeKeptOnError::~RangeKeptOnError() {
  if (kept_) return;
  ram_copy_in(kFirst, bytes_, kSize);
  put_flag(flags::kGraphDirty, dirty_);
}

}  // namespace vexa
