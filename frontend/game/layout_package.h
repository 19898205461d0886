// The packed layout "TestCmp2.tst": the layout folder's files in a fixed order of 140 entries, each a
// PackedFileEntry (absent files as a header alone), with no header of its own and nothing after the last.
#pragma once

#include <array>
#include <cstddef>
#include <string>

struct ExtractResult {
    int entriesRead = 0;    // whole entries taken from the package, absent ones included
    bool complete = false;  // all 140 entries were whole
    std::string unwritten;  // the first file that could not be written; empty when every write succeeded
};

class LayoutPackage {
public:
    static constexpr int kEntryCount = 140;
    static constexpr size_t kMaxEntryBytes = size_t{256} << 20;
    static constexpr size_t kMaxPackageBytes = size_t{1} << 30;

    LayoutPackage();

    const std::string& EntryName(int index) const { return names_[index]; }

    // Packs folder + each entry name (`folder` ends in '/') into `packagePath`, replacing it whole. False, with
    // the old package left as it was, when a file that exists cannot be read or packed, the package would pass
    // kMaxPackageBytes, or it cannot be written.
    bool Write(const std::string& folder, const std::string& packagePath) const;

    // Writes every present entry over folder + its name, in entry order. The first entry that is cut off or
    // fails a check ends the extraction: the entries before it are written, it and the later ones are not. An
    // absent entry never removes a file. A missing or oversized package extracts nothing.
    ExtractResult Extract(const std::string& folder, const std::string& packagePath) const;

private:
    std::array<std::string, kEntryCount> names_;
};
