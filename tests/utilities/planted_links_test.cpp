// The files of the utility screen in a folder that others may write: a link planted under the
// name of the file being written, or under the name an older version wrote it through, is
// never written through; the file written is a new one of its own that takes the name, and a
// file replaced keeps its permissions.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu_support.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

constexpr int kExportItem = 20, kTiffItem = 24, kEpsItem = 25;

struct Writer {
  int item;
  const char* name;
};
constexpr Writer kWriters[] = {
    {kExportItem, "VEXA_1.PRG"}, {kTiffItem, "VEXA_1.TIF"}, {kEpsItem, "VEXA_1.EPS"}};

// A cold start, the item's file written for identifier 1 (an existing one replaced), the exit.
RunResult write_from_menu(const RunDir& dir, int item) {
  return dir.run(std::string(kStart) + "{F9}" + to_item(item) +
                 "{Enter}{Enter}{Enter}{Esc}{Esc}{F10}");
}

const Bytes kVictim = {'m', 'i', 'n', 'e'};

mode_t mode_of(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

TEST(PlantedLinks, NoUtilityFileIsWrittenThroughALink) {
  for (const Writer& w : kWriters) {
    for (const std::string& planted : {std::string(w.name), std::string("VEXA_1.$$$")}) {
      SCOPED_TRACE(std::string(w.name) + ", a link planted as " + planted);
      RunDir dir;
      fs::create_directory(dir.path() / "other");
      dir.write("other/victim.txt", kVictim);
      fs::create_symlink("other/victim.txt", dir.path() / planted);
      ASSERT_EQ(write_from_menu(dir, w.item).status, 0);
      EXPECT_EQ(dir.read("other/victim.txt"), kVictim);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / w.name)));
      EXPECT_GT(dir.read(w.name).size(), kVictim.size());
      // A link of another name is left as it was.
      if (planted != w.name) {
        EXPECT_TRUE(fs::is_symlink(dir.path() / planted));
      }
      EXPECT_EQ(temp_files_in(dir.path()),
                planted != w.name ? std::vector<std::string>{planted} : std::vector<std::string>{});
    }
  }
}

TEST(PlantedLinks, AReplacedUtilityFileKeepsItsPermissions) {
  for (const Writer& w : kWriters) {
    for (mode_t mode : {0600, 0640, 0604}) {
      SCOPED_TRACE(std::string(w.name) + " of mode " + std::to_string(mode));
      RunDir dir;
      dir.write(w.name, kVictim);
      fs::permissions(dir.path() / w.name, static_cast<fs::perms>(mode));
      ASSERT_EQ(write_from_menu(dir, w.item).status, 0);
      EXPECT_NE(dir.read(w.name), kVictim);
      EXPECT_EQ(mode_of(dir.path() / w.name), mode);
    }
  }
}

}  // namespace vexa::test
