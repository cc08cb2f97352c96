// A standard output that goes away (the reader of a pipe ends, as `vexa ... | head` does)
// must not end the program before its memory is saved.
#include <gtest/gtest.h>

#include <string>

#include "reliability_support.h"
#include "support/run_vexa.h"
#include "support/vexa_process.h"

using namespace vexa::test;

TEST(ClosedOutput, TheRunStillEndsThroughTheShutdownAndSaves) {
  RunDir dir;
  // Output commands write to the closed pipe before the exit writes its own lines there.
  const std::string keys = std::string(kStart) + "7{key STO}B={text}{text}{F10}";
  dir.write("script.txt", Bytes(keys.begin(), keys.end()));
  VexaProcess p(dir.path(), "script.txt");
  p.close_output();
  const RunEnd end = p.wait(std::chrono::milliseconds(60000));
  ASSERT_FALSE(end.timed_out);
  EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
  EXPECT_EQ(end.status, 0);
  const Bytes saved = dir.read("VEXA.MEM");
  ASSERT_EQ(saved.size(), static_cast<size_t>(kMemoryFile));
  EXPECT_EQ(letter_value(saved, 'B'), stored_integer(7));
}
