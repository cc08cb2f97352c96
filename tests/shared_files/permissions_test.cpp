// Permissions of the memory file. The new file takes the old one's mode (and its owner, where
// the program may set it); a file that the user may not write is never replaced; a folder that
// takes no new file gets a writable memory file written over in place. The refusals are run as
// a user without privileges: root ignores permissions.
#include "shared_files.h"

namespace vexa::test {
namespace {

const std::string kCannotCreate = "Can't create CONSTANT MEMORY File...\n";
const std::string kNotUpdated = "CONSTANT MEMORY file was not updated.\n";
const std::vector<std::string> kShared = {"--memory", "shared/VEXA.MEM"};

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

ino_t inode_of(const fs::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A valid memory file at `name` in `dir`, made by a run.
Bytes valid_memory(const RunDir& dir, const std::string& name) {
  EXPECT_EQ(dir.run("{Enter}{F10}", {"--memory", name}).status, 0);
  return dir.read(name);
}

}  // namespace

TEST(Permissions, TheNewFileKeepsTheModeAndOwnerOfTheOld) {
  for (mode_t mode : {0600, 0640, 0604, 0660, 0644}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    RunDir dir;
    const Bytes before = valid_memory(dir, "VEXA.MEM");
    fs::permissions(dir.path() / "VEXA.MEM", static_cast<fs::perms>(mode));
    // Root, which may give a file away, keeps its owner too.
    give_to_user(dir.path() / "VEXA.MEM");
    const uid_t owner = owner_of(dir.path() / "VEXA.MEM");
    ASSERT_EQ(dir.run("3{key STO}A={F10}").status, 0);
    EXPECT_NE(dir.read("VEXA.MEM"), before);
    EXPECT_EQ(mode_of(dir.path() / "VEXA.MEM"), mode);
    EXPECT_EQ(owner_of(dir.path() / "VEXA.MEM"), owner);
  }
}

TEST(Permissions, AFileTheUserMayNotWriteIsNeverReplaced) {
  VEXA_NEED_SETPRIV();
  struct Case {
    const char* what;
    mode_t mode;
    bool users;  // the user without privileges owns it
  };
  const Case cases[] = {
      {"read-only", 0444, true},
      {"read-only for its owner alone", 0400, true},
      {"another user's", 0644, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunDir dir;
    user_folder(dir, "shared", fs::perms::all);
    const Bytes before = valid_memory(dir, "shared/VEXA.MEM");
    if (c.users) give_to_user(dir.path() / "shared/VEXA.MEM");
    fs::permissions(dir.path() / "shared/VEXA.MEM", static_cast<fs::perms>(c.mode));
    RunResult r = dir.run_after(unprivileged(), "{Enter}3{key STO}A={F10}", kShared);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(ends_with(r.out, kExitText + kCannotCreate)) << r.out;
    EXPECT_EQ(dir.read("shared/VEXA.MEM"), before);
    EXPECT_EQ(mode_of(dir.path() / "shared/VEXA.MEM"), c.mode);
    EXPECT_EQ(files_in(dir.path() / "shared"), std::vector<std::string>{"VEXA.MEM"});
  }
}

TEST(Permissions, AFolderThatTakesNoNewFile) {
  VEXA_NEED_SETPRIV();
  struct Case {
    const char* what;
    const char* memory;  // "valid", "refused" or "none"
    int status;
    std::string tail;  // what the exit says after its line
  };
  const Case cases[] = {
      // The user's writable file gets the whole image over its bytes ...
      {"a writable memory file", "valid", 0, ""},
      // ... a file that was not loaded stays (it could not be kept as a backup) ...
      {"a refused memory file", "refused", 1, kNotUpdated},
      // ... and none can be made.
      {"no memory file", "none", 1, kCannotCreate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunDir dir;
    const fs::path folder = user_folder(dir, "shared", fs::perms::all);
    Bytes before;
    if (std::string(c.memory) == "valid") before = valid_memory(dir, "shared/VEXA.MEM");
    if (std::string(c.memory) == "refused") {
      before = Bytes(8192, 0x42);
      dir.write("shared/VEXA.MEM", before);
    }
    if (!before.empty()) give_to_user(folder / "VEXA.MEM");
    const ino_t inode = inode_of(folder / "VEXA.MEM");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string start = std::string(c.memory) == "valid" ? "" : "{Enter}";
    RunResult r = dir.run_after(unprivileged(), start + "3{key STO}A={F10}", kShared);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_TRUE(ends_with(r.out, kExitText + c.tail)) << r.out;
    const Bytes now = dir.read("shared/VEXA.MEM");
    if (c.status == 0) {
      ASSERT_EQ(now.size(), 8192u);
      EXPECT_NE(now, before);
      EXPECT_EQ(inode_of(folder / "VEXA.MEM"), inode);  // written in place
      // and loaded by the next start
      r = dir.run_after(unprivileged(), "{F10}", kShared);
      EXPECT_EQ(r.out.find("not found or is invalid"), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(now, before);
    }
    EXPECT_EQ(files_in(folder),
              before.empty() ? std::vector<std::string>{} : std::vector<std::string>{"VEXA.MEM"});
  }
}

}  // namespace vexa::test
