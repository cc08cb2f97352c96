#include "hosts/posix/new_files.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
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

std::string reason(const std::string& name) {
  return "cannot write " + name + ": " + std::strerror(errno);
}

}  // namespace

int create_beside(const std::string& target, std::string* name) {
  const std::filesystem::path p(target);
  std::string stem = p.stem().string();
  if (stem.empty()) stem = p.filename().string();
  std::string path = folder_of(target) + stem + kUniquePart + kNewFileExtension;
  // mkostemps creates the file with O_EXCL, which also refuses a link of that name.
  const int fd =
      ::mkostemps(path.data(), static_cast<int>(std::strlen(kNewFileExtension)), O_CLOEXEC);
  if (fd >= 0) *name = path;
  return fd;
}

bool take_mode(int fd, const std::string& like) {
  struct stat st;
  mode_t mode;
  if (::lstat(like.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // The owner only a privileged process may give; the group the owner's groups allow.
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(fd, st.st_uid, st.st_gid) != 0 &&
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

namespace {

// Whether a link may be followed: in a folder that everyone may write and only owners may
// delete from (/tmp), only a link of the user's own or of the folder's owner, as the kernel
// itself follows links there. Another user could have planted it to have a file of the user's
// replaced.
bool trusted_link(const std::string& path, const struct stat& link) {
  const std::string folder = folder_of(path);
  struct stat f;
  if (::stat(folder.empty() ? "." : folder.c_str(), &f) != 0) return false;
  const bool shared = (f.st_mode & S_ISVTX) && (f.st_mode & S_IWOTH);
  return !shared || link.st_uid == ::geteuid() || link.st_uid == f.st_uid;
}

}  // namespace

std::string link_target(const std::string& name) {
  std::string path = name;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) || !trusted_link(path, st))
      return path;
    char to[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), to, sizeof to);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof to)) return path;
    const std::string link(to, static_cast<size_t>(n));
    path = link[0] == '/' ? link : folder_of(path).append(link);
  }
  return path;
}

namespace {

// Gives the complete file `temp` the name `name`: over whatever bears it, or with `exclusive`
// only while no file (nor link) bears it. False with errno.
bool take_name(const std::string& temp, const std::string& name, bool exclusive) {
  if (!exclusive) return ::rename(temp.c_str(), name.c_str()) == 0;
  // A second name never replaces one; where the file system has none, a rename that does not.
  if (::link(temp.c_str(), name.c_str()) == 0) return true;
#if defined(__EMSCRIPTEN__)
  // The web page's file system has neither second names nor a rename that refuses, and only
  // this program writes to it (one thread): a look and a rename are as good.
  struct stat st;
  if (errno == EEXIST || ::lstat(name.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(temp.c_str(), name.c_str()) == 0;
#else
  return errno != EEXIST &&
         ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0;
#endif
}

}  // namespace

bool replace_file(const std::string& name, const std::vector<uint8_t>& bytes, bool exclusive,
                  std::string* error) {
  // The file is complete before it takes the name, so nobody sees half of it.
  std::string temp;
  const int fd = create_beside(name, &temp);
  if (fd < 0) {
    *error = reason(name);
    return false;
  }
  bool ok = write_all(fd, bytes) && take_mode(fd, name) && ::fsync(fd) == 0;
  if (!ok) *error = reason(name);
  if (::close(fd) != 0 && ok) {
    *error = reason(name);
    ok = false;
  }
  if (ok && !take_name(temp, name, exclusive)) {
    *error = reason(name);
    ok = false;
  }
  // The new file's own name goes (it was kept beside the name given by a link).
  if (!ok || exclusive) ::unlink(temp.c_str());
  return ok;
}

}  // namespace vexa::posix
