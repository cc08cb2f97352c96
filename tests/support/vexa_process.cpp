/*
 * Starts vexa with its standard output on a pipe and lets a test follow it while it runs. Both
 * wait_for_output and wait pull data through read_some, which appends to out_ and sets out_fd_ to
 * -1 at end of file. Once wait has collected the child, reaped_ keeps the other methods from
 * signalling a process id that the system may have given to another process. Call wait once; the
 * destructor cleans up if it was never called.
 */
#include "vexa_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vexa::test {

VexaProcess::VexaProcess(const std::filesystem::path& dir, const std::string& script) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  const std::string err = (dir / "stderr.txt").string();
  // Taken before the fork, so times measured from it include the process start.
  started_ = Clock::now();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    int in = open("/dev/null", O_RDONLY);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || e < 0) _exit(127);
    dup2(in, 0);
    dup2(pipe_fds[1], 1);
    dup2(e, 2);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    std::vector<std::string> words = {VEXA_BINARY, "--script", script};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent must drop its write end, or the pipe would never report end of file after the child
  // is gone.
  close(pipe_fds[1]);
  out_fd_ = pipe_fds[0];
}

VexaProcess::~VexaProcess() {
  if (!reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_fd_ >= 0) close(out_fd_);
}

bool VexaProcess::read_some(int ms) {
  if (out_fd_ < 0) return false;
  pollfd p{out_fd_, POLLIN, 0};
  // True means that the pipe is still open, not that something was read: a timeout returns true as
  // well.
  if (poll(&p, 1, ms) <= 0) return true;
  char buf[4096];
  ssize_t n = read(out_fd_, buf, sizeof buf);
  if (n <= 0) {
    close(out_fd_);
    out_fd_ = -1;
    return false;
  }
  out_.append(buf, static_cast<size_t>(n));
  return true;
}

bool VexaProcess::wait_for_output(const std::string& text, std::chrono::milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (out_.find(text) == std::string::npos) {
    // Waiting in steps of 1 ms lets the time limit be checked even when the run prints nothing.
    if (Clock::now() >= end || !read_some(1)) return out_.find(text) != std::string::npos;
  }
  return true;
}

void VexaProcess::signal(int sig) const {
  if (!reaped_) kill(pid_, sig);
}

void VexaProcess::close_output() {
  if (out_fd_ >= 0) close(out_fd_);
  out_fd_ = -1;
}

RunEnd VexaProcess::wait(std::chrono::milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  RunEnd r;
  int raw = 0;
  for (;;) {
    pid_t done = waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) break;
    if (Clock::now() >= end) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &raw, 0);
      r.timed_out = true;
      break;
    }
    // Reading here keeps a talkative run from blocking on a full pipe. Once the pipe is closed
    // read_some returns at once, and the sleep prevents a busy loop.
    if (!read_some(1)) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  reaped_ = true;
  // Output written just before the end may still be in the pipe; this reads on until end of file.
  while (read_some(0)) {
  }
  r.exited = WIFEXITED(raw);
  r.status = r.exited ? WEXITSTATUS(raw) : -1;
  r.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  return r;
}

std::chrono::milliseconds VexaProcess::cpu_time() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The command name in parentheses may hold blanks; the fields count from after it.
  size_t close = text.rfind(')');
  if (reaped_ || close == std::string::npos) return std::chrono::milliseconds(-1);
  // The search took the last parenthesis because the name may contain one itself; adding 2 skips
  // it and the blank, so field 3 comes first.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  // Fields 3 to 15 of the line: utime is the 14th, stime the 15th.
  for (int k = 3; k <= 15 && fields >> field; ++k) {
    if (k == 14) utime = std::stol(field);
    if (k == 15) stime = std::stol(field);
  }
  // Clock ticks become milliseconds: at 100 ticks a second, 25 ticks are 250 ms.
  return std::chrono::milliseconds((utime + stime) * 1000 / sysconf(_SC_CLK_TCK));
}

}  // namespace vexa::test
