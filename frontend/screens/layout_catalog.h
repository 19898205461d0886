// The layouts under the layouts folder with their machine files' headers, for the layout picker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The header of one layout's .mlf machine file, and where it was found.
struct LayoutRecord {
    std::string name, author, tech, manufacturer, year, folder, file, cabinet;
};

constexpr uint32_t kMaxLayouts = 1000;
constexpr uint32_t kMaxLayoutFolders = 1000;
constexpr int kLayoutColumns = 5;  // NAME, TECH, AUTHOR, MANUFACTURER, YEAR

// The text a picker column shows and sorts by.
const std::string& ColumnText(const LayoutRecord& record, int column);

// The layouts under a root folder ("../Layouts/") and the folder one level below it, up to 1,000 of each.
class LayoutCatalog {
public:
    // Lists the layouts and reads their headers. False when a layout file could not be opened: the scan stopped
    // there and the layouts not yet read keep empty texts.
    [[nodiscard]] bool Scan(const std::string& root);
    // Sorts by a column, flipping the direction on every call (the first call sorts descending).
    void SortBy(int column);

    uint32_t Count() const { return static_cast<uint32_t>(records_.size()); }
    uint32_t FolderCount() const { return static_cast<uint32_t>(folders_.size()); }
    const LayoutRecord& Record(uint32_t index) const { return records_[index]; }
    // The record shown at a position of the sorted order.
    const LayoutRecord& Ordered(uint32_t position) const { return records_[order_[position]]; }
    const std::string& Path(uint32_t index) const { return paths_[index]; }
    bool SortAscending() const { return sortAscending_ != 0; }

private:
    [[nodiscard]] bool ReadHeader(uint32_t index, const std::string& root);

    uint8_t sortAscending_ = 1;
    std::vector<std::string> paths_;    // full path of each .mlf, by record
    std::vector<std::string> folders_;  // the root, then its sub-folders
    std::vector<LayoutRecord> records_;
    std::vector<uint32_t> order_;  // record indexes in the sorted order
};
