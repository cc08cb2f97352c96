#include "hosts/posix/new_files.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vexa::posix {
namespace {

constexpr const char* kUniquePart = "-XXXXXX";
constexpr int kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 0777;  // set-id bits are never passed on
// Links followed at most, as the kernel does.
constexpr int kMaxLinks = 40;

std::string folder_of(const std::string& name) {
  const std::filesystem::path parent = std::filesystem::path(name).parent_path();
  return parent.empty() ? "" : parent.string() + "/";
}

bool write_all(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string reason(const std::string& name) { return "cannot write " + name + ": " + std::strerror(errno); }

}  // namespace

int create_beside(const std::string& target, std::string* name) {
  const std::filesystem::path p(target);
  std::string stem = p.stem().string();
  if (stem.empty()) stem = p.filename().string();
  std::string path = folder_of(target) + stem + kUniquePart + kNewFileExtension;
  // mkostemps creates the file with O_EXCL, which also refuses a link of that name.
  const int fd = ::mkostemps(path.data(), static_cast<int>(std::strlen(kNewFileExtension)), O_CLOEXEC);
  if (fd >= 0) *name = path;
  return fd;
}

bool take_mode(int fd, const std::string& like) {
  struct stat st;
  mode_t mode;
  if (::lstat(like.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // The owner only a privileged process may give; the group the owner's groups allow.
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    }
    mode = st.st_mode & kPermissionBits;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = kNewFileMode & ~mask;
  }
  return ::fchmod(fd, mode) == 0;
}

std::string link_target(const std::string& name) {
  std::string path = name;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char to[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), to, sizeof to);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof to)) return path;
    const std::string link(to, static_cast<size_t>(n));
    path = link[0] == '/' ? link : folder_of(path) + link;
  }
  return path;
}

bool replace_file(const std::string& name, const std::vector<uint8_t>& bytes, bool exclusive,
                  std::string* error) {
  // An exclusive file is made under its own name at once: O_EXCL refuses a name that exists,
  // a link too. Any other goes to a new file beside it that then takes the name.
  std::string temp;
  const int fd = exclusive ? ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode)
                           : create_beside(name, &temp);
  if (fd < 0) {
    *error = reason(name);
    return false;
  }
  const std::string& written = exclusive ? name : temp;
  bool ok = write_all(fd, bytes) && (exclusive || take_mode(fd, name)) && ::fsync(fd) == 0;
  if (!ok) *error = reason(name);
  if (::close(fd) != 0 && ok) {
    *error = reason(name);
    ok = false;
  }
  if (ok && !exclusive && ::rename(temp.c_str(), name.c_str()) != 0) {
    *error = reason(name);
    ok = false;
  }
  if (!ok) ::unlink(written.c_str());
  return ok;
}

}  // namespace vexa::posix
