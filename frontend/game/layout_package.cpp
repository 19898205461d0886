/*
 * Builds the fixed list of 140 file names that gives each package record its meaning, and packs,
 * unpacks, compares or patches the package against the layout folder. Extract, WouldChange and
 * ReplaceEntry all go through WalkRecords, so they agree on which records an extraction would
 * reach and on the extraction budget. Write reads each folder file into memory and replaces the
 * package only once it is fully built.
 */
#include "frontend/game/layout_package.h"

#include <algorithm>
#include <cstdint>
#include <sys/stat.h>
#include <initializer_list>
#include <unistd.h>
#include <vector>

#include "core/files/packed_file_entry.h"
#include "core/files/safe_file.h"
#include "frontend/game/layout_files.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"

namespace {

// One whole record of a package as an extraction takes it.
struct PackageRecord {
    int index;
    files::EntryResult result;  // unpacked, absent or skipped
    // Refers to a vector local to one turn of WalkRecords, so it is valid only during that call to
    // visit.
    const std::vector<uint8_t>& bytes;
    size_t start, end;  // where the record lies in the package
};

// Walks the records of `package` in order as an extraction takes them, calling `visit(record)` for each whole
// one until it returns false. Stops at the first record that does not hold together; returns the number of
// whole records visited.
template <class Visit>
int WalkRecords(const std::vector<uint8_t>& package, const PackageLimits& limits, Visit&& visit)
{
    size_t offset = 0;
    // Unpacked bytes count against the budget, so each later entry may unpack to at most what the
    // earlier ones left.
    size_t budget = limits.extractBytes;
    for (int index = 0; index < LayoutPackage::kEntryCount; ++index) {
        std::vector<uint8_t> bytes;
        const size_t start = offset;
        const files::EntryResult result = files::ReadPackedEntry(package.data(), package.size(), offset,
                                                                 std::min(limits.entryBytes, budget), bytes);
        // Returns the count before the bad record: when record 5 is bad, records 0 to 4 were
        // visited and 5 is returned.
        if (result == files::EntryResult::bad) return index;
        budget -= bytes.size();
        if (!visit(PackageRecord{index, result, bytes, start, offset})) return index + 1;
    }
    return LayoutPackage::kEntryCount;
}

}  // namespace

LayoutPackage::LayoutPackage(PackageLimits limits) : limits_(limits)
{
    using P = LayoutPicture;
    size_t next = 0;
    auto add = [&](std::string name) { names_[next++] = std::move(name); };
    // Pictures 0 .. count - 1 of each family, family by family.
    auto pictures = [&](std::initializer_list<P> families, int count) {
        for (const P family : families)
            for (int i = 0; i < count; ++i) add(PictureName(family, i));
    };
    // The order here is the package's format: entry i of a package extracts to names_[i], so
    // moving or inserting a name would send the files of existing packages to other names.
    for (const char* name : {kLayoutStreamFile, "Game.mlf", kRamFile}) add(name);
    pictures({P::LampsOff}, 1);
    pictures({P::LampsOn}, kLampLayers);
    pictures({P::Band, P::MaskBackBand, P::MaskSymbolBand}, kReelCount);
    // Unlike `pictures`, which goes family by family, these go reel by reel: the A, B and C masks
    // of reel 0, then those of reel 1.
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
        // A name with nothing behind it becomes an absent entry, so positions stay aligned with
        // names_.
        if (access(path.c_str(), F_OK) != 0) {
            files::AppendAbsentEntry(package);
            continue;
        }
        std::vector<uint8_t> bytes;
        if (!files::ReadRegularFile(path, limits_.entryBytes, bytes)) return false;
        if (!files::AppendPackedEntry(package, bytes.data(), bytes.size())) return false;
        // Checked after each entry, so an oversized package stops growing in memory at once.
        if (package.size() > limits_.packageBytes) return false;
    }
    return files::ReplaceFile(packagePath, package.data(), package.size());
}

ExtractResult LayoutPackage::Extract(const std::string& folder, const std::string& packagePath) const
{
    ExtractResult result;
    std::vector<uint8_t> package;
    if (!files::ReadRegularFile(packagePath, limits_.packageBytes, package)) {
        struct stat info;
        // lstat tells apart nothing at that name from something there that could not be read, such
        // as a folder or a file over the limit.
        result.file = lstat(packagePath.c_str(), &info) == 0 ? PackageFile::unreadable : PackageFile::missing;
        return result;
    }
    result.file = PackageFile::read;
    result.entriesRead = WalkRecords(package, limits_, [&](const PackageRecord& record) {
        const std::string& name = names_[record.index];
        if (record.result == files::EntryResult::skipped) result.skipped.push_back(name);
        // Absent entries fall through here without touching the folder's file.
        if (record.result != files::EntryResult::unpacked) return true;
        const std::string path = folder + name;
        if (!files::ReplaceFile(path, record.bytes.data(), record.bytes.size()))
            result.unwritten.push_back(path);
        return true;
    });
    result.complete = result.entriesRead == kEntryCount;
    return result;
}

bool LayoutPackage::WouldChange(const std::string& folder, const std::string& packagePath) const
{
    std::vector<uint8_t> package;
    if (!files::ReadRegularFile(packagePath, limits_.packageBytes, package)) return false;
    bool changes = false;
    WalkRecords(package, limits_, [&](const PackageRecord& record) {
        if (record.result != files::EntryResult::unpacked) return true;
        std::vector<uint8_t> copy;
        // A folder copy that is missing, unreadable or over the entry limit counts as a change.
        changes = !files::ReadRegularFile(folder + names_[record.index], limits_.entryBytes, copy) ||
                  copy != record.bytes;
        return !changes;
    });
    return changes;
}

bool LayoutPackage::ReplaceEntry(const std::string& packagePath, const std::string& name,
                                 const std::vector<uint8_t>& bytes) const
{
    const auto named = std::find(names_.begin(), names_.end(), name);
    if (named == names_.end() || bytes.size() > limits_.entryBytes) return false;
    const int index = int(named - names_.begin());
    std::vector<uint8_t> package;
    if (!files::ReadRegularFile(packagePath, limits_.packageBytes, package))
        return true;  // nothing is extracted

    bool extracted = false, same = false;
    size_t start = 0, end = 0;
    WalkRecords(package, limits_, [&](const PackageRecord& record) {
        // Records before the wanted one are only passed over, and the walk stops on the wanted
        // record; when the walk ends at a bad record at or before it, the callback never sees the
        // wanted record and `extracted` stays false.
        if (record.index < index) return true;
        extracted = record.result == files::EntryResult::unpacked;
        same = record.bytes == bytes;
        start = record.start;
        end = record.end;
        return false;
    });
    // Nothing is rewritten when the entry would not be written, or when it already holds these
    // bytes.
    if (!extracted || same) return true;

    std::vector<uint8_t> record;
    if (!files::AppendPackedEntry(record, bytes.data(), bytes.size())) return false;
    std::vector<uint8_t> replaced;
    // Splices the new record over [start, end): with a 1000-byte package whose record spans 100 to
    // 180 and a new 90-byte record, the result is 100 + 90 + 820 = 1010 bytes.
    replaced.reserve(package.size() - (end - start) + record.size());
    replaced.insert(replaced.end(), package.begin(), package.begin() + std::ptrdiff_t(start));
    replaced.insert(replaced.end(), record.begin(), record.end());
    replaced.insert(replaced.end(), package.begin() + std::ptrdiff_t(end), package.end());
    return replaced.size() <= limits_.packageBytes &&
           files::ReplaceFile(packagePath, replaced.data(), replaced.size());
}
