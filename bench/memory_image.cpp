// The start-up check of a loaded image, the program import's insert and the headless
// screen snapshot.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/access/access.h"
#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "hosts/posix/png_file.h"

using namespace vexa;

namespace {

// A reset image with programs in every slot, the shape of a well-used memory.
void fill_programs() {
  reset_memory();
  int off = ram::kProgramArea;
  for (int s = 0; s <= ram::kProgramSlots; ++s) {
    set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(off));
    if (s < ram::kProgramSlots) off += 60;
  }
  std::memset(ram_ptr(ram::kProgramArea), 0xEC, off - ram::kProgramArea);
}

void BM_WarmStartCheck(benchmark::State& state) {
  fill_programs();
  for (auto _ : state) benchmark::DoNotOptimize(image_is_sound(g_ram));
}
BENCHMARK(BM_WarmStartCheck);

void BM_InsertProgram(benchmark::State& state) {
  fill_programs();
  const std::vector<uint8_t> name(kProgramNameSize, 0x70), body(kProgramAreaSize, 0x70);
  size_t size = 60;
  for (auto _ : state) {
    // Alternate between a longer and the original body in slot 0, so every pass moves the tail.
    size_t next = size == 60 ? 80 : 60;
    store_program(0, ProgramName(name.data(), kProgramNameSize), {body.data(), next});
    size = next;
  }
}
BENCHMARK(BM_InsertProgram);

void BM_ScreenPng(benchmark::State& state) {
  posix::Picture picture{640, 200, 1, std::vector<uint8_t>(640 * 200)};
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = (i * 7 % 5) ? 255 : 0;
  for (auto _ : state) benchmark::DoNotOptimize(posix::encode_png(picture));
}
BENCHMARK(BM_ScreenPng);

}  // namespace
