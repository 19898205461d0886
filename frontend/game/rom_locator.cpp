/*
 * Finds the machine's ROM files by exact name in the ROM folder and its dot-free sub-folders, and
 * stores each found file's folder in the machine info. It then builds board 1's paths for the core
 * from those folders. LocateRoms has to run first: BoardOneRomPaths reads the folders it stored
 * and falls back to the set's folder or the root for a name left unfound.
 */
#include "frontend/game/rom_locator.h"

#include <vector>

#include "platform/directory.h"

namespace {

bool StaysInFolder(const std::string& name)
{
    // Any separator or ".." rejects a name, so "a..b" is never found either.
    return name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos &&
           name != ".";
}

std::vector<std::string> SearchList(const std::string& root)
{
    std::vector<std::string> folders{root};
    for (const std::string& name : platform::ListDirectory(root)) {
        // The root counts toward the cap, leaving room for 999 sub-folders; entries holding a '.',
        // including "." and "..", are skipped.
        if (folders.size() >= kMaxRomFolders) break;
        if (name.find('.') == std::string::npos) folders.push_back(root + name + "/");
    }
    return folders;
}

uint32_t SearchedBoards(const MachineInfo& info)
{
    // Capped at kBoardCount so the found table's board index stays in bounds.
    return info.numBoards < uint32_t(kBoardCount) ? info.numBoards : uint32_t(kBoardCount);
}

// Where board 1's ROMs of a list were found: the folder of its first found ROM, or `root`.
const std::string& SetFolder(const RomList& list, int slots, const std::string& root)
{
    for (int slot = 0; slot < slots; ++slot)
        if (!list.folders[0][slot].empty()) return list.folders[0][slot];
    return root;
}

}  // namespace

RomSearchResult LocateRoms(MachineInfo& info, const std::string& root)
{
    const std::vector<std::string> folders = SearchList(root);
    const uint32_t boards = SearchedBoards(info);
    bool found[kRomKindCount][kBoardCount][kMaxRomSlots] = {};
    // The list is scanned from its end, root last, and a later scan overwrites an earlier folder,
    // so the list's first folder holding a name wins.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        for (const std::string& entry : platform::ListDirectory(*folder)) {
            if (!StaysInFolder(entry)) continue;
            for (uint32_t board = 0; board < boards; ++board) {
                for (int kind = 0; kind < kRomKindCount; ++kind) {
                    RomList& list = info.roms[kind];
                    for (uint32_t slot = 0; slot < list.counts[board]; ++slot) {
                        if (list.names[board][slot] != entry) continue;
                        list.folders[board][slot] = *folder;
                        found[kind][board][slot] = true;
                    }
                }
            }
        }
    }

    RomSearchResult result;
    result.folderCount = uint32_t(folders.size());
    // Stops at the first kind short of a ROM, so the message names that kind only.
    for (int kind = 0; kind < kRomKindCount && !result.message; ++kind) {
        uint32_t requested = 0, located = 0;
        for (uint32_t board = 0; board < boards; ++board) {
            requested += info.roms[kind].counts[board];
            for (uint32_t slot = 0; slot < info.roms[kind].counts[board]; ++slot)
                located += found[kind][board][slot];
        }
        if (located < requested) result.message = kRomKinds[kind].missingMessage;
    }
    return result;
}

std::array<std::string, 4> BoardOneRomPaths(const MachineInfo& info, RomKind kind, const std::string& root)
{
    const RomList& list = info.roms[kind];
    const std::string& setFolder = SetFolder(list, kRomKinds[kind].slots, root);
    std::array<std::string, 4> paths;
    for (int slot = 0; slot < 4 && slot < kRomKinds[kind].slots; ++slot) {
        const std::string& name = list.names[0][slot];
        const std::string& folder = list.folders[0][slot];
        // A skipped slot keeps its empty string.
        if (folder.size() + name.size() < 2 || !StaysInFolder(name)) continue;
        paths[slot] = (folder.empty() ? setFolder : folder) + name;
    }
    return paths;
}
