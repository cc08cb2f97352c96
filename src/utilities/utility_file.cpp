#include "utilities/utility_file.h"

#include "pc/pc.h"
#include "shell/disk_error.h"
#include "utilities/utility_prompts.h"

namespace vexa {
namespace {

template <typename Call>
auto boxed(Call call, bool* cancelled) {
  return guarded_file_call(call, ask_disk_retry, cancelled);
}

// Writes and closes the temporary file; false (the file closed) when it is not complete.
bool write_pieces(int handle, const std::string& name, std::initializer_list<FilePiece> pieces) {
  pc::Pc& pc = pc::the_pc();
  bool cancelled = false;
  for (const FilePiece& p : pieces) {
    int written = boxed([&] { return pc.file_write(handle, p.data, p.size); }, &cancelled);
    if (cancelled) {
      pc.file_close(handle);
      return false;
    }
    if (written != p.size) {
      pc.file_close(handle);
      show_disk_full(name);
      return false;
    }
  }
  int closed = boxed([&] { return pc.file_close(handle); }, &cancelled);
  if (cancelled) {
    pc.file_close(handle);  // the file is given up, but not left open
    return false;
  }
  if (closed != 0) {
    show_disk_full(name);
    return false;
  }
  return true;
}

}  // namespace

bool write_utility_file(const std::string& name, std::initializer_list<FilePiece> pieces,
                        const std::function<void()>& on_replace) {
  pc::Pc& pc = pc::the_pc();
  pc::NameKind kind = pc.name_kind(name.c_str());
  if (kind == pc::NameKind::kFile || kind == pc::NameKind::kReadOnlyFile) {
    if (!ask_replace_file(name)) return false;
    on_replace();
  }
  if (kind == pc::NameKind::kOther || kind == pc::NameKind::kReadOnlyFile) {
    show_cannot_create(name);
    return false;
  }
  std::string temp;
  bool cancelled = false;
  int handle = boxed([&] { return pc.file_create_beside(name.c_str(), &temp); }, &cancelled);
  if (cancelled) return false;
  if (handle < 0) {
    show_cannot_create(name);
    return false;
  }
  // A file replaced keeps its permissions; a new one gets those of a new file.
  pc.file_take_mode(handle, name.c_str());
  bool complete = write_pieces(handle, name, pieces);
  // The complete file takes the name in one step; a folder that has taken the name meanwhile
  // is a file that cannot be created.
  if (complete && pc.file_rename(temp.c_str(), name.c_str()) != 0) {
    show_cannot_create(name);
    complete = false;
  }
  if (!complete) pc.file_remove(temp.c_str());
  return complete;
}

}  // namespace vexa
