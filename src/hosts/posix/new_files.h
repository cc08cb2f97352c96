// Files written on a file system that others share: each new file is created beside its
// target under a name of its own, exclusively (so no planted link or existing file is ever
// written through), and takes its target's place in one rename once it is complete.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::posix {

// The extension of the files being written.
inline constexpr const char* kNewFileExtension = ".$$$";

// Creates a new file in the folder of `target`, named after its stem with a unique part and
// the extension .$$$ ("VEXA.MEM" gives "VEXA-Xc81Qa.$$$"), readable by the user alone; the
// descriptor, or -1 with errno.
int create_beside(const std::string& target, std::string* name);

// Gives the file open on `fd` the permissions of the regular file `like`, and its owner and
// group as far as the process may set them; without such a file (or when `like` is a link),
// the permissions a new file gets. False when the permissions cannot be set.
bool take_mode(int fd, const std::string& like);

// `name` with each link followed, as far as links go (a link to a missing file gives that
// file's name); `name` itself when it is no link. In a folder that everyone may write and
// only owners may delete from (/tmp), a link that is neither the user's nor the folder
// owner's is not followed (it is then the name itself that a save replaces).
std::string link_target(const std::string& name);

// Writes `bytes` as file `name`: a new file beside it, forced to the disk, then given the name
// (a link of that name is replaced, never written through), so that the file appears only
// complete. With `exclusive` a name that exists (a link too) is left alone and the write
// fails. False with the reason in *error; nothing is left behind.
bool replace_file(const std::string& name, const std::vector<uint8_t>& bytes, bool exclusive,
                  std::string* error);

}  // namespace vexa::posix
