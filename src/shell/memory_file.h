// The constant-memory file VEXA.MEM: an 8192-byte file, a 464-byte header ("**VEXA**", a 0
// byte, version 11, reserved bytes kept as read) and the RAM image.
#pragma once
#include <cstdint>
#include <string>

#include "core/base/sizes.h"

namespace vexa {

inline constexpr const char* kMemoryFileName = "VEXA.MEM";
// The new contents while they are written (VEXA.$$$ beside VEXA.MEM); the memory file is
// replaced only by a complete file.
inline constexpr const char* kMemoryTempExtension = ".$$$";
// Files found at start-up but not loaded: VEXA.BK1 the newest, up to VEXA.BK9.
inline constexpr const char* kMemoryBackupExtension = ".BK";
inline constexpr int kMemoryBackups = 9;
inline constexpr int kMemoryFileSize = 8192;
inline constexpr int kMemoryHeaderSize = 464;
inline constexpr int kSignatureLength = 8;
inline constexpr int kVersionOffset = 9;
inline constexpr uint8_t kFormatVersion = 11;
static_assert(kMemoryHeaderSize + kImageSize == kMemoryFileSize);

// The memory file in use (kMemoryFileName unless the command line names another) and the
// files beside it: the temporary file and the backups take its name with the extensions
// .$$$ and .BK1 to .BK9 (its whole name when its own extension is one of those). The start-up
// and shutdown messages name VEXA.MEM whichever file is in use.
void set_memory_file(const std::string& path);
const std::string& memory_file_name();
const std::string& memory_temp_name();
std::string memory_backup_name(int k);  // k = 1 .. kMemoryBackups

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
// Writes the buffer to VEXA.MEM with the shutdown messages and prompts. With `keep_found`
// (the file found at start-up was not loaded) a VEXA.MEM on disk is kept as VEXA.BK1 first,
// the older backups moving up one number and the oldest dropped.
void save_memory_file(bool keep_found);

// The header test of the load: version byte 11, then "**VEXA**" and its 0 byte.
bool header_is_valid(const uint8_t* file);

}  // namespace vexa
