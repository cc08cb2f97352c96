// When a script read as it runs is used up: only once its input has ended with nothing but
// blanks after the last step. While a pipe stays open more may come, so it is not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "hosts/headless/key_script.h"

using vexa::headless::ScriptReader;
using vexa::headless::Step;

namespace {

TEST(ScriptUsedUp, OnlyAtTheInputsEndWithNoStepLeft) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string first = "7 \r\n\t";
  ASSERT_EQ(write(fds[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
  ScriptReader reader(fds[0], nullptr);
  Step step;
  std::string error;
  ASSERT_EQ(reader.next(&step, &error), ScriptReader::Next::kStep);
  EXPECT_FALSE(reader.used_up()) << "the pipe is still open";
  const std::string more = "8";
  ASSERT_EQ(write(fds[1], more.data(), more.size()), static_cast<ssize_t>(more.size()));
  EXPECT_FALSE(reader.used_up()) << "a step is left";
  ASSERT_EQ(reader.next(&step, &error), ScriptReader::Next::kStep);
  close(fds[1]);
  EXPECT_TRUE(reader.used_up());
  EXPECT_EQ(reader.next(&step, &error), ScriptReader::Next::kEnd);
}

TEST(ScriptUsedUp, AWholeTextAfterItsLastStep) {
  ScriptReader reader(std::string("{Enter}9\n"));
  Step step;
  std::string error;
  ASSERT_EQ(reader.next(&step, &error), ScriptReader::Next::kStep);
  EXPECT_FALSE(reader.used_up());
  ASSERT_EQ(reader.next(&step, &error), ScriptReader::Next::kStep);
  EXPECT_TRUE(reader.used_up());
}

}  // namespace
