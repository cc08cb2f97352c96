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

// The memory file in use and its backups' names without their number.
struct MemoryFiles {
  std::string file, backup_stem;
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
  return {path, stem + kMemoryBackupExtension};
}

MemoryFiles g_files = files_for(kMemoryFileName);

constexpr const char* kNotUpdated = "CONSTANT MEMORY file was not updated.";
constexpr const char* kCannotCreate = "Can't create CONSTANT MEMORY File...";
constexpr const char* kNotAFile =
    "  VEXA.MEM is not a regular file: it is neither read nor replaced.";
constexpr const char* kInUse = "  VEXA.MEM is in use by another running copy of VEXA.";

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
enum class WriteOutcome { kComplete, kFailed, kRetry, kNoNewFile };

// Writes the whole buffer and closes the file: into a new file beside the memory file (its
// name in *temp, the file removed again unless complete), or with `in_place` over the memory
// file itself. kNoNewFile: no new file could be made there, and nothing was said yet.
WriteOutcome write_memory_file_once(bool in_place, std::string* temp) {
  pc::Pc& pc = pc::the_pc();
  const char* file = g_files.file.c_str();
  bool cancelled = false;
  int handle = console_guarded(
      [&] { return in_place ? pc.file_open_write(file) : pc.file_create_beside(file, temp); },
      &cancelled);
  if (cancelled) {
    console_line(kNotUpdated);
    return WriteOutcome::kFailed;
  }
  if (handle < 0) {
    if (!in_place) return WriteOutcome::kNoNewFile;
    console_line(kCannotCreate);
    return WriteOutcome::kFailed;
  }
  const auto give_up = [&](WriteOutcome outcome) {
    if (!in_place) pc.file_remove(temp->c_str());
    return outcome;
  };
  int written = console_guarded(
      [&] { return pc.file_write(handle, g_memory_file, kMemoryFileSize); }, &cancelled);
  if (cancelled) {
    console_line(kNotUpdated);
    pc.file_close(handle);
    return give_up(WriteOutcome::kFailed);
  }
  bool complete = true;
  if (written != kMemoryFileSize) {
    console_line("Disk is full error.");
    complete = false;
  }
  // A new file is the user's alone until it takes the memory file's permissions.
  if (!in_place) pc.file_take_mode(handle, file);
  // The close is where the data are forced to the disk. Once it has failed the handle is gone
  // and the written bytes may not be on the disk, so repeating the close proves nothing: a
  // retry writes the file again from the start.
  g_disk.critical_error_flag = 0;
  const int closed = pc.file_close(handle);
  if (g_disk.critical_error_flag) {
    if (console_disk_question() == 0) return give_up(WriteOutcome::kRetry);
    console_line(kNotUpdated);
    return give_up(WriteOutcome::kFailed);
  }
  if (closed != 0) {
    console_line(kNotUpdated);
    return give_up(WriteOutcome::kFailed);
  }
  return complete ? WriteOutcome::kComplete : give_up(WriteOutcome::kFailed);
}

// Writes the memory file, again from the start after each failed close the user retries.
WriteOutcome write_memory_file(bool in_place, std::string* temp) {
  for (;;) {
    const WriteOutcome outcome = write_memory_file_once(in_place, temp);
    if (outcome != WriteOutcome::kRetry) return outcome;
  }
}

// VEXA.MEM becomes VEXA.BK1 after each older backup has moved up one number (the one in
// VEXA.BK9 is dropped). The first rename that fails stops the moves, so that no backup is ever
// replaced by its younger neighbour; false then, with VEXA.MEM still in place. VEXA.BK1 is a
// second name of VEXA.MEM where the file system allows it, so that VEXA.MEM stays until the
// new file replaces it in one step and a crash in between leaves it there; elsewhere VEXA.MEM
// is renamed. A VEXA.MEM that already is VEXA.BK1 (an exit cut short after the second name
// was made) is kept already: the backups stay where they are.
bool keep_as_backup() {
  pc::Pc& pc = pc::the_pc();
  const std::string backup = memory_backup_name(1);
  if (pc.file_same(g_files.file.c_str(), backup.c_str())) return true;
  for (int k = kMemoryBackups - 1; k >= 1; --k) {
    const std::string from = memory_backup_name(k), to = memory_backup_name(k + 1);
    if (pc.file_exists(from.c_str()) && pc.file_rename(from.c_str(), to.c_str()) != 0) return false;
  }
  return pc.file_link(g_files.file.c_str(), backup.c_str()) == 0 ||
         pc.file_rename(g_files.file.c_str(), backup.c_str()) == 0;
}

}  // namespace

bool keep_memory_file_as_backup() { return keep_as_backup(); }

void set_memory_file(const std::string& path) { g_files = files_for(path); }

const std::string& memory_file_name() { return g_files.file; }
std::string memory_backup_name(int k) { return g_files.backup_stem + std::to_string(k); }

MemoryClaim claim_memory_file(const std::string& path) {
  pc::Pc& pc = pc::the_pc();
  set_memory_file(pc.file_target(path.c_str()));
  // A device, a FIFO or a folder is never opened (a FIFO would wait for ever), so not locked.
  if (pc.name_kind(g_files.file.c_str()) == pc::NameKind::kOther) return MemoryClaim::kNotAFile;
  if (pc.file_lock(g_files.file.c_str()) != pc::FileLock::kInUse) return MemoryClaim::kOwn;
  console_line(kInUse);
  return MemoryClaim::kInUse;
}

void release_memory_file() { pc::the_pc().file_unlock(); }

bool header_is_valid(const uint8_t* file) {
  return file[kVersionOffset] == kFormatVersion &&
         std::memcmp(file, kSignature, sizeof kSignature) == 0;
}

LoadResult load_memory_file() {
  pc::Pc& pc = pc::the_pc();
  console_line("");
  console_line("  Loading VEXA.MEM Constant Memory file...");
  int handle = -1;
  LoadResult result = LoadResult::kInvalid;
  if (pc.name_kind(g_files.file.c_str()) == pc::NameKind::kOther)
    console_line(kNotAFile);
  else
    result = read_memory_file(&handle);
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

bool save_memory_file(bool keep_found) {
  pc::Pc& pc = pc::the_pc();
  console_line("  Updating VEXA.MEM Constant Memory file...");
  copy_core_to_image();
  const char* file = g_files.file.c_str();
  // Only a regular file that the user may write is ever replaced: never a device, a FIFO or a
  // folder, nor a file the user may only read.
  const pc::NameKind kind = pc.name_kind(file);
  if (kind == pc::NameKind::kOther || kind == pc::NameKind::kReadOnlyFile) {
    console_line(kCannotCreate);
    return false;
  }
  // The new contents go to a new file that replaces VEXA.MEM only once complete, so a failed
  // or interrupted save leaves the previous file as it was.
  std::string temp;
  const WriteOutcome outcome = write_memory_file(false, &temp);
  if (outcome == WriteOutcome::kNoNewFile) {
    // The folder takes no new file. A VEXA.MEM that was loaded and may be written gets the
    // whole new image over its bytes in one write; one that was not loaded cannot be kept
    // as a backup there, so it stays.
    if (kind != pc::NameKind::kFile) {
      console_line(kCannotCreate);
      return false;
    }
    if (keep_found) {
      console_line(kNotUpdated);
      return false;
    }
    return write_memory_file(true, nullptr) == WriteOutcome::kComplete;
  }
  if (outcome != WriteOutcome::kComplete) return false;
  // A file that was not loaded is never overwritten before it is safe as a backup.
  if (keep_found && pc.file_exists(file) && !keep_as_backup()) {
    console_line(kNotUpdated);
    pc.file_remove(temp.c_str());
    return false;
  }
  // The complete new file cannot take the place of VEXA.MEM (a folder of that name, say):
  // to the user that is a file that cannot be created.
  if (pc.file_rename(temp.c_str(), file) != 0) {
    console_line(kCannotCreate);
    pc.file_remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace vexa
