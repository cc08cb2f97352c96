// Memory file images through the warm-start check; an image that passes is then read and
// changed through the access operations that index with its tables. An input of 8192 bytes
// or more is the file itself; a shorter one is a list of (offset, value) patches over a
// freshly reset image, so that the fuzzer reaches the checks behind the first ones.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/access/access.h"
#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "shell/memory_file.h"

using namespace vexa;

namespace {

constexpr size_t kPatchSize = 3;  // offset high, offset low, value

void build_image(const uint8_t* data, size_t size, uint8_t* image) {
  if (size >= static_cast<size_t>(kMemoryFileSize)) {
    std::memcpy(image, data + kMemoryHeaderSize, ram::kImageSize);
    return;
  }
  static uint8_t fresh[ram::kImageSize];
  static bool made = false;
  if (!made) {
    reset_memory();
    std::memcpy(fresh, g_ram, sizeof fresh);
    made = true;
  }
  std::memcpy(image, fresh, sizeof fresh);
  for (size_t i = 0; i + kPatchSize <= size; i += kPatchSize)
    image[(data[i] << 8 | data[i + 1]) % ram::kImageSize] = data[i + 2];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static uint8_t image[ram::kImageSize];
  static uint8_t area_copy[kAreaCopySize];
  static uint8_t transfer[kTransferBodyPos + kAreaCopySize];
  build_image(data, size, image);
  if (!image_is_sound(image)) return 0;

  std::memcpy(g_ram, image, ram::kImageSize);
  copy_program_area(area_copy);
  copy_function_area(area_copy);
  int total = 0;
  for (int s = 0; s < ram::kProgramSlots; ++s) total += program_size(s);
  for (int f = 0; f < ram::kFunctionCount; ++f) total += function_size(f);
  if (total < 0) __builtin_trap();  // ordered tables give no negative sizes
  (void)editing_context();
  // Replace one program by the largest body that fits, as a program import would.
  int slot = size > 0 ? data[0] % ram::kProgramSlots : 0;
  int old_size = program_size(slot);
  int free_memory = free_program_memory();
  if (free_memory < 0) __builtin_trap();  // the check guarantees that the tables fit
  if (!insert_program(program_tail_size(slot), free_memory, old_size, free_memory + old_size, slot,
                      transfer))
    __builtin_trap();
  if (free_program_memory() != 0) __builtin_trap();
  return 0;
}
