// A script used up while the calculator computes: the user is gone, as from a closed window,
// so the job its last key started (a long computation on the home screen, a graph redraw, a
// program that loops for ever or for a long time) is broken at once and the run ends through
// the normal shutdown with the memory saved.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "busy_jobs.h"
#include "core/real/real.h"
#include "support/case_name.h"
#include "support/run_vexa.h"
#include "support/vexa_process.h"

using namespace vexa::test;
using std::chrono::milliseconds;

namespace {

// Far longer than any run here takes when its job is broken; a run that outlives it hangs.
constexpr milliseconds kEndLimit{30000};

// 0->A, Lbl 1, A+1->A, If A<3000000, Goto 1: three million steps.
const std::string kLongLoop =
    std::string(kStart) + kStore +
    "{key PRGM}{S-Right}1{S-Down}{paste 0->A\\nLbl 1\\nA+1->A\\nIf A<3000000\\nGoto 1}"
    "{F6}{key CLEAR}{key PRGM}1=";

struct Case {
  const char* name;
  std::string keys;
  Job job;  // what the saved memory shows of the broken job
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ScriptEnd : public ::testing::TestWithParam<Case> {};

TEST_P(ScriptEnd, BreaksTheJobOfTheLastKeyAndSaves) {
  const Case& c = GetParam();
  RunDir dir;
  dir.write("script.txt", Bytes(c.keys.begin(), c.keys.end()));
  VexaProcess p(dir.path(), "script.txt");
  const RunEnd end = p.wait(kEndLimit);

  ASSERT_FALSE(end.timed_out) << "the run went on after its script";
  EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
  EXPECT_EQ(end.status, 0);
  const std::string& out = p.output();
  const std::string exit_text = kExitText;
  EXPECT_TRUE(out.size() >= exit_text.size() &&
              out.compare(out.size() - exit_text.size(), std::string::npos, exit_text) == 0)
      << "no orderly exit:\n" << out;
  const Bytes saved = dir.read("VEXA.MEM");
  expect_job_broken(saved, c.job);
  if (c.keys == kLongLoop) {
    // Broken within its first steps, not after running on for a while: A below 1000, its
    // exponent below 3.
    const Bytes a = letter_value(saved, 'A');
    ASSERT_FALSE(a.empty());
    EXPECT_LT(a[0], vexa::real::kBias + 3) << "A ran on";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, ScriptEnd,
    ::testing::Values(Case{"Computation", script(Job::kComputation), Job::kComputation},
                      Case{"Graph", script(Job::kGraph), Job::kGraph},
                      Case{"EndlessProgram", script(Job::kProgram), Job::kProgram},
                      Case{"LongProgram", kLongLoop, Job::kProgram}),
    vexa::test::kCaseName);

}  // namespace

// The keys of a paste go on after its script item: a paste that ends the script is typed to
// its end, each of its lines computed, before the run ends.
TEST(ScriptEnd, APasteThatEndsTheScriptIsTypedWhole) {
  RunDir dir;
  const RunResult run = dir.run(std::string(kStart) + "{paste 1->A\\n2->B\\n3->C\\n}");
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes saved = dir.read("VEXA.MEM");
  EXPECT_EQ(letter_value(saved, 'A'), stored_integer(1));
  EXPECT_EQ(letter_value(saved, 'B'), stored_integer(2));
  EXPECT_EQ(letter_value(saved, 'C'), stored_integer(3));
}
