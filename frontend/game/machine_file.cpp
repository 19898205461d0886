#include "frontend/game/machine_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "frontend/settings/display_settings.h"
#include "frontend/settings/key_value_file.h"

namespace {

struct TextKey {
    const char* key;
    std::string MachineInfo::*field;
};

const TextKey kTextKeys[] = {
    {"NAME", &MachineInfo::machineName},     {"YEAR", &MachineInfo::year},
    {"TECH", &MachineInfo::techName},        {"MANUFACTURER", &MachineInfo::manufacturer},
    {"AUTHOR", &MachineInfo::machineAuthor},
};

struct PairKey {
    const char* key;
    float LoadingGeometry::*first;
    float LoadingGeometry::*second;
};

const PairKey kPairKeys[] = {
    {"LOADBARPOS", &LoadingGeometry::barX, &LoadingGeometry::barY},
    {"LOADBARSIZE", &LoadingGeometry::barWidth, &LoadingGeometry::barHeight},
    {"LOADTEXTPOS", &LoadingGeometry::textX, &LoadingGeometry::textY},
};

// Reads `count` parts, each but the last up to ':' and the last up to ';'. Returns how many were read whole:
// fewer than `count` when the file ended.
int ReadParts(KeyValueFile& file, int count, std::string* parts)
{
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        if (!(last ? file.ReadValue(parts[i]) : file.ReadPart(parts[i]))) return i;
    }
    return count;
}

// A decimal number like strtof's, independent of the locale: leading white space, an optional sign, the
// number; anything after it is ignored. False when there is no number or it is not a finite float.
bool ParseDecimal(const std::string& text, float& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || (*begin >= '\t' && *begin <= '\r'))) ++begin;
    if (begin != end && *begin == '+') ++begin;
    float parsed = 0;
    const auto result = std::from_chars(begin, end, parsed);
    if (result.ec != std::errc() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// The board of a ROM key of `kind` ("PROROM" board 0, "PROROM2" board 1 ...), or -1 when it is another key.
int RomKeyBoard(const std::string& key, RomKind kind)
{
    const std::string base = kRomKinds[kind].key;
    if (key.compare(0, base.size(), base) != 0) return -1;
    const std::string suffix = key.substr(base.size());
    if (suffix.empty()) return 0;
    if (suffix.size() == 1 && suffix[0] >= '2' && suffix[0] < '1' + kBoardCount) return suffix[0] - '1';
    return -1;
}

// A name list: part i names slot i; "NULL" leaves the slot alone and is not counted.
bool ReadRomNames(KeyValueFile& file, RomList& list, int slots, int board, uint8_t* flash)
{
    std::string parts[kMaxRomSlots];
    const int read = ReadParts(file, slots, parts);
    for (int i = 0; i < read; ++i) {
        if (KeyValueFile::IsNull(parts[i])) continue;
        list.names[board][i] = parts[i];
        list.counts[board] = std::min<uint32_t>(list.counts[board] + 1, uint32_t(slots));
        if (flash) *flash = 1;
    }
    return read == slots;
}

// Reads the value of a known key into `info`; false when the file ended. `known` tells whether it was one.
bool ReadMachineKey(KeyValueFile& file, const std::string& key, MachineInfo& info, bool& known)
{
    known = true;
    std::string parts[2];
    for (const TextKey& text : kTextKeys) {
        if (key != text.key) continue;
        const bool complete = ReadParts(file, 1, parts) == 1;
        if (complete) info.*text.field = parts[0];
        if (complete && key == "TECH") {
            for (uint8_t type = 0; type < std::size(kTechNames); ++type)
                if (parts[0] == kTechNames[type]) info.coreType = type;
        }
        return complete;
    }
    if (key == "NUMBOARDS") {
        const bool complete = ReadParts(file, 1, parts) == 1;
        if (complete) info.numBoards = uint32_t(std::clamp(ParseNumber(parts[0]), 0, kBoardCount));
        return complete;
    }
    if (key == "FLASH")
        return ReadRomNames(file, info.roms[kProgramRom], kRomKinds[kProgramRom].slots, 0, &info.flash);
    for (int kind = 0; kind < kRomKindCount; ++kind) {
        const int board = RomKeyBoard(key, RomKind(kind));
        if (board >= 0) return ReadRomNames(file, info.roms[kind], kRomKinds[kind].slots, board, nullptr);
    }
    for (const PairKey& pair : kPairKeys) {
        if (key != pair.key) continue;
        const int read = ReadParts(file, 2, parts);
        float LoadingGeometry::*fields[2] = {pair.first, pair.second};
        for (int i = 0; i < read; ++i)
            if (!KeyValueFile::IsNull(parts[i])) ParseDecimal(parts[i], info.loading.*fields[i]);
        return read == 2;
    }
    known = false;
    return true;
}

}  // namespace

bool LoadMachineFile(const std::string& path, MachineInfo& info)
{
    KeyValueFile file;
    if (!file.Open(path)) return false;
    std::string key;
    while (file.ReadKey(key) && key != "END") {
        if (key == "ENDPRIMARY") continue;
        bool known = false;
        const bool complete = ReadMachineKey(file, key, info, known);
        if (!complete || (!known && !file.SkipValue())) break;
    }
    file.Close();
    return true;
}

bool LoadConfigScaling(uint8_t& scaling, const std::string& path)
{
    KeyValueFile file;
    if (!file.Open(path)) return false;
    DisplaySettings settings;
    settings.scaling = scaling;
    ReadDisplaySettings(file, settings);
    scaling = settings.scaling;
    return true;
}
