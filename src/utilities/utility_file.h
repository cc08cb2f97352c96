// Writing a file of the utilities (program file, TIFF, EPS) the way the memory file is
// written: the contents go to a temporary file that takes the file's name only once it is
// complete, so a failed or cancelled write never leaves a half file under the real name. An
// existing file is replaced only when the user agrees; disk errors ask to retry.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace vexa {

struct FilePiece {
  const void* data;
  int size;
};

// Writes the pieces one after the other as file `name`; `on_replace` runs after the user has
// agreed to replace an existing file. True when the file was written. Every failure has
// shown its box before the result.
bool write_utility_file(const std::string& name, std::initializer_list<FilePiece> pieces,
                        const std::function<void()>& on_replace);

}  // namespace vexa
