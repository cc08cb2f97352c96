// Memory files through the load and memory images through the warm-start check.
//
// Every input is, as it stands, VEXA.MEM on a PC whose files are in memory: the load reads
// it, and it is valid exactly when it has 8192 bytes, the signature, its 0 byte and version
// 11, and an image that passes the check; rejected when only the image fails; invalid
// otherwise. A file that was read is in the memory file buffer byte for byte. The input's
// last byte (from 0xE0 up) may also make one file call (open, length, read or close) fail
// once as a disk error, answered with Retry (the load as without the error) or Esc (an
// open, length or read given up is an invalid file; a close given up changes nothing).
//
// Then an image: an input of 8192 bytes or more holds it after the header; a shorter one is
// a list of (offset, value) patches over a freshly reset image, so that the fuzzer reaches
// the checks behind the first ones. An image that passes the check is read and changed
// through the access operations that index with its tables.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/access/access.h"
#include "core/memory/areas.h"
#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "pc/pc.h"
#include "shell/console.h"
#include "shell/disk_error.h"
#include "shell/memory_file.h"

using namespace vexa;

namespace {

enum class Call { kOpen, kLength, kRead, kClose, kNone };

// A PC with one file, the memory file, in memory. One call may fail once as a disk error;
// the key asked for then is Retry or Esc.
class MemoryPc : public pc::Pc {
 public:
  const uint8_t* file = nullptr;
  size_t size = 0;
  size_t read_at = 0;
  bool open = false;
  Call failing = Call::kNone;
  bool retry = false;

  bool can_show_graphics() override { return true; }
  void set_video_mode(pc::VideoMode m) override { mode_ = m; }
  pc::VideoMode video_mode() override { return mode_; }
  uint8_t* graphics() override { return graphics_; }
  uint16_t* text_cells() override { return text_; }
  void set_text_cursor(int, int) override {}
  void screen_changed() override {}
  int read_key() override { return retry ? kRetryKey : kPcKeyEsc; }
  bool shift_held() override { return false; }
  bool mouse_installed() override { return false; }
  bool mouse_reset() override { return false; }
  void mouse_show() override {}
  void mouse_hide() override {}
  void mouse_state(int* x, int* y, int* b) override { *x = *y = *b = 0; }
  void mouse_set_position(int, int) override {}
  int mouse_presses(int, int* x, int* y) override {
    *x = *y = 0;
    return 0;
  }
  void mouse_set_x_limits(int, int) override {}
  void mouse_set_y_limits(int, int) override {}
  void mouse_set_pointer(int, int, const uint16_t*, const uint16_t*) override {}
  void mouse_set_event_handler(int, pc::MouseEventHandler) override {}
  void mouse_light_pen_off() override {}
  void mouse_set_mickey_ratio(int, int) override {}
  void mouse_set_double_speed(int) override {}
  void mouse_save_state() override {}
  void mouse_restore_state() override {}
  void set_tick_handler(pc::TickHandler) override {}
  void poll_ticks() override {}
  void wait_for_event() override {}

  int file_open_read(const char* name) override {
    if (fails(Call::kOpen)) return -1;
    if (!file || open || memory_file_name() != name) return -1;
    open = true;
    read_at = 0;
    return kHandle;
  }
  int file_create(const char*, bool) override { return -1; }
  long file_length(int handle) override {
    if (fails(Call::kLength)) return -1;
    return handle == kHandle && open ? static_cast<long>(size) : -1;
  }
  int file_read(int handle, void* buf, int count) override {
    if (fails(Call::kRead)) return -1;
    if (handle != kHandle || !open || count < 0) return -1;
    size_t n = std::min(static_cast<size_t>(count), size - read_at);
    std::memcpy(buf, file + read_at, n);
    read_at += n;
    return static_cast<int>(n);
  }
  int file_write(int, const void*, int) override { return -1; }
  int file_close(int handle) override {
    if (fails(Call::kClose)) return -1;
    if (handle != kHandle || !open) __builtin_trap();  // closed twice, or never opened
    open = false;
    return 0;
  }
  int file_rename(const char*, const char*) override { return -1; }
  int file_remove(const char*) override { return -1; }
  bool file_exists(const char* name) override { return file && memory_file_name() == name; }
  pc::NameKind name_kind(const char* name) override {
    return file_exists(name) ? pc::NameKind::kFile : pc::NameKind::kNone;
  }
  void console_write(const char*) override {}
  void beep() override {}
  pc::DateTime now() override { return {2026, 1, 1, 0, 0, 0}; }
  uint8_t printer_print(uint8_t) override { return 0; }
  uint8_t printer_status() override { return 0; }

 private:
  static constexpr int kHandle = 5;
  static constexpr int kRetryKey = 'R';
  static constexpr pc::CriticalError kReadFault{0, 11};  // a disk read error

  // The failing call fails this once, through the critical-error handler.
  bool fails(Call call) {
    if (call != failing) return false;
    failing = Call::kNone;
    report_critical_error(kReadFault);
    return true;
  }

  pc::VideoMode mode_ = pc::VideoMode::kText;
  uint8_t graphics_[pc::kScreenBytes] = {};
  uint16_t text_[pc::kTextCols * pc::kTextRows] = {};
};

constexpr char kSignature[] = "**VEXA**";

bool header_matches(const uint8_t* file) {
  return std::memcmp(file, kSignature, kSignatureLength) == 0 && file[kSignatureLength] == 0 &&
         file[kVersionOffset] == kFormatVersion;
}

// The fault chosen by the input's last byte: only with bits 5-7 all set (so that a file of
// a reset memory loads), bits 0-2 the call (4 and up none), bit 4 Retry.
constexpr uint8_t kFaultMark = 0xE0;
constexpr uint8_t kCallMask = 0x07;
constexpr uint8_t kRetryBit = 0x10;

void check_load(const uint8_t* data, size_t size) {
  static MemoryPc pc;
  pc::set_pc(&pc);
  install_critical_error_handler();
  pc.file = data;
  pc.size = size;
  const uint8_t choice = size > 0 ? data[size - 1] : 0;
  const int call = (choice & kFaultMark) == kFaultMark ? choice & kCallMask : static_cast<int>(Call::kNone);
  pc.failing = call <= static_cast<int>(Call::kClose) ? static_cast<Call>(call) : Call::kNone;
  pc.retry = choice & kRetryBit;
  const Call failing = pc.failing;
  std::memset(g_memory_file, 0, sizeof g_memory_file);
  const LoadResult result = load_memory_file();
  // The file is closed again, unless its close failed and was given up.
  if (pc.open && !(failing == Call::kClose && !pc.retry)) __builtin_trap();
  pc.open = false;
  LoadResult expected = LoadResult::kInvalid;
  if (size == static_cast<size_t>(kMemoryFileSize) && header_matches(data))
    expected = image_is_sound(data + kMemoryHeaderSize) ? LoadResult::kValid : LoadResult::kRejected;
  if (!pc.retry && failing != Call::kNone && failing != Call::kClose) expected = LoadResult::kInvalid;
  if (result != expected) __builtin_trap();
  if (size == static_cast<size_t>(kMemoryFileSize) && header_is_valid(data) != header_matches(data))
    __builtin_trap();
  if (result != LoadResult::kInvalid && std::memcmp(g_memory_file, data, size) != 0) __builtin_trap();
  pc::set_pc(nullptr);
}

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
  static uint8_t name[ram::kProgramNameSize];
  static uint8_t body[ram::kProgramAreaSize];
  check_load(data, size);
  build_image(data, size, image);
  if (!image_is_sound(image)) return 0;

  std::memcpy(g_ram, image, ram::kImageSize);
  int total = 0;
  for (int s = 0; s < ram::kProgramSlots; ++s) {
    total += program_size(s);
    // A sound image's programs all lie inside the program area.
    if (static_cast<int>(stored_program(s).body.size()) != program_size(s)) __builtin_trap();
  }
  for (int f = 0; f < ram::kFunctionCount; ++f) {
    total += function_size(f);
    if (static_cast<int>(stored_function(f).size()) != function_size(f)) __builtin_trap();
  }
  if (total < 0) __builtin_trap();  // ordered tables give no negative sizes
  (void)editing_context();
  // Replace one program by the largest body that fits, as a program import would.
  int slot = size > 0 ? data[0] % ram::kProgramSlots : 0;
  int old_size = program_size(slot);
  int free_memory = free_program_memory();
  if (free_memory < 0) __builtin_trap();  // the check guarantees that the tables fit
  const StoredProgram old = stored_program(slot);
  std::memcpy(name, old.name.data(), sizeof name);
  std::memcpy(body, old.body.data(), old.body.size());
  if (!store_program(slot, ProgramName(name, sizeof name),
                     {body, static_cast<size_t>(free_memory + old_size)}))
    __builtin_trap();
  if (free_program_memory() != 0) __builtin_trap();
  return 0;
}
