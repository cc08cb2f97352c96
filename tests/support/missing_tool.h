// What a test does when a tool or library it needs is missing: elsewhere it is skipped with
// a word on what is missing; under CI (CI=true), where scripts/deps installs everything, it
// fails, naming the Debian package, so that a run never passes without having tested.
// Header only, included by relative path from the test folders.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace vexa::test {

inline bool under_ci() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::strcmp(ci, "true") == 0;
}

inline std::string missing_message(const std::string& what, const std::string& package) {
  return what + " is missing (Debian package " + package + ")";
}

}  // namespace vexa::test

// Ends the current test (or its SetUp) because `what` is missing: a failure under CI, a
// skip elsewhere.
#define VEXA_MISSING(what, package)                                              \
  do {                                                                           \
    if (::vexa::test::under_ci()) {                                              \
      GTEST_FAIL() << ::vexa::test::missing_message(what, package);              \
    } else {                                                                     \
      GTEST_SKIP() << ::vexa::test::missing_message(what, package);              \
    }                                                                            \
  } while (0)
