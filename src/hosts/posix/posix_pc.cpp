// The DOS services of a PC on a POSIX system: files of this machine's file system, standard
// output as the console, the console bell and the local clock.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "hosts/posix/posix_pc.h"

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

int PosixPc::file_open_read(const char* name) {
  int fd = ::open(name, O_RDONLY);
  if (fd < 0) {
    int code = device_error_code(errno, kReadFault);
    if (code >= 0) report_critical_error({kDiskDevice, static_cast<uint8_t>(code)});
    return -1;
  }
  // A folder cannot be opened as a file, as under DOS.
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int PosixPc::file_create(const char* name, bool exclusive) {
  int flags = O_WRONLY | O_CREAT | (exclusive ? O_EXCL : O_TRUNC);
  int fd = ::open(name, flags, kNewFileMode);
  if (fd < 0) {
    int code = device_error_code(errno, kWriteFault);
    if (code >= 0) report_critical_error({kDiskDevice, static_cast<uint8_t>(code)});
  }
  return fd < 0 ? -1 : fd;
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
