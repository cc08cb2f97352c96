/*
 * Finds the user's data folder from the environment, creates what is missing of it and makes it
 * the working folder. Relative file names used afterwards resolve there, so a name meant for the
 * old folder must be made absolute before enter_data_folder() is called.
 */
#include "app/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vexa {
namespace {

constexpr const char* kDataHomeVariable = "XDG_DATA_HOME";
constexpr const char* kDefaultDataHome = "/.local/share";  // under HOME
constexpr const char* kFolderName = "/vexa";
constexpr mode_t kPrivateFolder = 0700;

bool absolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string data_folder_path() {
  const char* data_home = std::getenv(kDataHomeVariable);
  if (absolute(data_home)) return std::string(data_home) + kFolderName;
  const char* home = std::getenv("HOME");
  if (!absolute(home)) return "";
  return std::string(home) + kDefaultDataHome + kFolderName;
}

bool enter_data_folder(std::string* error) {
  const std::string folder = data_folder_path();
  if (folder.empty()) {
    *error = "no data folder: neither XDG_DATA_HOME nor HOME is an absolute path";
    return false;
  }
  // Each folder of the path in turn, from the top.
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    // For "/home/u/.local/share/vexa" this tries "/home", then "/home/u", down to the whole path
    // once no slash is left. A folder that exists keeps its mode.
    if (mkdir(part.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
      *error = "cannot make the data folder " + part + ": " + std::strerror(errno);
      return false;
    }
    if (slash == std::string::npos) break;
  }
  if (chdir(folder.c_str()) != 0) {
    *error = "cannot enter the data folder " + folder + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace vexa
