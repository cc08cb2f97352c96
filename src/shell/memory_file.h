// The constant-memory file VEXA.MEM: an 8192-byte file, a 464-byte header ("**VEXA**", a 0
// byte, version 11, reserved bytes kept as read) and the RAM image.
#pragma once
#include <cstdint>

#include "core/memory/ram_map.h"

namespace vexa {

inline constexpr const char* kMemoryFileName = "VEXA.MEM";
// The previous file's contents while the new one is written, and the keeper of a rejected one.
inline constexpr const char* kMemoryTempName = "VEXA.$$$";
inline constexpr const char* kMemoryBackupName = "VEXA.BAK";
inline constexpr int kMemoryFileSize = 8192;
inline constexpr int kMemoryHeaderSize = 464;
inline constexpr int kSignatureLength = 8;
inline constexpr int kVersionOffset = 9;
inline constexpr uint8_t kFormatVersion = 11;
static_assert(kMemoryHeaderSize + ram::kImageSize == kMemoryFileSize);

// The memory file buffer, zero at program start.
extern uint8_t g_memory_file[kMemoryFileSize];

enum class LoadResult {
  kValid,      // the file is valid and its image may be warm-started
  kInvalid,    // missing, wrong size, bad header, or the load was cancelled
  kRejected,   // a valid header whose RAM image failed the warm-start check
};

// Loads VEXA.MEM into the buffer with the start-up messages and prompts.
LoadResult load_memory_file();
// Signature, terminator and version over bytes 0-9; the reserved bytes stay.
void write_new_header();
void copy_image_to_core();
void copy_core_to_image();
// Writes the buffer to VEXA.MEM with the shutdown messages and prompts. With
// `keep_rejected` the file found at start-up is kept as VEXA.BAK first.
void save_memory_file(bool keep_rejected);

// The header test of the load: version byte 11, then "**VEXA**" and its 0 byte.
bool header_is_valid(const uint8_t* file);

}  // namespace vexa
