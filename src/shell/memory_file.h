// The constant-memory file VEXA.MEM: an 8192-byte file, a 464-byte header ("**VEXA**", a 0
// byte, version 11, reserved bytes kept as read) and the RAM image.
#pragma once
#include <cstdint>
#include <string>

#include "core/base/sizes.h"

namespace vexa {

inline constexpr const char* kMemoryFileName = "VEXA.MEM";
// The new contents while they are written: a file of its own beside VEXA.MEM with this
// extension (VEXA-Xc81Qa.$$$); the memory file is replaced only by a complete file.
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
// backups beside it, which take its name with the extensions .BK1 to .BK9 (its whole name
// when its own extension is .$$$ or one of those). The start-up and shutdown messages name
// VEXA.MEM whichever file is in use.
void set_memory_file(const std::string& path);
const std::string& memory_file_name();
std::string memory_backup_name(int k);  // k = 1 .. kMemoryBackups

enum class MemoryClaim {
  kOwn,       // this run has the file (its lock held, or no lock to be had there)
  kInUse,     // another running copy holds it: said on the console
  kNotAFile,  // a device, a FIFO or a folder: never opened, never replaced
};

// Takes the memory file `path` for this run, before it is loaded: a link is followed to the
// file it names (which the save then replaces, with the backups beside it), and the lock that
// keeps one running copy on it is taken, to be held until release_memory_file.
MemoryClaim claim_memory_file(const std::string& path);
void release_memory_file();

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
// Writes the buffer to VEXA.MEM with the shutdown messages and prompts; true when it was
// written. With `keep_found` (the file found at start-up was not loaded) a VEXA.MEM on disk is
// kept as VEXA.BK1 first, the older backups moving up one number and the oldest dropped. The
// new file has the old one's permissions; where the folder takes no new file, a VEXA.MEM that
// was loaded and may be written gets the new image over its bytes.
bool save_memory_file(bool keep_found);

// Keeps VEXA.MEM as VEXA.BK1, the older backups moving up one number and the oldest dropped;
// false when a move fails (VEXA.MEM then stays where it is).
bool keep_memory_file_as_backup();

// The header test of the load: version byte 11, then "**VEXA**" and its 0 byte.
bool header_is_valid(const uint8_t* file);

}  // namespace vexa
