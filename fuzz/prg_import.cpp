// Program files through the import check, and texts through the text-to-program reader.
// Every input is used three ways:
//  - as a whole program file: the check must never read past it, and an accepted file is
//    imported as below;
//  - as a program (the first 8 bytes the name, the rest the body): its file must pass the
//    check, its import into a memory that already holds programs and statistics points must
//    either put exactly that program into the slot or, when it does not fit, change nothing,
//    a program of tokens only must leave a memory that the start-up check accepts, and its
//    text must read back as the same program;
//  - as a program text: a text that reads must write and read back as the same program;
//  - as pasted text: it reads as tokens just as the body of a program with an empty name
//    line does, up to the same place when it does not.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/access/access.h"
#include "core/memory/areas.h"
#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "utilities/program_file.h"
#include "utilities/program_plain_text.h"

using namespace vexa;

namespace {

constexpr uint8_t kBlank = tok::kSpace;
constexpr int kNameSize = ram::kProgramNameSize;

// A memory with programs below and above most slots and ten statistics points.
const uint8_t* base_image() {
  static uint8_t image[ram::kImageSize];
  static bool made = false;
  if (!made) {
    reset_memory();
    store_decimal_real(ram::kDimX, "10");
    static uint8_t file[kPrgMaxSize];
    const uint8_t name[kNameSize] = {0x59, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank};
    for (auto [slot, size] : {std::pair{5, 300}, std::pair{20, 700}, std::pair{36, 5}}) {
      std::vector<uint8_t> body(size, static_cast<uint8_t>(0x10 + slot % 10));
      int n = build_program_file(name, body.data(), body.size(), file, sizeof file);
      if (n < 0 || !import_checked_program(file, size, slot)) __builtin_trap();
    }
    std::memcpy(image, g_ram, sizeof image);
    made = true;
  }
  return image;
}

bool same_program(const TextProgram& p, const uint8_t* name, const uint8_t* body, size_t n) {
  return std::memcmp(p.name, name, kNameSize) == 0 && p.body.size() == n &&
         (n == 0 || std::memcmp(p.body.data(), body, n) == 0);
}

void check_text_round_trip(const uint8_t* name, const uint8_t* body, size_t n) {
  std::string text = program_to_text(name, body, n);
  TextProgram back;
  TextError error;
  if (!text_to_program(text, &back, &error) || !same_program(back, name, body, n))
    __builtin_trap();
}

// Imports a file that passed the check into `slot` and tests what changed.
void check_import(const uint8_t* file, int n, int slot) {
  std::memcpy(g_ram, base_image(), ram::kImageSize);
  int free_before = free_program_memory();
  int old_size = program_size(slot);
  bool fits = program_fits(free_before, old_size, n);
  if (import_checked_program(file, n, slot) != fits) __builtin_trap();
  if (!fits) {
    if (std::memcmp(g_ram, base_image(), ram::kImageSize) != 0) __builtin_trap();
    return;
  }
  int start = ram_word(ram::program_offset_word(slot));
  if (program_size(slot) != n || free_program_memory() != free_before + old_size - n ||
      std::memcmp(g_ram + start, file + kPrgBodyOffset, n) != 0 ||
      std::memcmp(g_ram + ram::program_name(slot), file + kPrgNameOffset, kNameSize) != 0)
    __builtin_trap();
  // The other programs are where the offset table says, with their bytes.
  for (int s = 0; s < ram::kProgramSlots; ++s) {
    if (s == slot) continue;
    const uint8_t* base = base_image();
    int old_start = base[ram::program_offset_word(s)] | base[ram::program_offset_word(s) + 1] << 8;
    int size = program_size(s);
    if (std::memcmp(g_ram + ram_word(ram::program_offset_word(s)), base + old_start, size) != 0)
      __builtin_trap();
  }
  // A file the utility screen imports (tokens only) leaves a memory the next start loads.
  if (program_file_has_only_tokens(file, n) && !image_is_sound(g_ram)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input as a program file.
  std::vector<uint8_t> copy(data, data + size);  // exactly sized: a read past it is caught
  int n = -1;
  if (check_program_file(copy.data(), copy.size(), &n) == PrgCheck::kAccepted) {
    if (n < 0 || static_cast<size_t>(n) + kPrgOverhead != size) __builtin_trap();
    check_import(copy.data(), n, copy[kPrgNameOffset] % ram::kProgramSlots);
    check_text_round_trip(copy.data() + kPrgNameOffset, copy.data() + kPrgBodyOffset, n);
  }

  // The input as a program.
  uint8_t name[kNameSize];
  std::memset(name, kBlank, sizeof name);
  if (size > 0) std::memcpy(name, data, size < sizeof name ? size : sizeof name);
  size_t body_size = size > sizeof name ? size - sizeof name : 0;
  if (body_size > static_cast<size_t>(kPrgMaxBody)) body_size = kPrgMaxBody;
  const uint8_t* body = data + (size > sizeof name ? sizeof name : size);
  static uint8_t file[kPrgMaxSize];
  int file_size = build_program_file(name, body, body_size, file, sizeof file);
  int checked = -1;
  if (file_size < 0 || check_program_file(file, file_size, &checked) != PrgCheck::kAccepted ||
      checked != static_cast<int>(body_size))
    __builtin_trap();
  check_import(file, checked, name[0] % ram::kProgramSlots);
  check_text_round_trip(name, body, body_size);

  // The input as a text.
  TextProgram p;
  TextError error;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text_to_program(text, &p, &error)) {
    if (p.body.size() > static_cast<size_t>(kPrgMaxBody)) __builtin_trap();
    check_text_round_trip(p.name, p.body.data(), p.body.size());
  } else if (error.line < 1 || error.column < 1 || error.message.empty()) {
    __builtin_trap();
  }

  // The input as pasted text.
  if (text.empty() || text.back() != '\n') {
    std::vector<uint8_t> tokens;
    TextError paste_error;
    const bool read = text_to_tokens(text, &tokens, kPrgMaxBody, &paste_error);
    if (tokens.size() > static_cast<size_t>(kPrgMaxBody)) __builtin_trap();
    TextProgram as_body;
    TextError body_error;
    const bool body_read = text_to_program("\n" + std::string(text), &as_body, &body_error);
    if (read != body_read) __builtin_trap();
    if (read && as_body.body != tokens) __builtin_trap();
    if (!read && (paste_error.line + 1 != body_error.line || paste_error.column != body_error.column))
      __builtin_trap();
  }
  return 0;
}
