// Reading the token text between the parse pointers (the readers that are not inline).
#include "core/eval/evaluator.h"
#include "core/memory/ram.h"

namespace vexa {

void prev_token() {
  int p = ram_word(ram::kParsePtr);
  if (p > ram_word(ram::kParseStart)) set_ram_word(ram::kParsePtr, static_cast<uint16_t>(p - 1));
}

}  // namespace vexa
