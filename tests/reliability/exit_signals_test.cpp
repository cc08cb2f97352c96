// SIGTERM, SIGINT and SIGHUP while the calculator is busy (a long computation on the home
// screen, a graph redraw, a program that loops for ever): the job is broken, the run ends
// through the normal shutdown with status 0, and VEXA.MEM keeps what was stored before.
#include <gtest/gtest.h>

#include <signal.h>

#include <ostream>
#include <string>
#include <thread>

#include "core/base/contexts.h"
#include "core/base/error.h"
#include "reliability_support.h"
#include "support/run_vexa.h"
#include "support/vexa_process.h"

using namespace vexa::test;
using std::chrono::milliseconds;

namespace {

namespace ram = vexa::ram;
namespace ctx = vexa::ctx;

enum class Job { kComputation, kGraph, kProgram };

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
// Function references to the next function, per function: a value of Y1 takes this to the
// third power values of Y4.
constexpr int kReferences = 50;
constexpr int kHomeReferences = 40;  // Y1 typed this many times into the home computation

const std::string kStore = "7{key STO}B=";  // stored before the job: B is 7
const char* const kMarker = "started.ram";   // written at the key wait just before the job

std::string function_reference(int f) { return "{F6}{key VARS}" + std::to_string(f); }

std::string repeated(const std::string& keys, int n, const std::string& between) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? between : "") + keys;
  return s;
}

// Y1 to Y3 each the sum of many references to the next, Y4 = sin X: every value of Y1
// evaluates Y4 kReferences^3 times.
std::string slow_functions() {
  std::string keys = "{F1}";
  for (int f = 2; f <= 4; ++f) keys += repeated(function_reference(f), kReferences, "+") + "=";
  return keys + "{key SIN}{key X|T}={key 2nd}{key CLEAR}";
}

std::string script(Job job) {
  std::string keys = std::string(kStart) + kStore;
  switch (job) {
    case Job::kComputation:
      keys += slow_functions() + "1{key STO}{key X|T}=";
      return keys + "{ram " + kMarker + "}" + repeated(function_reference(1), kHomeReferences, "+") + "=";
    case Job::kGraph:
      return keys + slow_functions() + "{ram " + kMarker + "}{F5}";
    case Job::kProgram:
      // Program 1: Lbl 1, Goto 1.
      keys += "{key PRGM}{S-Right}1{key DOWN}{key PRGM}11={key PRGM}21{key 2nd}{key CLEAR}";
      return keys + "{ram " + kMarker + "}{key PRGM}1=";
  }
  return keys;
}

class ExitSignals : public ::testing::TestWithParam<Case> {};

TEST_P(ExitSignals, EndThroughTheShutdownWithTheMemorySaved) {
  const Case& c = GetParam();
  RunDir dir;
  const std::string keys = script(c.job);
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
  const Bytes saved = dir.read("VEXA.MEM");
  ASSERT_EQ(saved.size(), static_cast<size_t>(kMemoryFile));
  EXPECT_EQ(letter_value(saved, 'B'), stored_integer(7));
  // The job was broken, not finished: a computation or a program stops at ERR:BREAK, a graph
  // redraw stops with the graph still to be drawn.
  if (c.job == Job::kGraph) {
    EXPECT_EQ(saved_byte(saved, ram::kContext), ctx::kGraph);
    EXPECT_TRUE(saved_byte(saved, ram::kFlags + vexa::flags::kGraphDirty.byte) &
                (1 << vexa::flags::kGraphDirty.bit));
  } else {
    EXPECT_EQ(saved_byte(saved, ram::kContext), ctx::kErrorMenu);
    EXPECT_EQ(saved_byte(saved, ram::kLastError), vexa::err::kBreak);
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, ExitSignals, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
