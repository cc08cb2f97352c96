// The lock that keeps one running copy on a memory file: a BSD lock (flock) on the file, or on
// its folder while there is no such file, which the kernel drops when the process ends, so
// that a crash leaves no lock behind.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "hosts/posix/posix_pc.h"

namespace vexa::posix {
namespace {

// A save of another copy can replace the file between its opening and its lock; the lock is
// then taken again on the new file, a few times at most.
constexpr int kLockAttempts = 8;

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

pc::FileLock PosixPc::file_lock(const char* name) {
  file_unlock();
  const std::filesystem::path parent = std::filesystem::path(name).parent_path();
  const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    const bool missing = fd < 0 && errno == ENOENT;
    if (missing) fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return pc::FileLock::kNone;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      return err == EWOULDBLOCK ? pc::FileLock::kInUse : pc::FileLock::kNone;
    }
    // The lock counts only while the name is still the file locked, or still names nothing.
    struct stat held, now;
    const bool found = ::lstat(name, &now) == 0;
    if (::fstat(fd, &held) == 0 && (missing ? !found : found && same_file(held, now))) {
      lock_fd_ = fd;
      return pc::FileLock::kHeld;
    }
    ::close(fd);
  }
  return pc::FileLock::kInUse;
}

void PosixPc::file_unlock() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
}

}  // namespace vexa::posix
