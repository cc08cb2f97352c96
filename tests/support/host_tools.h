// The host's programs that tests drive (Xvfb, xclip, man, cmake, ...): whether they are
// there, and running a command for its output. Under CI=true a missing tool is a failure
// naming its Debian package, never a silent skip.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vexa::test {

inline bool under_ci() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

inline bool on_path(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// What to say when `tool` is not on the PATH; empty when it is there.
inline std::string missing_tool(const std::string& tool, const std::string& package) {
  if (on_path(tool)) return "";
  return tool + " is missing: install Debian's " + package + " (scripts/deps does)";
}

// A test cannot run without the tool: skipped, or failed under CI=true.
#define VEXA_NEED_TOOL(tool, package)                                      \
  do {                                                                     \
    const std::string missing_ = ::vexa::test::missing_tool(tool, package); \
    if (!missing_.empty()) {                                               \
      if (::vexa::test::under_ci()) FAIL() << missing_;                    \
      GTEST_SKIP() << missing_;                                            \
    }                                                                      \
  } while (0)

// Runs a shell command; its standard output is the result.
inline std::string run_command(const std::string& command, int* status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    *status = -1;
    return out;
  }
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int rc = pclose(p);
  *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

// A word quoted for the shell.
inline std::string quoted(const std::string& word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace vexa::test
