// Program execution against GNU bc: a 10,000-step counting loop (IS>( with Goto) and the sum
// of 1/K^2 for K = 1 to 1000, run as calculator programs in process and as bc scripts
// (scale=13) in a bc subprocess, whose time is taken less that of an empty bc run so that
// process start-up is not counted. The goal is at least three times bc's speed on both.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/access/core_entry.h"
#include "core/base/contexts.h"
#include "core/base/tokens.h"
#include "core/eval/evaluator.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "program_memory.h"

namespace {

using namespace vexa;
using Clock = std::chrono::steady_clock;

constexpr uint8_t kBreak = tok::kLineBreak;

// 0->K, Lbl A, IS>(K,9999, Goto A: 10,000 steps of K.
const std::vector<uint8_t> kCounting = {
    tok::kDigit0, tok::kSto, tok::kK, kBreak,
    tok::kLbl, tok::kA, kBreak,
    tok::kIsGreater, tok::kK, tok::kComma, tok::kDigit9, tok::kDigit9, tok::kDigit9, tok::kDigit9, kBreak,
    tok::kGoto, tok::kA,
};

// 0->S, 1->K, Lbl A, S+1/K^2->S, IS>(K,1000, Goto A.
const std::vector<uint8_t> kSum = {
    tok::kDigit0, tok::kSto, tok::kS, kBreak,
    tok::kDigit1, tok::kSto, tok::kK, kBreak,
    tok::kLbl, tok::kA, kBreak,
    tok::kS, tok::kPlus, tok::kDigit1, tok::kDivide, tok::kK, tok::kSquared, tok::kSto, tok::kS, kBreak,
    tok::kIsGreater, tok::kK, tok::kComma, tok::kDigit1, tok::kDigit0, tok::kDigit0, tok::kDigit0, kBreak,
    tok::kGoto, tok::kA,
};

const char* const kBcCounting = "k=0\nwhile(k<10000){k=k+1}\nk\n";
const char* const kBcSum = "scale=13\ns=0\nfor(k=1;k<=1000;k++){s=s+1/(k^2)}\ns\n";

void run_program(benchmark::State& state, const std::vector<uint8_t>& body) {
  bench::load_program(body);
  for (auto _ : state) {
    evaluate_text(ram::kEntryLine, ram::kEntryLine + 2);
    benchmark::DoNotOptimize(g_ram[ram::letter_var(tok::kK)]);
  }
}

// Runs bc on `script` (through a pipe to its standard input, output discarded); the seconds
// it took, or a negative value when bc could not be run.
double bc_seconds(const char* script) {
  int in[2];
  if (pipe(in) != 0) return -1;
  auto start = Clock::now();
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(in[0], 0);
    close(in[0]);
    close(in[1]);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
    execlp("bc", "bc", "-q", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  size_t n = std::strlen(script);
  bool written = write(in[1], script, n) == static_cast<ssize_t>(n);
  close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return seconds;
}

void run_bc(benchmark::State& state, const char* script) {
  if (bc_seconds("") < 0) {
    state.SkipWithError("bc cannot be run: install the Debian package bc");
    return;
  }
  for (auto _ : state) {
    double empty = bc_seconds("");
    double loop = bc_seconds(script);
    if (empty < 0 || loop < 0) {
      state.SkipWithError("bc failed");
      return;
    }
    state.SetIterationTime(loop > empty ? loop - empty : 0);
  }
}

void BM_ProgramCountingLoop(benchmark::State& state) { run_program(state, kCounting); }
void BM_BcCountingLoop(benchmark::State& state) { run_bc(state, kBcCounting); }
void BM_ProgramSumOfInverseSquares(benchmark::State& state) { run_program(state, kSum); }
void BM_BcSumOfInverseSquares(benchmark::State& state) { run_bc(state, kBcSum); }

BENCHMARK(BM_ProgramCountingLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BcCountingLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_ProgramSumOfInverseSquares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BcSumOfInverseSquares)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
