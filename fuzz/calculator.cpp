// The whole program under random keys: start-up, the calculator core, the views, the utility
// screen and shutdown, run in process on a headless PC with virtual time and an in-memory disk.
//
// Input:
//   byte 0        flags: 0x01 a memory image follows, 0x02 no mouse, 0x04 the /R switch,
//                 0x08 the /S switch, 0x10 the printer is off line, 0x20 the printer has
//                 paper for any print (else it runs out after kPaperBytes bytes, so that a
//                 screen print of some 200 KB does not take the time of a thousand inputs)
//   if 0x01:      a count n, then n patches (offset high, offset low, value) over a freshly
//                 reset RAM image; the image becomes VEXA.MEM with a valid header, and the
//                 program warm-starts from it only if it passes the warm-start check (a refused
//                 image starts cold and is kept as VEXA.BK1, as the program does)
//   the rest      one byte per key, the byte modulo the size of kKeys choosing a key-script
//                 fragment; at most kMaxKeys of them. Without an image the first key answers
//                 the new-file prompt.
// A computation that runs for kComputeBudget core steps without waiting for a key is broken
// by ON. The run ends at EXIT, at OFF or when the keys run out (the normal shutdown then).
//
// After every input: the run ended with status 0; the RAM image saved at shutdown passes the
// warm-start check, and loading VEXA.MEM back through the memory file code gives the same
// bytes; a file that was refused survives as VEXA.BK1; and a second run from the saved file
// (no keys) starts warm and saves a sound image again.
//
// With VEXA_FUZZ_KEEP naming a folder, each input also leaves there what a replay in the real
// program needs: start.mem (the VEXA.MEM it starts from, when it has one), script.txt (its keys
// as a key script; the face keys as {key NAME}, mouse steps kept even under the no-mouse flag)
// and saved.mem (the VEXA.MEM its first run saved).
//
// fuzz/corpus/calculator/ is made by fuzz/make_calculator_corpus.py, which reads kKeys from
// this file: regenerate it after changing the table.
#include <csignal>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "hosts/headless/headless_pc.h"
#include "hosts/headless/key_script.h"
#include "shell/key_map.h"
#include "shell/memory_file.h"
#include "shell/pc_screen.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "utilities/clipboard_text.h"
#include "utilities/utility_screen.h"

using namespace vexa;
using headless::Step;
using headless::StepKind;

namespace {

// The keys an input byte chooses, as key-script fragments. A {key NAME} is a left click at the
// centre of that key of the calculator view, wherever the view is; the face keys whose PC keys
// clear a pending 2nd ([A], PI, ANS, RESET ...) are here as clicks too.
const char* const kKeys[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "+", "-", "*", "/", ".", "=", "(", ")", "^", "\"", ",", "?", "@", "{Space}",
    "{Enter}", "{Esc}", "{Ins}", "{Del}",
    "{Up}", "{Down}", "{Left}", "{Right}",
    "{S-Up}", "{S-Down}", "{S-Left}", "{S-Right}",
    "{F1}", "{F2}", "{F3}", "{F4}", "{F5}", "{F6}", "{F7}", "{F8}", "{F9}", "{F10}",
    "{Ctrl-C}", "{Ctrl-V}",
    "{key MATH}", "{key MATRX}", "{key PRGM}", "{key VARS}", "{key CLEAR}",
    "{key X^-1}", "{key SIN}", "{key COS}", "{key TAN}", "{key X^2}",
    "{key EE}", "{key LOG}", "{key LN}", "{key STO}", "{key (-)}",
    "{key X|T}", "{key MODE}", "{key 2nd}", "{key ALPHA}", "{key ON}",
    "{key ENTER}", "{key DISPLAY}", "{key UTILS}",
    "{key 0}", "{key 1}", "{key 2}", "{key 3}", "{key .}", "{key +}", "{key ^}",
    "{rclick 320 100}",
    "{wait 1}", "{wait 9}", "{wait 20}", "{break}",
    "{paste 2*(3+4)-1}", "{paste Disp A}",
};
constexpr size_t kKeyCount = std::size(kKeys);

constexpr size_t kMaxKeys = 1024;
constexpr long kComputeBudget = 3000;

constexpr uint8_t kFlagImage = 0x01;
constexpr uint8_t kFlagNoMouse = 0x02;
constexpr uint8_t kFlagReverse = 0x04;
constexpr uint8_t kFlagSlowMouse = 0x08;
constexpr uint8_t kFlagPrinterOffLine = 0x10;
constexpr uint8_t kFlagLongPaper = 0x20;
constexpr size_t kPatchSize = 3;  // offset high, offset low, value

constexpr uint8_t kPrinterOffLine = pc::kPrinterNotBusy | pc::kPrinterTimeout;
constexpr uint8_t kPrinterPaperOut = pc::kPrinterNotBusy | pc::kPrinterSelected | pc::kPrinterOutOfPaper;
constexpr long kPaperBytes = 4096;
constexpr size_t kMaxFileBytes = 1 << 20;  // beyond this a write meets a full disk
const char* const kBackupName = "VEXA.BK1";

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_calculator: %s\n", what);
  __builtin_trap();
}

// DOS files in memory: the disk of one input, shared by its two runs.
struct MemoryDisk {
  struct Handle {
    std::string name;
    size_t pos = 0;
    bool open = false;
  };
  std::map<std::string, std::vector<uint8_t>> files;
  std::vector<Handle> handles;

  std::vector<uint8_t>* file_of(int handle) {
    if (handle < 0 || handle >= static_cast<int>(handles.size()) || !handles[handle].open) return nullptr;
    auto f = files.find(handles[handle].name);
    return f == files.end() ? nullptr : &f->second;
  }
  int open(const std::string& name) {
    for (size_t i = 0; i < handles.size(); ++i)
      if (!handles[i].open) {
        handles[i] = {name, 0, true};
        return static_cast<int>(i);
      }
    handles.push_back({name, 0, true});
    return static_cast<int>(handles.size() - 1);
  }
};

// The headless PC with its files in memory, a silent console and a printer that takes bytes
// until its paper runs out (none when off line).
class FuzzPc : public headless::HeadlessPc {
 public:
  FuzzPc(headless::HeadlessOptions options, MemoryDisk* disk, uint8_t printer_status, long paper)
      : HeadlessPc(std::move(options)), disk_(*disk), printer_status_(printer_status), paper_(paper) {}

  int file_open_read(const char* name) override {
    return disk_.files.count(name) ? disk_.open(name) : -1;
  }
  int file_create(const char* name, bool exclusive) override {
    if (exclusive && disk_.files.count(name)) return -1;
    disk_.files[name].clear();
    return disk_.open(name);
  }
  // A disk of its own: the new file beside the memory is made as a PC that shares no files
  // makes it, and there is no lock to take.
  int file_create_beside(const char* target, std::string* name) override {
    return pc::Pc::file_create_beside(target, name);
  }
  int file_open_write(const char* name) override { return disk_.files.count(name) ? disk_.open(name) : -1; }
  int file_take_mode(int, const char*) override { return 0; }
  std::string file_target(const char* name) override { return name; }
  bool file_same(const char*, const char*) override { return false; }
  pc::FileLock file_lock(const char*) override { return pc::FileLock::kHeld; }
  void file_unlock() override {}
  long file_length(int handle) override {
    std::vector<uint8_t>* f = disk_.file_of(handle);
    return f ? static_cast<long>(f->size()) : -1;
  }
  int file_read(int handle, void* buf, int count) override {
    std::vector<uint8_t>* f = disk_.file_of(handle);
    if (!f || count < 0) return -1;
    size_t& pos = disk_.handles[handle].pos;
    size_t n = pos < f->size() ? std::min(f->size() - pos, static_cast<size_t>(count)) : 0;
    if (n) std::memcpy(buf, f->data() + pos, n);
    pos += n;
    return static_cast<int>(n);
  }
  int file_write(int handle, const void* buf, int count) override {
    std::vector<uint8_t>* f = disk_.file_of(handle);
    if (!f || count < 0) return -1;
    size_t& pos = disk_.handles[handle].pos;
    size_t n = pos < kMaxFileBytes ? std::min(kMaxFileBytes - pos, static_cast<size_t>(count)) : 0;
    if (f->size() < pos + n) f->resize(pos + n);
    if (n) std::memcpy(f->data() + pos, buf, n);
    pos += n;
    return static_cast<int>(n);
  }
  int file_close(int handle) override {
    if (handle < 0 || handle >= static_cast<int>(disk_.handles.size()) || !disk_.handles[handle].open)
      return -1;
    disk_.handles[handle].open = false;
    return 0;
  }
  int file_rename(const char* from, const char* to) override {
    auto f = disk_.files.find(from);
    if (f == disk_.files.end()) return -1;
    if (std::strcmp(from, to) == 0) return 0;
    std::vector<uint8_t> bytes = std::move(f->second);
    disk_.files.erase(f);
    disk_.files[to] = std::move(bytes);
    return 0;
  }
  int file_remove(const char* name) override { return disk_.files.erase(name) ? 0 : -1; }
  bool file_exists(const char* name) override { return disk_.files.count(name) != 0; }
  pc::NameKind name_kind(const char* name) override {
    return disk_.files.count(name) ? pc::NameKind::kFile : pc::NameKind::kNone;
  }

  void console_write(const char*) override {}
  uint8_t printer_print(uint8_t) override {
    if (printer_status_ == posix::kDefaultPrinterStatus && paper_ >= 0 && --paper_ < 0)
      printer_status_ = kPrinterPaperOut;
    return printer_status_;
  }
  uint8_t printer_status() override { return printer_status_; }

 private:
  MemoryDisk& disk_;
  uint8_t printer_status_;
  long paper_;  // bytes the paper still takes; -1 without end
};

// The steps of each fragment of kKeys, the face keys turned into clicks.
struct KeySteps {
  std::vector<std::vector<Step>> steps;
  uint8_t reset_image[ram::kImageSize];
};

const KeySteps& key_steps() {
  static const KeySteps* made = [] {
    auto* k = new KeySteps;
    for (const char* fragment : kKeys) {
      std::vector<Step> steps;
      std::string error;
      if (!headless::parse_script(fragment, &steps, &error)) fail(error.c_str());
      for (Step& s : steps) {
        if (s.kind != StepKind::kFaceKey) continue;
        const int pos = key_position_by_name(s.arg.c_str(), View::kCalculator);
        int x0, y0, x1, y1;
        if (pos == kNoKey || !key_rectangle(View::kCalculator, pos, &x0, &y0, &x1, &y1))
          fail("a face key of the table is not on the calculator view");
        s.kind = StepKind::kClick;
        s.x = (x0 + x1) / 2;
        s.y = (y0 + y1) / 2;
      }
      k->steps.push_back(std::move(steps));
    }
    reset_memory();
    std::memcpy(k->reset_image, g_ram, sizeof k->reset_image);
    return k;
  }();
  return *made;
}

bool is_mouse_step(const Step& s) {
  return s.kind == StepKind::kClick || s.kind == StepKind::kRightClick;
}

// The program's signal handlers replace the fuzzer's during a run; they are put back after it.
class SignalsKept {
 public:
  SignalsKept() {
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], nullptr, &saved_[i]);
  }
  ~SignalsKept() {
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &saved_[i], nullptr);
  }
  SignalsKept(const SignalsKept&) = delete;
  SignalsKept& operator=(const SignalsKept&) = delete;

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
  struct sigaction saved_[std::size(kSignals)];
};

// The folder VEXA_FUZZ_KEEP names, or nullptr; read once.
const char* keep_dir() {
  static const char* const dir = [] {
    const char* d = std::getenv("VEXA_FUZZ_KEEP");
    return d != nullptr && *d != 0 ? d : nullptr;
  }();
  return dir;
}

struct Input {
  uint8_t flags = 0;
  std::vector<Step> script;
  std::string script_text;  // the fragments the keys chose, made only for VEXA_FUZZ_KEEP
};

// Reads the flags, writes the memory image (if any) to the disk and turns the keys into steps.
Input read_input(const uint8_t* data, size_t size, MemoryDisk* disk) {
  Input in;
  size_t at = 0;
  if (size > 0) in.flags = data[at++];
  if (in.flags & kFlagImage) {
    const size_t patches = at < size ? data[at++] : 0;
    std::vector<uint8_t> file(kMemoryFileSize, 0);
    std::memset(g_memory_file, 0, sizeof g_memory_file);
    write_new_header();
    std::memcpy(file.data(), g_memory_file, kMemoryHeaderSize);
    uint8_t* image = file.data() + kMemoryHeaderSize;
    std::memcpy(image, key_steps().reset_image, ram::kImageSize);
    for (size_t p = 0; p < patches && at + kPatchSize <= size; ++p, at += kPatchSize)
      image[(data[at] << 8 | data[at + 1]) % ram::kImageSize] = data[at + 2];
    disk->files[kMemoryFileName] = std::move(file);
  }
  const bool mouse = !(in.flags & kFlagNoMouse);
  for (size_t keys = 0; at < size && keys < kMaxKeys; ++at, ++keys) {
    for (const Step& s : key_steps().steps[data[at] % kKeyCount])
      if (mouse || !is_mouse_step(s)) in.script.push_back(s);
    if (keep_dir() != nullptr) in.script_text += kKeys[data[at] % kKeyCount];
  }
  return in;
}

// Writes bytes to DIR/NAME when VEXA_FUZZ_KEEP names DIR.
void keep(const char* name, const void* bytes, size_t size) {
  const char* dir = keep_dir();
  if (dir == nullptr) return;
  const std::string path = std::string(dir) + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) fail("VEXA_FUZZ_KEEP: cannot write there");
  std::fwrite(bytes, 1, size, f);
  std::fclose(f);
}

// Runs the program once on the disk; then the RAM image that the shutdown saved in VEXA.MEM
// must pass the warm-start check, and loading the file back through the memory file code must
// accept it and give the same bytes.
// With `saved_name`, the saved VEXA.MEM is also kept under that name (see keep).
void run(const Input& in, std::vector<Step> script, MemoryDisk* disk, const char* what,
         const char* saved_name = nullptr) {
  headless::HeadlessOptions options;
  options.script = std::move(script);
  options.no_mouse = in.flags & kFlagNoMouse;
  options.compute_budget = kComputeBudget;
  FuzzPc pc(std::move(options), disk,
            in.flags & kFlagPrinterOffLine ? kPrinterOffLine : posix::kDefaultPrinterStatus,
            in.flags & kFlagLongPaper ? -1 : kPaperBytes);
  std::vector<const char*> argv = {"vexa"};
  if (in.flags & kFlagReverse) argv.push_back("/R");
  if (in.flags & kFlagSlowMouse) argv.push_back("/S");
  const int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);
  pc::set_pc(&pc);
  install_utility_screen();
  install_clipboard_text();
  int status;
  {
    SignalsKept kept;
    status = run_program(argc, argv.data(), kMemoryFileName);
  }
  auto saved = disk->files.find(kMemoryFileName);
  if (saved != disk->files.end() && saved_name != nullptr)
    keep(saved_name, saved->second.data(), saved->second.size());
  if (status != 0) fail(what);
  if (saved == disk->files.end() || saved->second.size() != static_cast<size_t>(kMemoryFileSize))
    fail("shutdown left no complete VEXA.MEM");
  // The RAM itself may change after the save, while the shutdown unwinds through the core.
  const uint8_t* image = saved->second.data() + kMemoryHeaderSize;
  if (!image_is_sound(image)) fail(image_fault(image));
  std::memset(g_memory_file, 0, sizeof g_memory_file);
  if (load_memory_file() != LoadResult::kValid) fail("the saved VEXA.MEM does not load");
  if (std::memcmp(g_memory_file, saved->second.data(), kMemoryFileSize) != 0)
    fail("VEXA.MEM loads back as other bytes");
  pc::set_pc(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryDisk disk;
  const Input in = read_input(data, size, &disk);
  const auto found = disk.files.find(kMemoryFileName);
  const std::vector<uint8_t> start_file = found == disk.files.end() ? std::vector<uint8_t>{} : found->second;
  if (!start_file.empty()) keep("start.mem", start_file.data(), start_file.size());
  keep("script.txt", in.script_text.data(), in.script_text.size());

  run(in, in.script, &disk, "the run did not end through the shutdown", "saved.mem");
  if (g_shell.memory_file_not_loaded && !start_file.empty()) {
    auto backup = disk.files.find(kBackupName);
    if (backup == disk.files.end() || backup->second != start_file)
      fail("the file that was not loaded is not kept as VEXA.BK1");
  }
  disk.files.erase(kBackupName);

  // The saved memory starts warm, and what that start saves is sound again.
  run(in, {}, &disk, "the warm start did not end through the shutdown");
  if (g_shell.memory_file_not_loaded) fail("the saved VEXA.MEM was refused at the next start");
  return 0;
}
