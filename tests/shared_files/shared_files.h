// What the tests of the memory file on a shared file system use: a folder inside a run's
// directory that another user may write, runs as a user without privileges, and reading
// file modes, owners and kinds.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/host_tools.h"
#include "support/run_vexa.h"

namespace vexa::test {

namespace fs = std::filesystem;

inline constexpr uid_t kNobody = 65534;

inline mode_t mode_of(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

inline uid_t owner_of(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
}

// The words that run a command as a user without privileges: setpriv as nobody when this
// process is root (which ignores permissions), nothing otherwise.
inline std::vector<std::string> unprivileged() {
  if (::geteuid() != 0) return {};
  return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

// A folder `name` in the run's directory for the unprivileged user, who may reach the run's
// directory (its script and output files); `mode` its permissions.
inline fs::path user_folder(const RunDir& dir, const std::string& name, fs::perms mode) {
  fs::permissions(dir.path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const fs::path folder = dir.path() / name;
  fs::create_directory(folder);
  if (::geteuid() == 0 && ::chown(folder.c_str(), kNobody, kNobody) != 0)
    ADD_FAILURE() << "chown " << folder;
  fs::permissions(folder, mode);
  return folder;
}

// A file the unprivileged user owns.
inline void give_to_user(const fs::path& file) {
  if (::geteuid() == 0 && ::chown(file.c_str(), kNobody, kNobody) != 0)
    ADD_FAILURE() << "chown " << file;
}

// A test that runs as another user needs setpriv (util-linux) when run as root.
#define VEXA_NEED_SETPRIV()                                        \
  do {                                                             \
    if (::geteuid() == 0) VEXA_NEED_TOOL("setpriv", "util-linux"); \
  } while (0)

}  // namespace vexa::test
