/*
 * Filesystem helpers behind the core-save templates. SaveCoreRam calls ClearSavedRam, lets the
 * core write, then calls ReadSavedRam; PlaceSavedRam renames the result over the RAM file, and
 * SaveCoreState compares VersionOf before and after the save.
 */
#include "frontend/game/core_saves.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/safe_file.h"
#include "frontend/game/layout_files.h"
#include "frontend/game/layout_package.h"

namespace layout_files {

FileVersion VersionOf(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return {};
    // lstat does not follow links, so a symlink reports regular as false; the change time is
    // folded into nanoseconds.
    return {S_ISREG(info.st_mode), uint64_t(info.st_dev), uint64_t(info.st_ino), uint64_t(info.st_size),
            int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

bool ClearSavedRam(const std::string& folder)
{
    const std::string path = folder + kSavedRamFile;
    unlink(path.c_str());
    struct stat info;
    // Succeeds only when the file is now absent; unlink's own result is ignored.
    return lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

std::vector<uint8_t> ReadSavedRam(const std::string& folder)
{
    const std::string path = folder + kSavedRamFile;
    std::vector<uint8_t> ram;
    if (files::ReadRegularFile(path, PackageLimits{}.entryBytes, ram) && !ram.empty()) return ram;
    unlink(path.c_str());
    return {};
}

bool PlaceSavedRam(const std::string& folder)
{
    const std::string path = folder + kSavedRamFile;
    if (std::rename(path.c_str(), (folder + kRamFile).c_str()) == 0) return true;
    unlink(path.c_str());
    return false;
}

}  // namespace layout_files
