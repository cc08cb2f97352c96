// The DOS services of a PC on a POSIX system: files of this machine's file system, standard
// output as the console, the console bell and the local clock.
#include "hosts/posix/posix_pc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "hosts/posix/new_files.h"

namespace vexa::posix {
namespace {

constexpr uint16_t kDiskDevice = 0x0000;  // bit 15 clear: block device
constexpr uint8_t kWriteProtected = 0;
constexpr uint8_t kDriveNotReady = 2;
constexpr uint8_t kWriteFault = 10;
constexpr uint8_t kReadFault = 11;
constexpr uint8_t kGeneralFailure = 12;
constexpr int kNewFileMode = 0666;

// The DOS critical error for an errno that means the device failed, or -1 when the errno is
// an ordinary failure that the caller simply sees as a failed call.
int device_error_code(int err, uint8_t io_code) {
  switch (err) {
    case EROFS: return kWriteProtected;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return kDriveNotReady;
    case EIO: return io_code;
    default: return -1;
  }
}

}  // namespace

// Reports the errno of a failed call that creates or opens a file as the critical error it
// is, if it is one.
void PosixPc::report_open_failure(uint8_t io_code) {
  const int code = device_error_code(errno, io_code);
  if (code >= 0) report_critical_error({kDiskDevice, static_cast<uint8_t>(code)});
}

// Opens `name` without waiting (a FIFO or a device never holds the program up) and keeps the
// handle only for a regular file: a folder or a device is no DOS file.
int PosixPc::open_regular(const char* name, int flags, uint8_t io_code) {
  const int fd = ::open(name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    report_open_failure(io_code);
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      ::fcntl(fd, F_SETFL, flags & O_ACCMODE) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int PosixPc::file_open_read(const char* name) { return open_regular(name, O_RDONLY, kReadFault); }

int PosixPc::file_open_write(const char* name) {
  return open_regular(name, O_WRONLY | O_NOFOLLOW, kWriteFault);
}

int PosixPc::file_create(const char* name, bool exclusive) {
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC | O_NOFOLLOW);
  int fd = ::open(name, flags, kNewFileMode);
  if (fd < 0) report_open_failure(kWriteFault);
  return fd < 0 ? -1 : fd;
}

int PosixPc::file_create_beside(const char* target, std::string* name) {
  const int fd = create_beside(target, name);
  if (fd < 0) report_open_failure(kWriteFault);
  return fd;
}

int PosixPc::file_take_mode(int handle, const char* like) {
  return take_mode(handle, like) ? 0 : -1;
}

std::string PosixPc::file_target(const char* name) { return link_target(name); }

bool PosixPc::file_same(const char* a, const char* b) {
  struct stat sa, sb;
  return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

long PosixPc::file_length(int handle) {
  struct stat st;
  if (::fstat(handle, &st) != 0) {
    report_critical_error({kDiskDevice, kGeneralFailure});
    return -1;
  }
  return static_cast<long>(st.st_size);
}

int PosixPc::file_read(int handle, void* buf, int count) {
  int total = 0;
  auto* p = static_cast<char*>(buf);
  while (total < count) {
    ssize_t n = ::read(handle, p + total, static_cast<size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int code = device_error_code(errno, kReadFault);
      report_critical_error({kDiskDevice, static_cast<uint8_t>(code >= 0 ? code : kReadFault)});
      return -1;
    }
    if (n == 0) break;
    total += static_cast<int>(n);
  }
  return total;
}

int PosixPc::file_write(int handle, const void* buf, int count) {
  int total = 0;
  const auto* p = static_cast<const char*>(buf);
  while (total < count) {
    ssize_t n = ::write(handle, p + total, static_cast<size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    // A full disk is a short write, as under DOS; so is a file-size limit (EFBIG, with SIGXFSZ
    // ignored by install_exit_signals).
    if (n < 0 && (errno == ENOSPC || errno == EFBIG)) break;
    if (n < 0) {
      int code = device_error_code(errno, kWriteFault);
      report_critical_error({kDiskDevice, static_cast<uint8_t>(code >= 0 ? code : kWriteFault)});
      return -1;
    }
    total += static_cast<int>(n);
  }
  return total;
}

int PosixPc::file_close(int handle) {
  // Data must be on the disk before a file is renamed over an older one. A file opened for
  // reading has nothing of its own to force there.
  const int flags = ::fcntl(handle, F_GETFL);
  const bool written = flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
  bool ok = !written || ::fsync(handle) == 0 || errno == EINVAL || errno == EBADF;
  int err = errno;
  if (::close(handle) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok && err != EBADF) {
    report_critical_error({kDiskDevice, kWriteFault});
    return -1;
  }
  return ok ? 0 : -1;
}

int PosixPc::file_rename(const char* from, const char* to) {
  return std::rename(from, to) == 0 ? 0 : -1;
}

int PosixPc::file_link(const char* from, const char* to) { return ::link(from, to) == 0 ? 0 : -1; }

// Removes files only: a folder that happens to bear the name is left alone.
int PosixPc::file_remove(const char* name) { return ::unlink(name) == 0 ? 0 : -1; }

bool PosixPc::file_exists(const char* name) {
  struct stat st;
  return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

pc::NameKind PosixPc::name_kind(const char* name) {
  struct stat st;
  if (::stat(name, &st) != 0) return errno == ENOENT || errno == ENOTDIR ? pc::NameKind::kNone : pc::NameKind::kOther;
  if (!S_ISREG(st.st_mode)) return pc::NameKind::kOther;
  return ::access(name, W_OK) == 0 ? pc::NameKind::kFile : pc::NameKind::kReadOnlyFile;
}

void PosixPc::console_write(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}

void PosixPc::beep() { console_write("\a"); }

pc::DateTime PosixPc::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace vexa::posix
