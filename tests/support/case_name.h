// How a parameterised suite names its cases: by the `name` field of each case, passed as the
// last argument of INSTANTIATE_TEST_SUITE_P. A function object of its own, because a lambda
// written there takes a parameter inside the function that gtest's macro declares around it,
// and naming that parameter `info`, as gtest's examples do, shadows the macro's own.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace vexa::test {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

// INSTANTIATE_TEST_SUITE_P(Group, Suite, ::testing::ValuesIn(kCases), vexa::test::kCaseName);
inline constexpr CaseName kCaseName{};

}  // namespace vexa::test
