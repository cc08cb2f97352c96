#include "core/matstat/matrix_aside.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/value.h"
#include "core/memory/areas.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"

namespace vexa::matstat {
namespace {

constexpr int kBlockSize = ram::kResultAreaSize;
constexpr int kMaxPoints = ram::kProgramAreaSize / ram::kStatPointSize;

// The free block of program memory: from the end of the programs up to the lowest data point.
int free_start() { return ram_word(ram::kProgramEndWord); }
int free_end() {
  int n = variable_as_integer(tok::kDimX);
  if (n > kMaxPoints) n = kMaxPoints;
  return ram::kProgramAreaEnd - ram::kStatPointSize * n;
}

// Whether a pending value refers to the block at `first`.
bool block_in_use(int first) {
  for (int j = 0; j < eval::value_count(); ++j) {
    int slot = eval::value_slot_at(j);
    if (is_matrix_value(slot) && eval::ref_address(slot) == first) return true;
  }
  return false;
}

}  // namespace

void keep_matrix_aside(int off) {
  if (!is_matrix_value(off) || eval::ref_address(off) != ram::kResultArea) return;
  int start = free_start();
  for (int first = free_end() - kBlockSize; first >= start; first -= kBlockSize) {
    if (block_in_use(first)) continue;
    std::memmove(ram_ptr(first), ram_ptr(ram::kResultArea), kBlockSize);
    set_ram_word(off + eval::kRefAddress, static_cast<uint16_t>(first));
    return;
  }
  raise_error(err::kMemoryFull);
}

void keep_waiting_matrices_aside() {
  for (int j = 0; j < eval::value_count(); ++j) keep_matrix_aside(eval::value_slot_at(j));
}

}  // namespace vexa::matstat
