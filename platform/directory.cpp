/*
 * Thin POSIX wrappers. The listing reads every entry with readdir and sorts the names, and the
 * type check uses stat, which follows symbolic links.
 */
#include "platform/directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace platform {

std::vector<std::string> ListDirectory(const std::string& path)
{
    std::vector<std::string> names;
    // An empty path lists the working folder.
    DIR* dir = opendir(path.empty() ? "." : path.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());  // std::string compares bytes as unsigned char
    return names;
}

bool ExistsAsNonFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace platform
