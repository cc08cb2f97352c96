#include "shell/memory_file.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/access/image.h"
#include "pc/pc.h"
#include "shell/console.h"
#include "shell/disk_error.h"

namespace vexa {

uint8_t g_memory_file[kMemoryFileSize];

namespace {

constexpr char kSignature[] = "**VEXA**";  // with its terminating 0 byte
static_assert(sizeof kSignature == kSignatureLength + 1);

constexpr size_t kBackupExtensionLength = 4;  // ".BKk"

// The memory file in use, its temporary file, and its backups' names without their number.
struct MemoryFiles {
  std::string file, temp, backup_stem;
};

// Whether a file name's extension is one the files beside a memory file take.
bool has_companion_extension(const std::string& extension) {
  std::string e;
  for (char c : extension) e += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (e == kMemoryTempExtension) return true;
  const std::string backup = kMemoryBackupExtension;
  return e.size() == kBackupExtensionLength && e.compare(0, backup.size(), backup) == 0 &&
         e.back() >= '1' && e.back() <= '0' + kMemoryBackups;
}

MemoryFiles files_for(const std::string& path) {
  std::filesystem::path p(path);
  const std::string stem =
      has_companion_extension(p.extension().string()) ? path : p.replace_extension().string();
  return {path, stem + kMemoryTempExtension, stem + kMemoryBackupExtension};
}

MemoryFiles g_files = files_for(kMemoryFileName);

constexpr const char* kNotUpdated = "CONSTANT MEMORY file was not updated.";
constexpr const char* kCannotCreate = "Can't create CONSTANT MEMORY File...";

template <typename Call>
auto console_guarded(Call call, bool* cancelled) {
  return guarded_file_call(call, console_disk_question, cancelled);
}

// Opens VEXA.MEM, checks its length, reads it into the buffer and checks the header and the
// image: the result when the file could be read, and the handle to close.
LoadResult read_memory_file(int* handle) {
  pc::Pc& pc = pc::the_pc();
  bool cancelled = false;
  *handle = console_guarded([&] { return pc.file_open_read(g_files.file.c_str()); }, &cancelled);
  if (cancelled || *handle < 0) return LoadResult::kInvalid;

  long length = console_guarded([&] { return pc.file_length(*handle); }, &cancelled);
  if (cancelled || length != kMemoryFileSize) return LoadResult::kInvalid;

  int got = console_guarded([&] { return pc.file_read(*handle, g_memory_file, kMemoryFileSize); },
                            &cancelled);
  if (cancelled || got != kMemoryFileSize || !header_is_valid(g_memory_file))
    return LoadResult::kInvalid;
  if (!image_can_warm_start(ImageBytes(g_memory_file + kMemoryHeaderSize, kImageSize)))
    return LoadResult::kRejected;
  return LoadResult::kValid;
}

// What became of one attempt to write the memory file.
enum class WriteOutcome { kComplete, kFailed, kRetry };

// Creates `name`, writes the whole buffer and closes it.
WriteOutcome write_memory_file_once(const char* name) {
  pc::Pc& pc = pc::the_pc();
  bool cancelled = false;
  int handle = console_guarded([&] { return pc.file_create(name, false); }, &cancelled);
  if (cancelled) {
    console_line(kNotUpdated);
    return WriteOutcome::kFailed;
  }
  if (handle < 0) {
    console_line(kCannotCreate);
    return WriteOutcome::kFailed;
  }
  int written = console_guarded(
      [&] { return pc.file_write(handle, g_memory_file, kMemoryFileSize); }, &cancelled);
  if (cancelled) {
    console_line(kNotUpdated);
    pc.file_close(handle);
    return WriteOutcome::kFailed;
  }
  bool complete = true;
  if (written != kMemoryFileSize) {
    console_line("Disk is full error.");
    complete = false;
  }
  // The close is where the data are forced to the disk. Once it has failed the handle is gone
  // and the written bytes may not be on the disk, so repeating the close proves nothing: a
  // retry writes the file again from the start.
  g_disk.critical_error_flag = 0;
  const int closed = pc.file_close(handle);
  if (g_disk.critical_error_flag) {
    if (console_disk_question() == 0) return WriteOutcome::kRetry;
    console_line(kNotUpdated);
    return WriteOutcome::kFailed;
  }
  if (closed != 0) {
    console_line(kNotUpdated);
    return WriteOutcome::kFailed;
  }
  return complete ? WriteOutcome::kComplete : WriteOutcome::kFailed;
}

// Writes the memory file, again from the start after each failed close the user retries;
// true when the whole buffer reached the disk.
bool write_memory_file(const char* name) {
  for (;;) {
    const WriteOutcome outcome = write_memory_file_once(name);
    if (outcome != WriteOutcome::kRetry) return outcome == WriteOutcome::kComplete;
  }
}

// VEXA.MEM becomes VEXA.BK1 after each older backup has moved up one number (the one in
// VEXA.BK9 is dropped). The first rename that fails stops the moves, so that no backup is ever
// replaced by its younger neighbour; false then, with VEXA.MEM still in place. VEXA.BK1 is a
// second name of VEXA.MEM where the file system allows it, so that VEXA.MEM stays until the
// new file replaces it in one step and a crash in between leaves it there; elsewhere VEXA.MEM
// is renamed.
bool keep_as_backup() {
  pc::Pc& pc = pc::the_pc();
  for (int k = kMemoryBackups - 1; k >= 1; --k) {
    const std::string from = memory_backup_name(k), to = memory_backup_name(k + 1);
    if (pc.file_exists(from.c_str()) && pc.file_rename(from.c_str(), to.c_str()) != 0) return false;
  }
  const std::string backup = memory_backup_name(1);
  return pc.file_link(g_files.file.c_str(), backup.c_str()) == 0 ||
         pc.file_rename(g_files.file.c_str(), backup.c_str()) == 0;
}

}  // namespace

void set_memory_file(const std::string& path) { g_files = files_for(path); }

const std::string& memory_file_name() { return g_files.file; }
const std::string& memory_temp_name() { return g_files.temp; }
std::string memory_backup_name(int k) { return g_files.backup_stem + std::to_string(k); }

bool header_is_valid(const uint8_t* file) {
  return file[kVersionOffset] == kFormatVersion &&
         std::memcmp(file, kSignature, sizeof kSignature) == 0;
}

LoadResult load_memory_file() {
  pc::Pc& pc = pc::the_pc();
  console_line("");
  console_line("  Loading VEXA.MEM Constant Memory file...");
  int handle = -1;
  LoadResult result = read_memory_file(&handle);
  if (handle >= 0) {
    bool cancelled = false;
    console_guarded([&] { return pc.file_close(handle); }, &cancelled);
  }
  if (result != LoadResult::kValid) {
    console_line("");
    console_line("  Constant Memory file not found or is invalid.");
    console_line("  Press any key to create a new VEXA.MEM file and enter the emulation...");
    wait_any_key();
  }
  return result;
}

void write_new_header() {
  std::memcpy(g_memory_file, kSignature, sizeof kSignature);
  g_memory_file[kVersionOffset] = kFormatVersion;
}

void copy_image_to_core() { load_image(ImageBytes(g_memory_file + kMemoryHeaderSize, kImageSize)); }

void copy_core_to_image() {
  const ImageBytes bytes = image();
  std::memcpy(g_memory_file + kMemoryHeaderSize, bytes.data(), kImageSize);
}

void save_memory_file(bool keep_found) {
  pc::Pc& pc = pc::the_pc();
  console_line("  Updating VEXA.MEM Constant Memory file...");
  copy_core_to_image();
  // The new contents go to a temporary file that replaces VEXA.MEM only once complete, so a
  // failed or interrupted save leaves the previous file as it was.
  const char* temp = g_files.temp.c_str();
  const char* file = g_files.file.c_str();
  if (!write_memory_file(temp)) {
    pc.file_remove(temp);
    return;
  }
  // A file that was not loaded is never overwritten before it is safe as a backup.
  if (keep_found && pc.file_exists(file) && !keep_as_backup()) {
    console_line(kNotUpdated);
    pc.file_remove(temp);
    return;
  }
  // The complete new file cannot take the place of VEXA.MEM (a folder of that name, say):
  // to the user that is a file that cannot be created.
  if (pc.file_rename(temp, file) != 0) {
    console_line(kCannotCreate);
    pc.file_remove(temp);
  }
}

}  // namespace vexa
