/*
 * Finds layout machine files under a root folder and its direct sub-folders, reads each file's
 * header keys into a record, and keeps a sort order for the picker. Scan rebuilds everything:
 * first the folder list, then one path, record and order entry per file, then each header through
 * ReadHeader. SortBy rebuilds order_ for one column. paths_, records_ and order_ always have the
 * same length and share record indexes.
 */
#include "frontend/screens/layout_catalog.h"

#include <utility>
#include <vector>

#include "frontend/settings/confine_folder.h"
#include "frontend/settings/key_value_file.h"
#include "platform/directory.h"

namespace {

// Byte-wise, bytes as signed 8-bit values, the terminating zero included.
int CompareSigned(const std::string& a, const std::string& b)
{
    for (size_t i = 0;; ++i) {
        // Past its end a string reads as 0. So "ab" against "abc" gives 0 < 99, which is −1. Bytes
        // of 0x80 and above are negative: "ab" against "ab" followed by 0xE9 compares 0 with −23
        // and gives 1. An embedded zero ends the comparison there.
        const int x = i < a.size() ? static_cast<signed char>(a[i]) : 0;
        const int y = i < b.size() ? static_cast<signed char>(b[i]) : 0;
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

}  // namespace

// Every column number outside 0 to 3, negative ones included, gives the year.
const std::string& ColumnText(const LayoutRecord& record, int column)
{
    switch (column) {
        case 0:
            return record.name;
        case 1:
            return record.tech;
        case 2:
            return record.author;
        case 3:
            return record.manufacturer;
        default:
            return record.year;
    }
}

bool LayoutCatalog::Scan(const std::string& root)
{
    paths_.clear();
    records_.clear();
    order_.clear();
    // The root is folder 0 and counts towards the 1,000-folder limit.
    folders_.assign(1, root);
    for (const std::string& name : platform::ListDirectory(root)) {
        if (folders_.size() >= kMaxLayoutFolders) break;
        // Any entry whose name has no dot is taken as a sub-folder and gets a trailing '/'.
        if (name.find('.') == std::string::npos) folders_.push_back(root + name + "/");
    }
    // Folders are walked from last to first, so the sub-folders' layouts are listed before the
    // root's. The walk stops once 1,000 records are held.
    for (size_t f = folders_.size(); f-- > 0 && records_.size() < kMaxLayouts;) {
        for (const std::string& name : platform::ListDirectory(folders_[f])) {
            if (records_.size() >= kMaxLayouts) break;
            // A folder, pipe or device named like a layout file is no layout.
            if (name.find(".mlf") == std::string::npos || platform::ExistsAsNonFile(folders_[f] + name))
                continue;
            // The order starts as the identity, so before any sort the records show in scan order.
            order_.push_back(static_cast<uint32_t>(records_.size()));
            paths_.push_back(folders_[f] + name);
            records_.push_back(LayoutRecord{});
            records_.back().folder = folders_[f];
            records_.back().file = name;
        }
    }
    for (uint32_t i = 0; i < Count(); ++i)
        if (!ReadHeader(i, root)) return false;
    return true;
}

bool LayoutCatalog::ReadHeader(uint32_t index, const std::string& root)
{
    KeyValueFile file;
    if (!file.Open(paths_[index])) return false;
    LayoutRecord& record = records_[index];
    const std::pair<const char*, std::string LayoutRecord::*> keys[] = {
        {"NAME", &LayoutRecord::name},     {"TECH", &LayoutRecord::tech},
        {"YEAR", &LayoutRecord::year},     {"MANUFACTURER", &LayoutRecord::manufacturer},
        {"AUTHOR", &LayoutRecord::author}, {"CABINET", &LayoutRecord::cabinet},
    };
    std::string key;
    std::string value;
    while (file.ReadKey(key)) {
        // Keys after ENDPRIMARY or END are never read.
        if (key == "ENDPRIMARY" || key == "END") break;
        bool complete = true;
        bool known = false;
        if (key == "FOLDER") {
            known = true;
            complete = file.ReadValue(value);
            record.folder = ConfineFolder(value, record.folder, root);
        }
        for (const auto& [name, field] : keys) {
            if (key != name) continue;
            known = true;
            complete = file.ReadValue(value);
            record.*field = value;
        }
        // An unknown key's value is skipped so that the next ReadKey starts on a key.
        if (!known) complete = file.SkipValue();
        // A failed value read ends the header, but ReadHeader still returns true: it is false only
        // when the file will not open.
        if (!complete) break;
    }
    return true;
}

void LayoutCatalog::SortBy(int column)
{
    // The direction is flipped before sorting. Since it starts at 1, the first call sorts
    // descending.
    sortAscending_ = sortAscending_ ? 0 : 1;
    const uint32_t count = Count();
    std::vector<std::string> keys(count);
    for (uint32_t i = 0; i < count; ++i) {
        keys[i] = ColumnText(records_[i], column);
        // order_ is reset to the identity, so ties keep scan order rather than the order from the
        // previous sort.
        order_[i] = i;
    }
    // A bubble sort: stable, so equal keys keep their order.
    for (uint32_t pass = 0; pass + 1 < count; ++pass) {
        for (uint32_t j = 0; j + 1 < count; ++j) {
            const int comparison = CompareSigned(keys[j], keys[j + 1]);
            // Ascending swaps when the left key is greater; descending swaps when it is smaller.
            if (sortAscending_ ? comparison > 0 : comparison < 0) {
                std::swap(keys[j], keys[j + 1]);
                std::swap(order_[j], order_[j + 1]);
            }
        }
    }
}
