// Started with its standard input closed, vexa's first files get the lowest descriptors, 0
// among them: the memory file written at the exit must still be saved, its key script read.
#include <gtest/gtest.h>

#include <string>

#include "reliability_support.h"
#include "support/run_vexa.h"

using namespace vexa::test;

TEST(ClosedInput, TheRunStillSavesItsMemory) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + "7{key STO}B={F10}", {}, "exec 0<&-;");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const Bytes saved = dir.read("VEXA.MEM");
  ASSERT_EQ(saved.size(), static_cast<size_t>(kMemoryFile));
  EXPECT_EQ(letter_value(saved, 'B'), stored_integer(7));
  EXPECT_FALSE(dir.exists("VEXA.$$$"));
  // And the next run, again without standard input, starts from it.
  r = dir.run("{Esc}8{key STO}C={F10}", {}, "exec 0<&-;");
  EXPECT_EQ(r.status, 0) << r.err;
  const Bytes again = dir.read("VEXA.MEM");
  ASSERT_EQ(again.size(), static_cast<size_t>(kMemoryFile));
  EXPECT_EQ(letter_value(again, 'B'), stored_integer(7));
  EXPECT_EQ(letter_value(again, 'C'), stored_integer(8));
}
