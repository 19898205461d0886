// The packed layout "TestCmp2.tst": the layout folder's files in a fixed order of 140 entries, each a
// PackedFileEntry (absent files as a header alone), with no header of its own and nothing after the last.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class PackageFile {
    missing,     // no package: nothing to extract
    unreadable,  // there, but not a regular file that can be read within the size limit: nothing extracted
    read,
};

struct [[nodiscard]] ExtractResult {
    PackageFile file = PackageFile::missing;
    int entriesRead = 0;    // whole entries taken from the package, absent and skipped ones included
    bool complete = false;  // all 140 entries were whole
    std::vector<std::string> skipped;    // entries not extracted: they do not unpack, or are too large
    std::vector<std::string> unwritten;  // files that could not be written
};

// What a package may hold, so that a package cannot fill the disk or the memory.
struct PackageLimits {
    // The largest file a layout uses (a 4096 x 4096 picture and its file's overhead) with room to spare.
    size_t entryBytes = size_t{80} << 20;
    size_t extractBytes = size_t{1} << 30;  // what one extraction writes in all
    size_t packageBytes = size_t{1} << 30;  // the largest package read or written
};

class LayoutPackage {
public:
    static constexpr int kEntryCount = 140;

    explicit LayoutPackage(PackageLimits limits = {});

    const PackageLimits& Limits() const { return limits_; }

    const std::string& EntryName(int index) const { return names_[index]; }

    // Packs folder + each entry name (`folder` ends in '/') into `packagePath`, replacing it whole. False, with
    // the old package left as it was, when a file that exists cannot be read or packed (files over the entry
    // limit included), the package would pass the package limit, or it cannot be written.
    [[nodiscard]] bool Write(const std::string& folder, const std::string& packagePath) const;

    // Writes every present entry over folder + its name, in entry order. An entry that does not unpack, or
    // that would unpack to more than the entry limit or take the extraction past its limit, is skipped.
    // The first entry that is cut off or fails a CRC ends the extraction: the entries before it are written,
    // it and the later ones are not. An absent entry never removes a file.
    ExtractResult Extract(const std::string& folder, const std::string& packagePath) const;

    // True when extracting the package over the folder would change a file there: an entry it would write
    // differs from the folder's copy, or the folder has none.
    bool WouldChange(const std::string& folder, const std::string& packagePath) const;

    // Makes the entry called `name` hold `bytes` where an extraction would write that entry (present and
    // intact, after records that hold together); every other record keeps its bytes, and the package is
    // replaced whole. True when the package then restores `bytes`, or would not write the entry at all (no
    // package, an absent or damaged entry); false when the package could not be rewritten.
    [[nodiscard]] bool ReplaceEntry(const std::string& packagePath, const std::string& name,
                                    const std::vector<uint8_t>& bytes) const;

private:
    PackageLimits limits_;
    std::array<std::string, kEntryCount> names_;
};
