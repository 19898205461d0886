// The core's saves of the machine's RAM and state into the layout folder. The core's save entries give no
// result and write nothing when a file cannot be created, so the front end checks what they wrote.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Where the core saves the RAM: a name that is not there before the save, so that what the core wrote can be
// told, and from which the RAM takes the place of "RAM" whole.
constexpr const char* kSavedRamFile = "RAM.saved";
// The core's machine state, written under the folder the core was given.
constexpr const char* kStateFile = "STATE";
constexpr const char* kPackedStateFile = "STATECMP";

namespace layout_files {

// Whether the core runs one of its entries (`&Core::SaveRAM`): a core binding knows (an entry it does not
// bind does nothing), a core whose entries are its own functions always runs them.
template <class Core, class Entry>
bool Runs(const Core& core, Entry entry)
{
    if constexpr (std::is_member_object_pointer_v<Entry>)
        return (core.*entry).IsBound();
    else
        return true;
}

// Removes what an earlier save left under kSavedRamFile; false when something stays there.
bool ClearSavedRam(const std::string& folder);
// The RAM the core saved under kSavedRamFile since ClearSavedRam: a regular file with content, no larger than
// a package entry. Its size is the core's own (16 KB for ours; the outside cores' images are theirs to size).
// Empty, with that file removed, when the core saved nothing there or something else.
std::vector<uint8_t> ReadSavedRam(const std::string& folder);
// Renames the saved RAM over "RAM"; false, with it removed, when the rename fails.
bool PlaceSavedRam(const std::string& folder);

// The core saves its RAM under kSavedRamFile; what it saved (see ReadSavedRam). Not asked to when the name
// cannot be cleared.
template <class Core>
std::vector<uint8_t> SaveCoreRam(const std::string& folder, Core& core)
{
    if (!ClearSavedRam(folder)) return {};
    core.SaveRAM((folder + kSavedRamFile).c_str());
    return ReadSavedRam(folder);
}

// How one version of a file is told from the next: the core replaces its state files through a rename (a new
// inode), and a file rewritten in place has a new change time.
struct FileVersion {
    bool regular = false;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t changedNs = 0;
    bool operator==(const FileVersion&) const = default;
};
FileVersion VersionOf(const std::string& path);

// The core saves its state; true when "STATE" is then a new version of a regular file with content.
template <class Core>
bool SaveCoreState(const std::string& folder, Core& core)
{
    const std::string path = folder + kStateFile;
    const FileVersion before = VersionOf(path);
    core.SaveState();
    const FileVersion after = VersionOf(path);
    return after.regular && after.size > 0 && after != before;
}

}  // namespace layout_files
