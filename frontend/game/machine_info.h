// What the layout's machine file says about the machine: its core, its ROM files per board and kind with the
// folders they were found in, and where the loading screen draws its bar and text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontend/game/tech_class.h"  // CoreType

// The TECH texts that choose a core type, indexed by the type.
constexpr const char* kTechNames[] = {"IMPACT", "EPOCH", "MPU4"};

constexpr int kBoardCount = 4;
constexpr int kMaxRomSlots = 16;

enum RomKind { kProgramRom, kSoundRom, kDotRom, kVideoRom, kRomKindCount };

struct RomKindInfo {
    const char* key;  // the board 1 key; boards 2 to 4 add their digit
    int slots;
    const char* missingMessage;
};

// In the order the ROM search compares and reports them.
constexpr RomKindInfo kRomKinds[kRomKindCount] = {
    {"PROROM", 4, "Could not find 1 or more requested program roms"},
    {"SNDROM", 4, "Could not find 1 or more requested sound roms"},
    {"DOTROM", 2, "Could not find 1 or more requested dot roms"},
    {"VIDROM", 16, "Could not find 1 or more requested video roms"},
};

// The names of one kind of ROM for every board and the folder each was found in (empty when not found).
// A count is the number of names given for a board, never more than the kind's slots.
struct RomList {
    std::string names[kBoardCount][kMaxRomSlots];
    std::string folders[kBoardCount][kMaxRomSlots];
    uint32_t counts[kBoardCount] = {};
};

// Loading-screen geometry, in pixels of the layout's "LoadBack.png".
struct LoadingGeometry {
    float barX = 0, barY = 0, barWidth = 0, barHeight = 0;
    float textX = 0, textY = 0;
};

struct MachineInfo {
    std::string machineName, machineAuthor, techName;
    uint8_t coreType = kCoreImpact;
    uint8_t flash = 0;  // set by any FLASH name
    std::string manufacturer, year;
    uint32_t numBoards = 0;  // boards searched for ROMs, at most kBoardCount
    std::array<RomList, kRomKindCount> roms;
    LoadingGeometry loading;
};
