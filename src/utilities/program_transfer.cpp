/*
 * Moves one program between a program slot and a file, with the shared transfer buffer g_transfer
 * as the only stop on the way. Loading asks for the slot, reads the whole file into the buffer,
 * checks its format and tokens, compares its size with the memory, asks before replacing a program
 * and only then stores it. Saving builds the file image in the same buffer and hands it to
 * write_utility_file. Nothing else may use the buffer between filling it and the final store or
 * write.
 */
#include "utilities/program_transfer.h"

#include <string>

#include "core/access/access.h"
#include "core/base/contexts.h"
#include "pc/pc.h"
#include "shell/console.h"
#include "shell/disk_error.h"
#include "utilities/program_file.h"
#include "utilities/transfer_buffer.h"
#include "utilities/utility_file.h"
#include "utilities/utility_file_names.h"
#include "utilities/utility_prompts.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

constexpr const char* kSaving = "Saving PROGRAM File...          ";
constexpr const char* kLoading = "Loading PROGRAM File...         ";
constexpr int kFileNameColumn = 64;
constexpr const char* kAnyKey = "Press any key to continue.";

// read_program_file accepts files up to kPrgMaxSize and reads them straight into g_transfer, so
// the buffer must be at least that large.
static_assert(kPrgMaxSize <= kTransferSize);

// Runs one file operation with ask_disk_retry as the question to the user. Callers test
// `*cancelled` before they use the result.
template <typename Call>
auto boxed(Call call, bool* cancelled) {
  return guarded_file_call(call, ask_disk_retry, cancelled);
}

// The identifier, or 0 when the user cancels or the programs may not be used: an import
// needs them free to change, an export only outside the program editor.
char ask_program_identifier(bool to_change) {
  // The programs are checked only after an identifier has been given, so a user who cancels sees
  // no warning. Both refusals return 0, and callers just leave.
  char id = read_identifier(true);
  if (id == 0) return 0;
  if (to_change ? programs_held() : editing_context() == ctx::kProgramEditor) {
    show_editor_warning(EditorWarning::kAccessPrograms);
    return 0;
  }
  return id;
}

void show_open_failure(const std::string& name, const char* why) {
  show_box({{17, 44, "ERROR opening file:"}, {17, kFileNameColumn, name.c_str()}, {18, 45, why}, {22, 44, kAnyKey}});
}

void show_read_failure(const std::string& name, const char* first, const char* second) {
  show_box({{17, 44, "ERROR reading file:"},
            {17, kFileNameColumn, name.c_str()},
            {18, 45, first},
            {19, 45, second},
            {22, 44, kAnyKey}});
}

// Opens, measures and reads the file into the transfer buffer; its length, or -1 when it
// could not be read (the box has been shown).
int read_program_file(const std::string& name) {
  pc::Pc& pc = pc::the_pc();
  bool cancelled = false;
  int handle = boxed([&] { return pc.file_open_read(name.c_str()); }, &cancelled);
  if (cancelled) return -1;
  if (handle < 0) {
    // Asked only once the open has failed, to choose between the two explanations.
    bool missing = pc.name_kind(name.c_str()) == pc::NameKind::kNone;
    show_open_failure(name, missing ? "This file does not exist." : "The file is a directory name.");
    return -1;
  }
  long length = boxed([&] { return pc.file_length(handle); }, &cancelled);
  // From here on the handle is open, so each early return has to close it first.
  if (cancelled) {
    pc.file_close(handle);
    return -1;
  }
  // The limits are tested on the long value, before it is narrowed to int and used as the number
  // of bytes to read into the buffer.
  if (length < kPrgMinSize || length > kPrgMaxSize) {
    pc.file_close(handle);
    show_read_failure(name, "This file does not have a valid", "program file format.");
    return -1;
  }
  int size = static_cast<int>(length);
  int got = boxed([&] { return pc.file_read(handle, g_transfer, size); }, &cancelled);
  // The file is closed without a question: its contents are already read or given up.
  forget_critical_error();
  pc.file_close(handle);
  if (cancelled) return -1;
  // Fewer bytes than the measured length would leave older buffer contents behind the new ones, so
  // a short read is given up.
  if (got != size) {
    show_read_failure(name, "The data in this file has been", "corrupted.");
    return -1;
  }
  return size;
}

}  // namespace

void load_program_file() {
  char id = ask_program_identifier(true);
  if (id == 0) return;
  const std::string name = utility_file_name(id, "PRG");
  clear_message_area();
  show_progress(kLoading);
  int size = read_program_file(name);
  if (size < 0) return;
  // check_program_file supplies the body length; the token check and the store below depend on it
  // and run only if the format was accepted.
  int n = 0;
  if (check_program_file(g_transfer, static_cast<size_t>(size), &n) != PrgCheck::kAccepted ||
      !program_file_has_only_tokens(g_transfer, n)) {
    show_read_failure(name, "The data in this file has been", "corrupted.");
    return;
  }
  int slot = slot_of_identifier(id);
  // The present body's size goes into the memory test as well, since the new program takes its
  // place. An empty slot gives 0, which also skips the question below.
  const int old_size = static_cast<int>(stored_program(slot).body.size());
  if (!program_fits(free_program_memory(), old_size, n)) {
    show_box({{17, 44, "ERROR, not enough memory."},
              {18, 45, "The program is too big to fit"},
              {19, 45, "in the program memory."},
              {22, 44, kAnyKey}});
    return;
  }
  if (old_size != 0) {
    const std::string exists = name + " already exists.";
    int key = show_box({{17, 44, "WARNING."},
                        {17, 54, exists.c_str()},
                        {20, 44, "Press the ESC key to cancel the"},
                        {21, 45, "operation or any other key to"},
                        {22, 45, "replace the program."}});
    if (key == kPcKeyEsc) return;
  }
  // Name and body are taken directly from g_transfer, so the buffer must still hold the checked
  // file here.
  store_program(slot, ProgramName(g_transfer + kPrgNameOffset, kProgramNameSize),
                {g_transfer + kPrgBodyOffset, static_cast<size_t>(n)});
}

void save_program_file() {
  char id = ask_program_identifier(false);
  if (id == 0) return;
  const std::string name = utility_file_name(id, "PRG");
  // Kept as a callable because the message is shown now and write_utility_file is given it too.
  auto saving = [] {
    clear_message_area();
    show_progress(kSaving);
  };
  saving();
  const StoredProgram program = stored_program(slot_of_identifier(id));
  int size = build_program_file(program.name.data(), program.body.data(), program.body.size(),
                                g_transfer, kTransferSize);
  // A negative size means no file image was built; nothing is written.
  if (size < 0) return;
  write_utility_file(name, {{g_transfer, size}}, saving);
}

}  // namespace vexa
