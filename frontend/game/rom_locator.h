// Finds the machine file's ROM files under the ROM folder and its sub-folders, and makes the paths the core
// library is given.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontend/game/machine_info.h"

constexpr uint32_t kMaxRomFolders = 1000;  // the root included
constexpr const char* kRomRoot = "../ROMs/";

struct RomSearchResult {
    uint32_t folderCount = 0;       // folders in the search list
    const char* message = nullptr;  // the box for the first kind with a ROM not found, or null
};

// Searches `root` (ending in '/') and every entry of it whose name holds no '.', the root last, so that a ROM
// found in several folders keeps the first of the list. Each found slot of the first numBoards boards gets
// its folder. Names are matched exactly; a name that could lead out of its folder ('/', '\' or "..") is never
// found.
RomSearchResult LocateRoms(MachineInfo& info, const std::string& root = kRomRoot);

// Board 1's four paths of `kind` for the core: found folder + name, or empty (a null path) when that is
// shorter than 2 characters or the name could lead out of its folder. A name that was not found is given the
// folder its kind's first found ROM of board 1 lies in (a ROM set is kept together), or `root` when none was
// found, so that the core tries no file outside the ROM folders and a message names where it was looked for.
std::array<std::string, 4> BoardOneRomPaths(const MachineInfo& info, RomKind kind,
                                            const std::string& root = kRomRoot);
