#include "frontend/game/layout_package.h"

#include <cstdint>
#include <unistd.h>
#include <vector>

#include "core/files/packed_file_entry.h"
#include "core/files/safe_file.h"

namespace {

// Appends prefix + i + suffix for i = 0 .. count - 1.
template <size_t N>
void AddNumbered(std::array<std::string, N>& names, size_t& next, const std::string& prefix, int count,
                 const std::string& suffix)
{
    for (int i = 0; i < count; ++i) names[next++] = prefix + std::to_string(i) + suffix;
}

}  // namespace

LayoutPackage::LayoutPackage()
{
    size_t next = 0;
    for (const char* name : {"TestSave.tst", "Game.mlf", "RAM", "LampsOff.png"}) names_[next++] = name;
    AddNumbered(names_, next, "LampsOn", 8, ".png");
    AddNumbered(names_, next, "Band", 8, ".png");
    AddNumbered(names_, next, "MaskBackBand", 8, ".png");
    AddNumbered(names_, next, "MaskSymbolBand", 8, ".png");
    for (int reel = 0; reel < 8; ++reel)
        for (char mask : {'A', 'B', 'C'})
            names_[next++] = "Reel" + std::to_string(reel) + "LampMask" + mask + ".png";
    AddNumbered(names_, next, "Reel", 8, "LampMaskOff.png");
    for (const char* name : {"AlphaGlass.png", "AlphaSegDot.png", "AlphaSegComma.png"}) names_[next++] = name;
    AddNumbered(names_, next, "AlphaSeg", 16, ".png");
    for (const char* name : {"AlphaBack.png", "SegGlass.png", "SegBack.png"}) names_[next++] = name;
    AddNumbered(names_, next, "Seg", 8, ".png");
    AddNumbered(names_, next, "LampsMap", 8, ".png");
    names_[next++] = "MeterNumbers.png";
    for (int prism = 0; prism < 16; ++prism)
        AddNumbered(names_, next, "Prism" + std::to_string(prism), 2, ".png");
    names_[next++] = "AlphaBack2.png";
}

bool LayoutPackage::Write(const std::string& folder, const std::string& packagePath) const
{
    std::vector<uint8_t> package;
    for (const std::string& name : names_) {
        const std::string path = folder + name;
        if (access(path.c_str(), F_OK) != 0) {
            files::AppendAbsentEntry(package);
            continue;
        }
        std::vector<uint8_t> bytes;
        if (!files::ReadRegularFile(path, kMaxEntryBytes, bytes)) return false;
        if (!files::AppendPackedEntry(package, bytes.data(), bytes.size())) return false;
        if (package.size() > kMaxPackageBytes) return false;
    }
    return files::ReplaceFile(packagePath, package.data(), package.size());
}

ExtractResult LayoutPackage::Extract(const std::string& folder, const std::string& packagePath) const
{
    ExtractResult result;
    std::vector<uint8_t> package;
    if (!files::ReadRegularFile(packagePath, kMaxPackageBytes, package)) return result;
    size_t offset = 0;
    for (const std::string& name : names_) {
        std::vector<uint8_t> bytes;
        const files::EntryResult entry =
            files::ReadPackedEntry(package.data(), package.size(), offset, kMaxEntryBytes, bytes);
        if (entry == files::EntryResult::bad) return result;
        ++result.entriesRead;
        if (entry == files::EntryResult::absent) continue;
        const std::string path = folder + name;
        if (!files::ReplaceFile(path, bytes.data(), bytes.size()) && result.unwritten.empty())
            result.unwritten = path;
    }
    result.complete = true;
    return result;
}
