// SIGTERM, SIGINT and SIGHUP while the calculator is busy (a long computation on the home
// screen, a graph redraw, a program that loops for ever): the job is broken, the run ends
// through the normal shutdown with status 0, and VEXA.MEM keeps what was stored before.
#include <gtest/gtest.h>

#include <signal.h>

#include <ostream>
#include <string>
#include <thread>

#include "busy_jobs.h"
#include "support/case_name.h"
#include "support/run_vexa.h"
#include "support/vexa_process.h"

using namespace vexa::test;
using std::chrono::milliseconds;

namespace {

struct Case {
  const char* name;
  int signal;
  Job job;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"SIGTERM_Computation", SIGTERM, Job::kComputation}, {"SIGINT_Computation", SIGINT, Job::kComputation},
    {"SIGHUP_Computation", SIGHUP, Job::kComputation},   {"SIGTERM_Graph", SIGTERM, Job::kGraph},
    {"SIGINT_Graph", SIGINT, Job::kGraph},               {"SIGHUP_Graph", SIGHUP, Job::kGraph},
    {"SIGTERM_Program", SIGTERM, Job::kProgram},         {"SIGINT_Program", SIGINT, Job::kProgram},
    {"SIGHUP_Program", SIGHUP, Job::kProgram},
};

constexpr milliseconds kStartLimit{120000};
constexpr milliseconds kEndLimit{60000};
// Processor time the run must have spent in its job before the signal: it is inside it then.
constexpr milliseconds kBusy{150};

class ExitSignals : public ::testing::TestWithParam<Case> {};

TEST_P(ExitSignals, EndThroughTheShutdownWithTheMemorySaved) {
  const Case& c = GetParam();
  RunDir dir;
  // The wait after the job's key makes the script a user who waits for its end: a script
  // used up while the calculator computes would break the job itself.
  const std::string keys = script(c.job) + "{wait 1}";
  dir.write("script.txt", Bytes(keys.begin(), keys.end()));
  VexaProcess p(dir.path(), "script.txt");

  const Clock::time_point limit = Clock::now() + kStartLimit;
  while (!dir.exists(kMarker) && Clock::now() < limit) std::this_thread::sleep_for(milliseconds(5));
  ASSERT_TRUE(dir.exists(kMarker)) << "the job never began\n" << p.output();
  const milliseconds at_marker = p.cpu_time();
  while (p.cpu_time() >= milliseconds(0) && p.cpu_time() - at_marker < kBusy && Clock::now() < limit)
    std::this_thread::sleep_for(milliseconds(5));
  ASSERT_GE(p.cpu_time() - at_marker, kBusy) << "the run is not busy in its job";
  p.signal(c.signal);
  const RunEnd end = p.wait(kEndLimit);

  ASSERT_FALSE(end.timed_out) << "the signal did not end the run";
  EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
  EXPECT_EQ(end.status, 0);
  const std::string& out = p.output();
  EXPECT_TRUE(out.size() >= std::string(kExitText).size() &&
              out.compare(out.size() - std::string(kExitText).size(), std::string::npos, kExitText) == 0)
      << "no orderly exit:\n" << out;
  EXPECT_FALSE(dir.exists("VEXA.BK1"));
  expect_job_broken(dir.read("VEXA.MEM"), c.job);
}

INSTANTIATE_TEST_SUITE_P(Jobs, ExitSignals, ::testing::ValuesIn(kCases), vexa::test::kCaseName);

}  // namespace
