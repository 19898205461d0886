#pragma once

#include <string>
#include <vector>

namespace platform {

// Names of the entries of a folder (files and folders, "." and ".." included, as a directory listing gives
// them), sorted byte-wise so that every run sees the same order. An unreadable folder gives an empty list.
std::vector<std::string> ListDirectory(const std::string& path);

}  // namespace platform
