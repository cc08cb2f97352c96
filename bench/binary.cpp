// Programs run through the real binary against GNU bc, in the same run: four loops (a counting
// loop with If and Goto, the same with IS>(, the sum of 1/K^2 with If and Goto and with IS>()
// at 100,000 and 1,000,000 steps. Each iteration runs
//   - `vexa --script` on a cold start that types the program, runs it and shows its result,
//     less the same script with a one-step loop (start-up, typing, the save at exit);
//   - bc on the same loop (scale=13 for the sums), less an empty bc run;
//   - the same program in process (the evaluator alone, no shell, no host).
// Times are processor time (user and system) of the child process or of this thread, which the
// load of other processes disturbs far less than the clock on the wall. The counters are
// medians over the iterations (5 at 1,000,000 steps, 15 at 100,000): bc/vexa (the goal is at
// least 3) and bin/inproc (the binary's time over the in-process time; the goal is at most
// 1.2). The binary's result is checked against the loop's known value and bc's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/access/core_entry.h"
#include "core/access/value_text.h"
#include "core/base/tokens.h"
#include "core/eval/evaluator.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "program_memory.h"
#include "shell/host_view.h"
#include "utilities/program_plain_text.h"

namespace {

using namespace vexa;
namespace fs = std::filesystem;

struct Loop {
  const char* name;
  // The program text and the bc script, "N" standing for the step count.
  const char* program;
  const char* bc;
  uint8_t result;  // the variable the program shows at its end
  bool sum;        // the result is the sum of 1/K^2 for K = 1 to N, else N itself
};

const Loop kLoops[] = {
    {"IfGotoCount", "0->A\nLbl 1\nA+1->A\nIf A<N\nGoto 1\nDisp A", "a=0\nwhile(a<N){a=a+1}\na\n",
     tok::kA, false},
    {"IsGotoCount", "0->K\nLbl A\nIS>(K,N-1\nGoto A\nDisp K", "k=0\nwhile(k<N){k=k+1}\nk\n", tok::kK,
     false},
    {"IfGotoSum", "0->S\n1->K\nLbl A\nS+1/K^2->S\nK+1->K\nIf K<=N\nGoto A\nDisp S",
     "scale=13\ns=0\nfor(k=1;k<=N;k++){s=s+1/(k^2)}\ns\n", tok::kS, true},
    {"IsGotoSum", "0->S\n1->K\nLbl A\nS+1/K^2->S\nIS>(K,N\nGoto A\nDisp S",
     "scale=13\ns=0\nfor(k=1;k<=N;k++){s=s+1/(k^2)}\ns\n", tok::kS, true},
};

// `text` with every "N-1" and "N" replaced by the numbers.
std::string with_steps(const char* text, long n) {
  std::string s = text;
  for (const auto& [key, value] : {std::pair<std::string, long>{"N-1", n - 1}, {"N", n}}) {
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at))
      s.replace(at, key.size(), std::to_string(value));
  }
  return s;
}

double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

struct ChildRun {
  bool ok = false;
  double cpu = 0;  // user + system seconds
  std::string out;
};

// Runs `argv` in `dir` with `input` on its standard input; its standard output is kept.
ChildRun run_child(const std::vector<std::string>& argv, const fs::path& dir, const std::string& input) {
  ChildRun r;
  int in[2], out[2];
  if (pipe(in) != 0) return r;
  if (pipe(out) != 0) return r;
  pid_t pid = fork();
  if (pid < 0) return r;
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    close(in[0]), close(in[1]), close(out[0]), close(out[1]), close(null);
    if (chdir(dir.c_str()) != 0) _exit(127);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  bool written = write(in[1], input.data(), input.size()) == static_cast<ssize_t>(input.size());
  close(in[1]);
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) r.out.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  r.ok = written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

class TempDir {
 public:
  TempDir() {
    std::string templ = (fs::temp_directory_path() / "vexa-bench-XXXXXX").string();
    if (mkdtemp(templ.data())) path_ = templ;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The key script of a cold start that types the program as program 1, runs it and shows the
// screen (the output also keeps the script from ending while the program runs).
std::string key_script(const std::string& program) {
  std::string text;
  for (char c : program) text += c == '\n' ? std::string("\\n") : std::string(1, c);
  return "{Enter}{Esc}{key PRGM}{S-Right}1{S-Down}{paste " + text +
         "}{F6}{key CLEAR}{key PRGM}1={text}";
}

// The binary's run of the program: processor seconds and the screen's text.
ChildRun run_vexa(const std::string& program) {
  TempDir dir;
  std::ofstream(dir.path() / "script.txt") << key_script(program);
  return run_child({VEXA_BINARY, "--script", "script.txt"}, dir.path(), "");
}

ChildRun run_bc(const std::string& script) {
  TempDir dir;
  return run_child({"bc", "-q"}, dir.path(), script);
}

double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The program in process, as the benchmark of the evaluator runs it: program 1 and the entry
// "Prgm1" in a reset memory, the running program's screen already current. Returns the
// processor seconds, and the result as the calculator shows it in *shown.
double run_in_process(const std::string& program, uint8_t result, std::string* shown) {
  std::vector<uint8_t> body;
  TextError error;
  if (!text_to_tokens(program, &body, ram::kProgramAreaSize, &error)) return -1;
  bench::load_program(body);
  const double start = thread_seconds();
  evaluate_text(ram::kEntryLine, ram::kEntryLine + 2);
  const double used = thread_seconds() - start;
  format_variable(result);
  shown->clear();
  for (int i = 0; i < kVariableTextWidth; ++i)
    shown->append(host_view::calculator_char_utf8(ram_byte(ram::kDisplayText + i) & 0x7F));
  return used;
}

// The first number in `text` that lies within `tolerance` of `expected`.
bool shows_value(const std::string& text, double expected, double tolerance) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i])) && text[i] != '.') continue;
    char* end = nullptr;
    const double v = std::strtod(text.c_str() + i, &end);
    if (end != text.c_str() + i && std::fabs(v - expected) <= tolerance) return true;
    i = static_cast<size_t>(end - text.c_str());
  }
  return false;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_Loop(benchmark::State& state, const Loop& loop) {
  const long steps = state.range(0);
  const std::string program = with_steps(loop.program, steps);
  const std::string one_step = with_steps(loop.program, 1);
  const std::string bc = with_steps(loop.bc, steps);
  if (!run_bc("").ok) {
    state.SkipWithError("bc cannot be run: install the Debian package bc");
    return;
  }
  double expected = static_cast<double>(steps);
  if (loop.sum) {
    expected = 0;
    for (long k = steps; k >= 1; --k)
      expected += 1.0 / (static_cast<double>(k) * static_cast<double>(k));
  }
  // Both round every term (13 digits, bc truncates at scale=13), which over a million terms
  // moves the last few digits.
  const double tolerance = loop.sum ? 1e-6 : 0;
  std::vector<double> vexa_s, bc_s, inproc_s;
  for (auto _ : state) {
    const ChildRun full = run_vexa(program), start = run_vexa(one_step);
    const ChildRun bc_full = run_bc(bc), bc_empty = run_bc("");
    std::string shown;
    const double inproc = run_in_process(program, loop.result, &shown);
    if (!full.ok || !start.ok || !bc_full.ok || !bc_empty.ok || inproc < 0) {
      state.SkipWithError("a run failed");
      return;
    }
    if (!shows_value(full.out, expected, tolerance) || !shows_value(bc_full.out, expected, tolerance) ||
        !shows_value(shown, expected, tolerance)) {
      state.SkipWithError(("a wrong result: vexa " + full.out + ", bc " + bc_full.out +
                           ", in process " + shown).c_str());
      return;
    }
    vexa_s.push_back(std::max(full.cpu - start.cpu, 1e-6));
    bc_s.push_back(std::max(bc_full.cpu - bc_empty.cpu, 1e-6));
    inproc_s.push_back(inproc);
    state.SetIterationTime(vexa_s.back());
  }
  const double v = median(vexa_s), b = median(bc_s), p = median(inproc_s);
  state.counters["vexa_ms"] = v * 1e3;
  state.counters["bc_ms"] = b * 1e3;
  state.counters["inproc_ms"] = p * 1e3;
  state.counters["bc/vexa"] = b / v;
  state.counters["bin/inproc"] = v / p;
}

// The short loops take a few milliseconds, where the load of other processes moves a single
// run's time by a good part of it: more runs for their medians.
struct Size {
  long steps;
  int runs;
};
constexpr Size kSizes[] = {{1000000, 5}, {100000, 15}};

[[maybe_unused]] const bool kRegistered = [] {
  for (const Loop& loop : kLoops) {
    for (const Size& size : kSizes) {
      benchmark::RegisterBenchmark((std::string("BM_Binary/") + loop.name).c_str(),
                                   [&loop](benchmark::State& s) { BM_Loop(s, loop); })
          ->Arg(size.steps)
          ->UseManualTime()
          ->Iterations(size.runs)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
