#include "frontend/game/layout_package.h"

#include <cstdint>
#include <initializer_list>
#include <unistd.h>
#include <vector>

#include "core/files/packed_file_entry.h"
#include "core/files/safe_file.h"
#include "frontend/game/layout_files.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"

LayoutPackage::LayoutPackage()
{
    using P = LayoutPicture;
    size_t next = 0;
    auto add = [&](std::string name) { names_[next++] = std::move(name); };
    // Pictures 0 .. count - 1 of each family, family by family.
    auto pictures = [&](std::initializer_list<P> families, int count) {
        for (const P family : families)
            for (int i = 0; i < count; ++i) add(PictureName(family, i));
    };
    for (const char* name : {kLayoutStreamFile, "Game.mlf", kRamFile}) add(name);
    pictures({P::LampsOff}, 1);
    pictures({P::LampsOn}, kLampLayers);
    pictures({P::Band, P::MaskBackBand, P::MaskSymbolBand}, kReelCount);
    for (int reel = 0; reel < kReelCount; ++reel)
        for (const P mask : {P::ReelLampMaskA, P::ReelLampMaskB, P::ReelLampMaskC})
            add(PictureName(mask, reel));
    pictures({P::ReelLampMaskOff}, kReelCount);
    pictures({P::AlphaGlass, P::AlphaSegDot, P::AlphaSegComma}, 1);
    pictures({P::AlphaSeg}, kAlphaSegmentImages);
    pictures({P::AlphaBack, P::SegGlass, P::SegBack}, 1);
    pictures({P::Seg}, kDigitSegmentImages);
    pictures({P::LampsMap}, kLampLayers);
    pictures({P::MeterNumbers}, 1);
    for (int prism = 0; prism < kPrismCount; ++prism)
        for (const P side : {P::PrismFirst, P::PrismSecond}) add(PictureName(side, prism));
    pictures({P::AlphaBack2}, 1);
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
