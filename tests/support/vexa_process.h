// A vexa run that the test watches and disturbs while it runs: started on a key script in a
// directory, its standard output read as it comes, signalled at a chosen moment, waited for.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace vexa::test {

using Clock = std::chrono::steady_clock;

// How a run ended.
struct RunEnd {
  bool exited = false;  // ended by exit (status below), otherwise by a signal
  int status = -1;      // the exit status
  int signal = 0;       // the signal that ended it
  bool timed_out = false;  // it did not end in time and was killed
};

class VexaProcess {
 public:
  // Starts `vexa --script SCRIPT` in `dir` (standard input empty, standard error to
  // stderr.txt there, standard output to a pipe this object reads).
  VexaProcess(const std::filesystem::path& dir, const std::string& script);
  // A run still going is killed and reaped.
  ~VexaProcess();
  VexaProcess(const VexaProcess&) = delete;
  VexaProcess& operator=(const VexaProcess&) = delete;

  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }
  // Reads standard output until it holds `text`; false when the run closes it first or the
  // time is up.
  bool wait_for_output(const std::string& text, std::chrono::milliseconds limit);
  // Everything read from standard output so far.
  const std::string& output() const { return out_; }
  void signal(int sig) const;
  // Closes this end of the standard output pipe, as a reader that goes away does.
  void close_output();
  // Waits for the end, reading standard output; a run still going after `limit` is killed.
  RunEnd wait(std::chrono::milliseconds limit);
  // The processor time the run has used (user and system), from /proc; -1 once it is gone.
  std::chrono::milliseconds cpu_time() const;

 private:
  // Reads what standard output holds now, waiting at most `ms` for it; false at its end.
  bool read_some(int ms);

  pid_t pid_ = -1;
  int out_fd_ = -1;
  bool reaped_ = false;
  std::string out_;
  Clock::time_point started_;
};

}  // namespace vexa::test
