// The program file (VEXA_x.PRG): one program's name and body behind a signature, with a
// length field and a checksum. All functions work on byte buffers the caller owns and never
// read or write past the sizes they are given.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/base/sizes.h"

namespace vexa {

inline constexpr int kPrgTypeOffset = 9;
inline constexpr uint8_t kPrgTypeMark = 0x6E;  // 'n'
inline constexpr int kPrgLengthOffset = 10;    // body length, little-endian word
inline constexpr int kPrgNameOffset = 12;      // the 8 name tokens
inline constexpr int kPrgBodyOffset = 20;
inline constexpr int kPrgOverhead = 22;  // header, name and checksum
inline constexpr int kPrgMaxBody = kProgramAreaSize;
inline constexpr int kPrgMinSize = kPrgOverhead;
inline constexpr int kPrgMaxSize = kPrgOverhead + kPrgMaxBody;  // 2422

// The 16-bit sum of `n` bytes.
uint16_t program_checksum(const uint8_t* bytes, size_t n);

// Builds the file for a program of `n` body tokens into `out` (room for `out_size` bytes).
// The result is the file's size, n + 22, or -1 when n is above 2400 or the file does not fit.
int build_program_file(const uint8_t* name8, const uint8_t* body, size_t n, uint8_t* out,
                       size_t out_size);

enum class PrgCheck {
  kAccepted,
  kBadSize,        // below 22 or above 2422 bytes: not a program file at all
  kBadSignature,   // bytes 0-8 are not "**VEXA**" and its 0 byte
  kBadTypeMark,    // byte 9 is not 0x6E
  kBadLengthField, // the length field and the file size disagree
  kBadChecksum,
};

// The import's tests, in order, over a whole file of `size` bytes. An accepted file's body
// length is stored in *body_length; its name is at 12 and its body at 20.
PrgCheck check_program_file(const uint8_t* file, size_t size, int* body_length);

// Whether the size rejection came before the file was read ("not a valid program file
// format"); every other rejection means the data is corrupted.
inline bool rejected_before_reading(PrgCheck c) { return c == PrgCheck::kBadSize; }

// Whether the name and the n body bytes of an accepted file are all tokens (7-236). Memory
// holding other bytes in a program would be refused by the next start's memory check, so the
// import takes only files that pass.
bool program_file_has_only_tokens(const uint8_t* file, int body_length);

// Whether a body of new_size tokens fits into a slot that now holds old_size tokens.
inline bool program_fits(int free_memory, int old_size, int new_size) {
  return free_memory + old_size >= new_size;
}

// Puts an accepted file's program into `slot` of the calculator's memory in place of the old
// one. False, and nothing changed, when it does not fit.
bool import_checked_program(const uint8_t* file, int body_length, int slot);

}  // namespace vexa
