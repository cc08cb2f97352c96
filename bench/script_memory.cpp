// The headless host's peak memory over the length of its key script: the script is read as
// the run goes on, so the peak stays flat from ten thousand to a million keys. Each run gets
// its script through a pipe, as `yes KEYS | vexa --script -` does; the counter is the run's
// peak resident size.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Five keys a line: clear the entry, type 1+1 and evaluate.
const std::string kLine = "{key CLEAR}1+1=\n";
constexpr long kKeysPerLine = 5;
// The start answers the new-file prompt.
const std::string kStart = "{Enter}";

// Runs vexa on `keys` scripted keys in a fresh folder; its peak resident size in KiB, or -1.
long peak_kib(long keys) {
  std::string folder = (std::filesystem::temp_directory_path() / "vexa-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return -1;
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open("/dev/null", O_WRONLY);
    if (chdir(folder.c_str()) != 0 || out < 0) _exit(127);
    dup2(fds[0], STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(VEXA_BINARY, VEXA_BINARY, "--script", "-", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[0]);
  signal(SIGPIPE, SIG_IGN);
  std::string block;
  for (int i = 0; i < 1000; ++i) block += kLine;
  const long lines = keys / kKeysPerLine;
  bool ok = write(fds[1], kStart.data(), kStart.size()) == static_cast<ssize_t>(kStart.size());
  for (long done = 0; ok && done < lines; done += 1000) {
    const size_t n = kLine.size() * static_cast<size_t>(std::min(1000L, lines - done));
    ok = write(fds[1], block.data(), n) == static_cast<ssize_t>(n);
  }
  close(fds[1]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  std::filesystem::remove_all(folder);
  return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

void BM_HeadlessPeakMemoryOverScriptLength(benchmark::State& state) {
  long peak = 0;
  for (auto _ : state) peak = peak_kib(state.range(0));
  if (peak < 0) state.SkipWithError("the run failed");
  state.counters["peak_KiB"] = static_cast<double>(peak);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessPeakMemoryOverScriptLength)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
