// Building and checking program files.
#include "utilities/program_file.h"

#include <cstring>

#include "core/access/access.h"
#include "core/base/tokens.h"

namespace vexa {
namespace {

constexpr char kSignature[] = "**VEXA**";
// Eight characters and the 0 make 9 bytes, which is why the type mark sits at offset 9.
constexpr size_t kSignatureBytes = sizeof kSignature;  // with its 0 byte

uint16_t read_word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void write_word(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

// The sum wraps modulo 65536, matching the word stored in the file.
uint16_t program_checksum(const uint8_t* bytes, size_t n) {
  uint16_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum = static_cast<uint16_t>(sum + bytes[i]);
  return sum;
}

int build_program_file(const uint8_t* name8, const uint8_t* body, size_t n, uint8_t* out,
                       size_t out_size) {
  // The test of n comes first, so the addition after it cannot overflow and n fits the 16-bit
  // length field.
  if (n > static_cast<size_t>(kPrgMaxBody) || out_size < n + kPrgOverhead) return -1;
  std::memcpy(out, kSignature, kSignatureBytes);
  out[kPrgTypeOffset] = kPrgTypeMark;
  write_word(out + kPrgLengthOffset, static_cast<uint16_t>(n));
  std::memcpy(out + kPrgNameOffset, name8, kProgramNameSize);
  if (n > 0) std::memcpy(out + kPrgBodyOffset, body, n);
  size_t sum_at = kPrgBodyOffset + n;
  // Covers the name and body, which lie next to each other from offset 12 on; the signature, type
  // mark and length are not in the sum.
  write_word(out + sum_at, program_checksum(out + kPrgNameOffset, n + kProgramNameSize));
  return static_cast<int>(n + kPrgOverhead);
}

PrgCheck check_program_file(const uint8_t* file, size_t size, int* body_length) {
  // The minimum size guarantees that the fixed fields read below exist.
  if (size < static_cast<size_t>(kPrgMinSize) || size > static_cast<size_t>(kPrgMaxSize))
    return PrgCheck::kBadSize;
  if (std::memcmp(file, kSignature, kSignatureBytes) != 0) return PrgCheck::kBadSignature;
  if (file[kPrgTypeOffset] != kPrgTypeMark) return PrgCheck::kBadTypeMark;
  size_t n = read_word(file + kPrgLengthOffset);
  // Must come before the checksum test: the field can claim up to 65535 bytes, and n is used there
  // to find the stored sum and the end of the body.
  if (n + kPrgOverhead != size) return PrgCheck::kBadLengthField;
  if (read_word(file + kPrgBodyOffset + n) !=
      program_checksum(file + kPrgNameOffset, n + kProgramNameSize))
    return PrgCheck::kBadChecksum;
  *body_length = static_cast<int>(n);
  return PrgCheck::kAccepted;
}

// Relies on a body_length from check_program_file; name and body are scanned as one run.
bool program_file_has_only_tokens(const uint8_t* file, int body_length) {
  for (int i = 0; i < kProgramNameSize + body_length; ++i) {
    uint8_t b = file[kPrgNameOffset + i];
    if (b < tok::kFirst || b > tok::kLast) return false;
  }
  return true;
}

bool import_checked_program(const uint8_t* file, int body_length, int slot) {
  if (slot < 0 || slot >= kProgramSlots) return false;
  const int old_size = static_cast<int>(stored_program(slot).body.size());
  // The old body's space counts as free because it is replaced: with 100 free and 50 old tokens,
  // 150 fit. Testing before storing leaves the slot untouched on refusal.
  if (!program_fits(free_program_memory(), old_size, body_length)) return false;
  return store_program(slot, ProgramName(file + kPrgNameOffset, kProgramNameSize),
                       {file + kPrgBodyOffset, static_cast<size_t>(body_length)});
}

}  // namespace vexa
