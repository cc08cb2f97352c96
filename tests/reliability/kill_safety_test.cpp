// SIGKILL at random moments of runs that each load the memory file, change one variable and
// save at EXIT, one after the other in the same directory: whatever moment the kill hits,
// VEXA.MEM must be the previous file or the complete new one, and the next start loads it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "reliability_support.h"
#include "support/run_vexa.h"
#include "support/vexa_process.h"

using namespace vexa::test;
using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::milliseconds;

namespace {

constexpr int kRuns = 200;
constexpr unsigned kSeed = 20261218;
constexpr unsigned kBackupSeed = kSeed + 1;
constexpr milliseconds kRunLimit{60000};
constexpr milliseconds kRenameLimit{10000};
// A quarter of the kills fall anywhere in a run up to a little after the save, the others
// inside the save: after the line that announces it, within a little more than the time the
// save took up to its rename.
constexpr int kAnywhereOneIn = 4;
constexpr double kSaveWindowMargin = 1.25;

// Adds one to A, then EXIT saves; a start from a file that is not loaded first answers the
// new-file prompt and takes the start message away.
const std::string kScript = "A+1{key STO}A={F10}";
const std::string kColdScript = std::string(kStart) + kScript;
const char* const kSaveLine = "Updating VEXA.MEM";

bool started_warm(const std::string& out) {
  return out.rfind(kWarmStartText, 0) == 0 && out.find("not found or is invalid") == std::string::npos;
}

struct Tally {
  int before_save = 0;      // killed before the save began: the old file
  int save_no_temp = 0;     // killed inside the save before its new file was there: the old file
  int save_temp_left = 0;   // killed while the new file was written, closed or renamed: the old file
  int new_complete = 0;     // killed after the rename: the new file
  int finished = 0;         // the run ended before the kill: the new file
  std::string runs;         // each run's result by its letter: b, s, t, n, f in that order

  void note(int* count, char letter) {
    ++*count;
    runs += letter;
  }

  void print(const char* what, int count, unsigned seed) const {
    std::printf("kill safety, %s, %d runs (seed %u):\n"
                "  b killed before the save began, old file kept:      %d\n"
                "  s killed in the save before its new file, old kept:  %d\n"
                "  t killed with a new *.$$$ left behind, old kept:     %d\n"
                "  n killed after the rename, new file complete:        %d\n"
                "  f ended before the kill, new file complete:          %d\n",
                what, count, seed, before_save, save_no_temp, save_temp_left, new_complete, finished);
    constexpr size_t kPerLine = 50;
    for (size_t i = 0; i < runs.size(); i += kPerLine)
      std::printf("  runs %3zu-%3zu: %s\n", i + 1, std::min(i + kPerLine, runs.size()),
                  runs.substr(i, kPerLine).c_str());
  }
  // Kills must have hit both sides of the rename and the writing of the temporary file, or
  // the runs prove nothing about the save.
  void expect_spread() const {
    EXPECT_GT(save_temp_left, 0);
    EXPECT_GT(before_save + save_no_temp + save_temp_left, 0);
    EXPECT_GT(new_complete + finished, 0);
  }
};

// The run without a kill, from the same file in a directory of its own: the new file a
// complete save gives, the time from the start to the save's line and from there to the
// rename that puts the new file in place (the end of the run can take much longer: a
// sanitized build checks for leaks then).
struct Reference {
  Bytes file;
  microseconds to_save{0}, save{0};
};

// The file's inode number, 0 when there is none: a rename over the file changes it.
ino_t inode(const std::filesystem::path& file) {
  struct stat st;
  return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

Reference reference_run(const RunDir& dir, const Bytes& old, const std::string& script, int run) {
  dir.write("VEXA.MEM", old);
  dir.write("script.txt", Bytes(script.begin(), script.end()));
  const ino_t before = inode(dir.path() / "VEXA.MEM");
  VexaProcess p(dir.path(), "script.txt");
  Reference ref;
  EXPECT_TRUE(p.wait_for_output(kSaveLine, kRunLimit)) << "run " << run;
  const Clock::time_point saving = Clock::now();
  while (inode(dir.path() / "VEXA.MEM") == before && Clock::now() - saving < kRenameLimit) {
  }
  ref.to_save = duration_cast<microseconds>(saving - p.started());
  ref.save = duration_cast<microseconds>(Clock::now() - saving);
  RunEnd end = p.wait(kRunLimit);
  EXPECT_TRUE(end.exited && end.status == 0) << "run " << run << " ended with " << end.status;
  ref.file = dir.read("VEXA.MEM");
  if (script == kScript) {
    EXPECT_TRUE(started_warm(p.output())) << "the file run " << run - 1 << " left was not loaded:\n"
                                          << p.output();
  }
  return ref;
}

// One run in `dir` (its script.txt) killed at a random moment; true when it left the new file.
// VEXA.MEM must be `old` or `ref.file` afterwards.
bool killed_run(const RunDir& dir, std::mt19937& rng, const Bytes& old, const Reference& ref,
                int run, Tally* t) {
  const bool anywhere = std::uniform_int_distribution<int>(1, kAnywhereOneIn)(rng) == 1;
  const double fraction = std::uniform_real_distribution<double>(0, 1)(rng);
  for (const std::string& temp : temp_files_in(dir.path())) std::filesystem::remove(dir.path() / temp);
  VexaProcess p(dir.path(), "script.txt");
  if (anywhere) {
    std::this_thread::sleep_until(
        p.started() + duration_cast<microseconds>((ref.to_save + ref.save * kSaveWindowMargin) * fraction));
  } else {
    EXPECT_TRUE(p.wait_for_output(kSaveLine, kRunLimit)) << "run " << run;
    std::this_thread::sleep_for(duration_cast<microseconds>(ref.save * kSaveWindowMargin * fraction));
  }
  p.signal(SIGKILL);
  const RunEnd end = p.wait(kRunLimit);
  const bool saving = p.output().find(kSaveLine) != std::string::npos;
  const Bytes now = dir.read("VEXA.MEM");
  const bool temp = !temp_files_in(dir.path()).empty();
  EXPECT_TRUE(now == old || now == ref.file)
      << "run " << run << ": VEXA.MEM of " << now.size() << " bytes is neither file";
  if (now == ref.file) {
    if (end.exited) t->note(&t->finished, 'f');
    else t->note(&t->new_complete, 'n');
    EXPECT_TRUE(end.exited ? end.status == 0 : end.signal == SIGKILL) << "run " << run;
    return true;
  }
  EXPECT_EQ(end.signal, SIGKILL) << "run " << run << " ended without a complete save";
  if (!saving) t->note(&t->before_save, 'b');
  else if (temp) t->note(&t->save_temp_left, 't');
  else t->note(&t->save_no_temp, 's');
  return false;
}

// A chain of runs, each from the file the one before left.
TEST(KillSafety, VexaMemIsTheOldOrTheNewCompleteFile) {
  std::mt19937 rng(kSeed);
  RunDir dir, ref_dir;
  ASSERT_EQ(dir.run("{Enter}{F10}").status, 0);
  int saves = 0;  // complete saves so far: the value of A in VEXA.MEM
  Tally t;
  // A run from the same file saves the same new file: the reference is run again only when
  // the file changed, and that run's warm start shows that the new file loads.
  Bytes ref_from;
  Reference ref;
  for (int run = 0; run < kRuns && !::testing::Test::HasFailure(); ++run) {
    const Bytes old = dir.read("VEXA.MEM");
    ASSERT_EQ(letter_value(old, 'A'), stored_integer(saves)) << "run " << run;
    if (old != ref_from) {
      ref = reference_run(ref_dir, old, kScript, run);
      ref_from = old;
    }
    ASSERT_EQ(ref.file.size(), static_cast<size_t>(kMemoryFile)) << "run " << run;
    ASSERT_EQ(letter_value(ref.file, 'A'), stored_integer(saves + 1)) << "run " << run;
    dir.write("script.txt", Bytes(kScript.begin(), kScript.end()));
    if (killed_run(dir, rng, old, ref, run, &t)) ++saves;
  }
  // The last file loads too.
  RunResult last = dir.run("{F10}");
  EXPECT_EQ(last.status, 0);
  EXPECT_TRUE(started_warm(last.out)) << last.out;
  t.print("a chain of saves", kRuns, kSeed);
  t.expect_spread();
}

// Runs that each start from a file that is refused, so that their save first keeps it as
// VEXA.BK1 after moving the older backups up: the kills also land among those moves.
TEST(KillSafety, VexaMemStaysInPlaceWhileTheFoundFileIsKeptAsABackup) {
  constexpr int kBackupRuns = 100;
  const Bytes refused(kMemoryFile, 0x42);
  std::mt19937 rng(kBackupSeed);
  RunDir dir, ref_dir;
  // Every run starts from the same files, so one reference serves them all; its times are
  // the median of a few runs.
  constexpr int kReferences = 5;
  std::vector<Reference> refs;
  for (int i = 0; i < kReferences; ++i) {
    std::filesystem::remove(ref_dir.path() / "VEXA.BK9");
    for (int k = 1; k <= 8; ++k) ref_dir.write("VEXA.BK" + std::to_string(k), Bytes(10, static_cast<uint8_t>(k)));
    refs.push_back(reference_run(ref_dir, refused, kColdScript, 0));
    ASSERT_EQ(refs.back().file, refs.front().file);
    ASSERT_EQ(ref_dir.read("VEXA.BK1"), refused);
  }
  std::sort(refs.begin(), refs.end(), [](const Reference& a, const Reference& b) { return a.save < b.save; });
  const Reference ref = refs[kReferences / 2];
  ASSERT_EQ(ref.file.size(), static_cast<size_t>(kMemoryFile));
  dir.write("script.txt", Bytes(kColdScript.begin(), kColdScript.end()));
  Tally t;
  for (int run = 0; run < kBackupRuns && !::testing::Test::HasFailure(); ++run) {
    // A kill between the link and the rename leaves VEXA.MEM and VEXA.BK1 one file under two
    // names: the files are made anew, not written over.
    std::filesystem::remove(dir.path() / "VEXA.MEM");
    dir.write("VEXA.MEM", refused);
    for (int k = 1; k <= 9; ++k) std::filesystem::remove(dir.path() / ("VEXA.BK" + std::to_string(k)));
    for (int k = 1; k <= 8; ++k) dir.write("VEXA.BK" + std::to_string(k), Bytes(10, static_cast<uint8_t>(k)));
    if (killed_run(dir, rng, refused, ref, run, &t)) {
      EXPECT_EQ(dir.read("VEXA.BK1"), refused) << "run " << run;
    }
  }
  t.print("the found file kept as a backup", kBackupRuns, kBackupSeed);
  t.expect_spread();
}

}  // namespace
