// The jobs that keep the calculator busy in the signal and script-end tests: a long
// computation on the home screen, a graph redraw and a program that loops for ever, each
// started by the last key of its script, after B has been stored.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/base/contexts.h"
#include "core/base/error.h"
#include "reliability_support.h"
#include "support/run_vexa.h"

namespace vexa::test {

enum class Job { kComputation, kGraph, kProgram };

// Function references to the next function, per function: a value of Y1 takes this to the
// third power values of Y4.
inline constexpr int kReferences = 50;
inline constexpr int kHomeReferences = 40;  // Y1 typed this many times into the home computation

inline const std::string kStore = "7{key STO}B=";  // stored before the job: B is 7
inline const char* const kMarker = "started.ram";   // written at the key wait just before the job

inline std::string function_reference(int f) { return "{F6}{key VARS}" + std::to_string(f); }

inline std::string repeated(const std::string& keys, int n, const std::string& between) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? between : "") + keys;
  return s;
}

// Y1 to Y3 each the sum of many references to the next, Y4 = sin X: every value of Y1
// evaluates Y4 kReferences^3 times.
inline std::string slow_functions() {
  std::string keys = "{F1}";
  for (int f = 2; f <= 4; ++f) keys += repeated(function_reference(f), kReferences, "+") + "=";
  return keys + "{key SIN}{key X|T}={key 2nd}{key CLEAR}";
}

inline std::string script(Job job) {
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

// The saved memory of a run whose job was broken, not finished: B as stored before it, and a
// computation or a program stopped at ERR:BREAK, a graph redraw with the graph still to be
// drawn.
inline void expect_job_broken(const Bytes& saved, Job job) {
  ASSERT_EQ(saved.size(), static_cast<size_t>(kMemoryFile));
  EXPECT_EQ(letter_value(saved, 'B'), stored_integer(7));
  if (job == Job::kGraph) {
    EXPECT_EQ(saved_byte(saved, ram::kContext), ctx::kGraph);
    EXPECT_TRUE(saved_byte(saved, ram::kFlags + flags::kGraphDirty.byte) &
                (1 << flags::kGraphDirty.bit));
  } else {
    EXPECT_EQ(saved_byte(saved, ram::kContext), ctx::kErrorMenu);
    EXPECT_EQ(saved_byte(saved, ram::kLastError), err::kBreak);
  }
}

}  // namespace vexa::test
