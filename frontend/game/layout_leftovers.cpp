/*
 * Clears the folder of files that interrupted writes left behind: pending temporary copies of any
 * name the layout writes, and the saved RAM file under its own name.
 */
#include "frontend/game/layout_leftovers.h"

#include <algorithm>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/files/safe_file.h"
#include "frontend/game/layout_files.h"
#include "frontend/game/layout_package.h"
#include "platform/directory.h"

namespace layout_files {

namespace {

// Every file name the layout writes in its folder.
std::vector<std::string_view> WrittenNames(const LayoutPackage& package)
{
    std::vector<std::string_view> names = {kLayoutPackageFile, kStateFile, kPackedStateFile, kSavedRamFile};
    // The string views point into `package`, which must outlive the returned list.
    for (int entry = 0; entry < LayoutPackage::kEntryCount; ++entry)
        names.push_back(package.EntryName(entry));
    return names;
}

bool IsLeftover(const std::string& name, const std::vector<std::string_view>& written)
{
    return name == kSavedRamFile || std::any_of(written.begin(), written.end(), [&](std::string_view target) {
               return files::IsPendingName(name, target);
           });
}

}  // namespace

void RemoveLeftovers(const std::string& folder)
{
    const LayoutPackage package;
    const std::vector<std::string_view> written = WrittenNames(package);
    for (const std::string& name : platform::ListDirectory(folder)) {
        if (!IsLeftover(name, written)) continue;
        const std::string path = folder + name;
        struct stat info;
        // lstat is used instead of stat, so a link with a leftover's name stays in place; a failed
        // unlink is ignored.
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(path.c_str());
    }
}

}  // namespace layout_files
