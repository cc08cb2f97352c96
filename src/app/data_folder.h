// The user's data folder, where vexa works when the menu entry starts it (--data-folder):
// $XDG_DATA_HOME/vexa, or ~/.local/share/vexa when XDG_DATA_HOME is unset or not absolute.
#pragma once
#include <string>

namespace vexa {

// The folder's path; empty when neither XDG_DATA_HOME nor HOME gives one.
std::string data_folder_path();

// Makes the folder (and the folders above it) where missing, each readable by the user alone,
// and makes it the working folder. False with the reason in *error when it cannot.
bool enter_data_folder(std::string* error);

}  // namespace vexa
