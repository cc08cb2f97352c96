// A memory file that is not a regular file (a FIFO, a device, a socket, a folder), named
// directly or through a link: the start says so in one line and never waits on it, the
// calculator runs, and the exit leaves it as it was.
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <cstring>

#include "shared_files.h"

namespace vexa::test {
namespace {

const std::string kNotAFile =
    "  VEXA.MEM is not a regular file: it is neither read nor replaced.\n";
const std::string kCannotCreate = "Can't create CONSTANT MEMORY File...\n";

// A device that reads as empty: a null device of this test's own when root may make one, the
// system's otherwise (which no unprivileged save could replace anyway).
std::string null_device(const RunDir& dir) {
  if (::geteuid() != 0) return "/dev/null";
  const fs::path node = dir.path() / "null";
  EXPECT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  return node.string();
}

void make_socket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof addr.sun_path);
  ::strcpy(addr.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::close(fd);
}

}  // namespace

TEST(SpecialFiles, AreNeverOpenedToWaitNorReplaced) {
  VEXA_NEED_TOOL("timeout", "coreutils");
  struct Case {
    const char* what;
    bool through_link;
  };
  for (const char* kind : {"fifo", "device", "socket", "folder"}) {
    for (bool through_link : {false, true}) {
      SCOPED_TRACE(std::string(kind) + (through_link ? " through a link" : ""));
      RunDir dir;
      fs::path special = dir.path() / "special";
      const std::string k = kind;
      if (k == "fifo") {
        ASSERT_EQ(::mkfifo(special.c_str(), 0644), 0);
      }
      if (k == "device") special = null_device(dir);
      if (k == "socket") make_socket(special);
      if (k == "folder") fs::create_directory(special);
      const fs::file_status before = fs::status(special);
      std::string name = special.string();
      if (through_link) {
        fs::create_symlink(special, dir.path() / "VEXA.MEM");
        name = "VEXA.MEM";
      }
      // A start that waited on a FIFO would be ended by the timeout (status 124 or 137).
      RunResult r = dir.run_after({"timeout", "-k", "2", "20"}, "{Enter}7{key STO}A={F10}",
                                  {"--memory", name});
      EXPECT_EQ(r.status, 1) << r.out << r.err;
      EXPECT_EQ(r.out,
                "\nVEXA PC EMULATION         V1.1\n\n  Loading VEXA.MEM Constant Memory file...\n" +
                    kNotAFile +
                    "\n  Constant Memory file not found or is invalid.\n"
                    "  Press any key to create a new VEXA.MEM file and enter the emulation...\n" +
                    kExitText + kCannotCreate);
      EXPECT_EQ(fs::status(special).type(), before.type());
      if (through_link) {
        EXPECT_TRUE(fs::is_symlink(dir.path() / "VEXA.MEM"));
      }
      EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
    }
  }
}

}  // namespace vexa::test
