// Random key sessions in a row, each starting from the memory file the one before it saved, as
// a user comes back day after day: every start after the first must be a warm start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/memory/image_check.h"
#include "support/memory_file_layout.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

constexpr int kHeader = mem_file::kHeaderSize;
using mem_file::kFileSize;

// Keys of the calculator view, the display view's keys, and F8 between the two. F9 and the
// UTILS and EXIT buttons are left out; the session ends are added separately.
const std::vector<std::string> kKeys = [] {
  std::vector<std::string> keys;
  for (const char* k : {"{F1}", "{F2}", "{F3}", "{F4}", "{F5}", "{F6}", "{F7}", "{Esc}", "{Ins}",
                        "{Del}", "{S-Up}", "{S-Down}", "{S-Left}", "{S-Right}", "=", "=", "=",
                        "{S-Down}", "{S-Down}", "{break}=", "{F8}"})
    keys.push_back(k);
  for (char c : std::string("0123456789+-*/^().ABXYZ\",? "))
    keys.push_back(std::string(1, c));
  for (const char* name : {"Y=", "RANGE", "ZOOM", "TRACE", "GRAPH", "2nd", "INS", "DEL", "LEFT",
                           "UP", "ALPHA", "X|T", "MODE", "DOWN", "RIGHT", "MATH", "MATRX", "PRGM",
                           "VARS", "CLEAR", "X^-1", "SIN", "COS", "TAN", "^", "X^2", "EE", "(",
                           ")", "/", "LOG", "7", "8", "9", "*", "LN", "4", "5", "6", "-", "STO",
                           "1", "2", "3", "+", "ON", "0", ".", "(-)", "ENTER", "DISPLAY"})
    keys.push_back(std::string("{key ") + name + "}");
  return keys;
}();
const std::vector<std::string> kDisplayViewKeys = {
    "{F8}", "{key CALC}", "{key UP}", "{key DOWN}", "{key LEFT}", "{key RIGHT}", "{key ENTER}",
    "{S-Up}", "{S-Down}", "{S-Left}", "{S-Right}", "=", "{Esc}", "{F6}", "7"};

bool switches_view(const std::string& key) {
  return key == "{F8}" || key == "{key DISPLAY}" || key == "{key CALC}";
}

// EXIT, OFF (2nd then ON), or nothing: the script's end.
const char* const kEnds[] = {"{F10}", "{F6}{Esc}", ""};

std::string random_session(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(3, 40);
  std::uniform_int_distribution<size_t> end(0, std::size(kEnds) - 1);
  std::string script;
  bool display_view = false;  // every session starts in the calculator view
  for (int n = length(rng); n > 0; --n) {
    const std::vector<std::string>& keys = display_view ? kDisplayViewKeys : kKeys;
    const std::string& key = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)];
    if (switches_view(key)) display_view = !display_view;
    script += key;
  }
  return script + kEnds[end(rng)];
}

// Why the warm-start check refuses a saved file, for the failure message.
std::string refusal(const std::vector<uint8_t>& f) {
  if (f.size() != static_cast<size_t>(kFileSize)) return "file of " + std::to_string(f.size()) + " bytes";
  const char* fault = vexa::image_fault(f.data() + kHeader);
  return fault ? fault : "none";
}

class SessionChain : public ::testing::TestWithParam<unsigned> {};

// 75 sessions a chain in the suite; a soak sets VEXA_SESSIONS to run longer chains.
int sessions_per_chain() {
  const char* n = std::getenv("VEXA_SESSIONS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 75;
}

TEST_P(SessionChain, EverySavedMemoryWarmStarts) {
  const int kSessions = sessions_per_chain();
  std::mt19937 rng(GetParam());
  RunDir dir;
  std::string previous = "{Enter}";  // the first start answers the new-file prompt
  ASSERT_EQ(dir.run(previous + "{F10}").status, 0);
  for (int i = 0; i < kSessions; ++i) {
    std::string script = random_session(rng);
    std::vector<uint8_t> saved = dir.read("VEXA.MEM");
    RunResult r = dir.run(script);
    bool warm = r.out.rfind(kWarmStartText, 0) == 0 &&
                r.out.find("not found or is invalid") == std::string::npos;
    ASSERT_TRUE(warm) << "session " << i << " started cold after\n  " << previous
                      << "\nrefused for: " << refusal(saved);
    ASSERT_EQ(r.status, 0) << "session " << i << ": " << script << "\n" << r.err;
    ASSERT_FALSE(dir.exists("VEXA.BK1")) << "session " << i;
    previous = script;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SessionChain, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
