/*
 * Defines fsync, write and fstat in the program itself, so that calls bound by name land here
 * before the C library. Each asks take() whether the armed failure is meant for it and otherwise
 * forwards to the real function. A test calls arm(), runs the code, then learns from
 * fired_and_disarm() whether the failure was hit.
 */
#include "os_calls.h"

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace os_calls {

std::vector<std::string>* g_log = nullptr;

namespace {
Failure g_armed;
bool g_pending = false;
bool g_fired = false;

bool name_matches(const std::string& name, const std::string& pattern) {
  if (pattern.empty() || pattern[0] != '*') return name == pattern;
  const std::string tail = pattern.substr(1);
  return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether the armed failure applies to this call; it applies once.
bool take(const char* call, int fd) {
  // The name is looked up last, so calls that cannot match skip the readlink.
  if (!g_pending || g_armed.call != call || !name_matches(fd_name(fd), g_armed.file)) return false;
  g_pending = false;
  g_fired = true;
  return true;
}

template <typename F>
F next(const char* name) {
  // RTLD_NEXT skips the definitions in this program; finding those would make each wrapper call
  // itself without end.
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

void arm(const Failure& failure) {
  g_armed = failure;
  g_pending = true;
  g_fired = false;
}

bool fired_and_disarm() {
  g_pending = false;
  const bool fired = g_fired;
  g_fired = false;
  return fired;
}

std::string fd_name(int fd) {
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
  // readlink adds no terminator, hence the byte kept free for it.
  if (n < 0) return "?";
  path[n] = 0;
  const std::string full(path);
  return full.substr(full.rfind('/') + 1);
}

}  // namespace os_calls

extern "C" int fsync(int fd) {
  static const auto real = os_calls::next<int (*)(int)>("fsync");
  if (os_calls::g_log) os_calls::g_log->push_back("fsync " + os_calls::fd_name(fd));
  if (os_calls::take("fsync", fd)) {
    errno = os_calls::g_armed.error;
    return -1;
  }
  return real(fd);
}

extern "C" ssize_t write(int fd, const void* buf, size_t count) {
  static const auto real = os_calls::next<ssize_t (*)(int, const void*, size_t)>("write");
  if (os_calls::take("write", fd)) {
    // With short_by 30, a write of 100 bytes passes on 70, while one of 30 or fewer fails with the
    // armed errno.
    if (os_calls::g_armed.short_by > 0 && count > static_cast<size_t>(os_calls::g_armed.short_by))
      return real(fd, buf, count - static_cast<size_t>(os_calls::g_armed.short_by));
    errno = os_calls::g_armed.error;
    return -1;
  }
  return real(fd, buf, count);
}

extern "C" int fstat(int fd, struct stat* st) noexcept {
  static const auto real = os_calls::next<int (*)(int, struct stat*)>("fstat");
  if (os_calls::take("fstat", fd)) {
    errno = os_calls::g_armed.error;
    return -1;
  }
  return real(fd, st);
}
