// Folder listings and entry types.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Names of the entries of a folder (files and folders, "." and ".." included, as a directory listing gives
// them), sorted byte-wise so that every run sees the same order. An unreadable folder gives an empty list.
std::vector<std::string> ListDirectory(const std::string& path);

// True when the path names an entry that exists and is no regular file (a folder, a pipe, a device, a socket),
// symbolic links followed. A missing entry or a broken link gives false.
bool ExistsAsNonFile(const std::string& path);

}  // namespace platform
