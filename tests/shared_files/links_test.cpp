// Links and the memory file. A link that someone planted in a shared folder under a name the
// program writes is never written through; a VEXA.MEM that is a link (a memory kept in a
// synced folder) is followed: its target is replaced, with the new file and the backups beside
// the target, and the link stays.
#include "hosts/posix/png_file.h"
#include "shared_files.h"

namespace vexa::test {
namespace {

const Bytes kVictim = {'v', 'i', 'c', 't', 'i', 'm'};

// Plants `name` in `dir` as a link to other/victim.txt.
void plant(const RunDir& dir, const std::string& name) {
  fs::create_directories(dir.path() / "other");
  dir.write("other/victim.txt", kVictim);
  fs::create_symlink(
      fs::relative(dir.path() / "other/victim.txt", (dir.path() / name).parent_path()),
      dir.path() / name);
}

}  // namespace

TEST(PlantedLinks, NoFileOfTheMemoryOrOfAScriptIsWrittenThroughALink) {
  struct Case {
    const char* planted;  // the name of the planted link
    const char* memory;   // what VEXA.MEM holds first: "valid", "refused" or "none"
    const char* script;
  };
  const Case cases[] = {
      {"VEXA.$$$", "valid", "1{key STO}A={F10}"},  // the temporary name of older versions
      {"VEXA.$$$", "none", "{Enter}{F10}"},
      {"VEXA.BK1", "refused", "{Enter}{F10}"},  // the backup a refused file is kept as
      {"VEXA.BK9", "refused", "{Enter}{F10}"},
      {"s.png", "valid", "{screen s.png}{F10}"},  // a key script's output files
      {"l.png", "valid", "{lcd l.png}{F10}"},
      {"r.ram", "valid", "{ram r.ram}{F10}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.planted) + " planted, VEXA.MEM " + c.memory);
    RunDir dir;
    if (std::string(c.memory) == "valid") {
      ASSERT_EQ(dir.run("{Enter}{F10}").status, 0);
    }
    if (std::string(c.memory) == "refused") dir.write("VEXA.MEM", Bytes(8192, 0x42));
    plant(dir, c.planted);
    RunResult r = dir.run(c.script);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(dir.read("other/victim.txt"), kVictim);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / "VEXA.MEM")));
    EXPECT_EQ(dir.read("VEXA.MEM").size(), 8192u);
    if (std::string(c.memory) == "refused") {
      EXPECT_EQ(dir.read("VEXA.BK1"), Bytes(8192, 0x42));
    }
  }
}

// The hosts' own files (a key script's pictures, the window's screenshots): a planted link is
// replaced when the file may replace what is there, and left alone (the write failing) when
// the file must take a free name; its target is never written.
TEST(PlantedLinks, TheHostsFilesNeverGoThroughALink) {
  for (bool exclusive : {false, true}) {
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(exclusive ? "a screenshot" : "a script's file") +
                   (dangling ? ", a dangling link" : ""));
      RunDir dir;
      plant(dir, "shot.png");
      if (dangling) fs::remove(dir.path() / "other/victim.txt");
      const fs::path shot = dir.path() / "shot.png";
      EXPECT_EQ(posix::write_host_file(shot.string(), {1, 2, 3}, exclusive), !exclusive);
      EXPECT_EQ(fs::is_symlink(shot), exclusive);
      if (!exclusive) {
        EXPECT_EQ(dir.read("shot.png"), (Bytes{1, 2, 3}));
      }
      EXPECT_EQ(dir.read("other/victim.txt"), dangling ? Bytes{} : kVictim);
      EXPECT_EQ(fs::exists(dir.path() / "other/victim.txt"), !dangling);
      EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
    }
  }
}

TEST(LinkedMemory, TheSaveReplacesTheFileTheLinkNames) {
  struct Case {
    const char* what;
    const char* link;    // the name given to the program
    const char* points;  // what the link holds
    std::vector<std::string> args;
    const char* target;  // the file it stands for at the end of the links
  };
  const Case cases[] = {
      {"VEXA.MEM", "VEXA.MEM", "store/real.mem", {}, "store/real.mem"},
      {"--memory LINK",
       "work/calc.mem",
       "../store/real.mem",
       {"--memory", "work/calc.mem"},
       "store/real.mem"},
      {"an absolute link", "VEXA.MEM", "", {}, "store/real.mem"},
      {"a link to a link", "VEXA.MEM", "work/hop.mem", {}, "store/real.mem"},
  };
  for (const Case& c : cases) {
    for (const char* kind : {"valid", "refused", "none"}) {
      const std::string memory = kind;
      SCOPED_TRACE(std::string(c.what) + ", the target " + memory);
      RunDir dir;
      fs::create_directories(dir.path() / "store");
      fs::create_directories(dir.path() / "work");
      if (memory == "valid") {
        ASSERT_EQ(dir.run("{Enter}{F10}", {"--memory", c.target}).status, 0);
      }
      if (memory == "refused") dir.write(c.target, Bytes(8192, 0x42));
      const std::string points = *c.points ? c.points : (dir.path() / c.target).string();
      fs::create_symlink(points, dir.path() / c.link);
      if (std::string(c.what) == "a link to a link")
        fs::create_symlink("../store/real.mem", dir.path() / "work/hop.mem");
      const Bytes before = dir.read(c.target);
      const std::string start = memory == "valid" ? "" : "{Enter}";
      RunResult r = dir.run(start + "7{key STO}A={F10}", c.args);
      ASSERT_EQ(r.status, 0) << r.out << r.err;
      // The link is as it was, and its target holds the new memory ...
      EXPECT_TRUE(fs::is_symlink(dir.path() / c.link));
      EXPECT_EQ(fs::read_symlink(dir.path() / c.link).string(), points);
      const Bytes now = dir.read(c.target);
      ASSERT_EQ(now.size(), 8192u);
      EXPECT_NE(now, before);
      EXPECT_EQ(dir.read(c.link), now);
      // ... with the backup of a refused target beside it, and nothing left elsewhere.
      if (memory == "refused") {
        EXPECT_EQ(dir.read("store/real.BK1"), Bytes(8192, 0x42));
      }
      EXPECT_FALSE(dir.exists("VEXA.BK1"));
      EXPECT_FALSE(dir.exists("work/calc.BK1"));
      for (const char* folder : {"", "store", "work"})
        EXPECT_EQ(temp_files_in(dir.path() / folder), std::vector<std::string>{}) << folder;
      // The next start loads it.
      r = dir.run("{F10}", c.args);
      EXPECT_EQ(r.out.find("not found or is invalid"), std::string::npos);
    }
  }
}

// In a folder like /tmp (everyone may write it, only owners delete from it) a VEXA.MEM link
// that another user planted is not followed: the save replaces the link, and the file it
// points to, the user's own, stays as it was.
TEST(LinkedMemory, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "a link of another user's needs root to be made";
  RunDir dir;
  fs::create_directories(dir.path() / "home");
  ASSERT_EQ(dir.run("{Enter}{F10}", {"--memory", "home/mine.mem"}).status, 0);
  const Bytes mine = dir.read("home/mine.mem");
  const fs::path shared = dir.path() / "tmp";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  fs::create_symlink("../home/mine.mem", shared / "VEXA.MEM");
  ASSERT_EQ(::lchown((shared / "VEXA.MEM").c_str(), kNobody, kNobody), 0);
  RunResult r = dir.run("{Enter}7{key STO}A={F10}", {"--memory", "tmp/VEXA.MEM"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(dir.read("home/mine.mem"), mine);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shared / "VEXA.MEM")));
  EXPECT_EQ(dir.read("tmp/VEXA.MEM").size(), 8192u);
  EXPECT_EQ(files_in(dir.path() / "home"), std::vector<std::string>{"mine.mem"});
}

}  // namespace vexa::test
