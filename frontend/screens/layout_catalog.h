#pragma once

#include <cstdint>
#include <string>

// The header of one layout's .mlf machine file, and where it was found.
struct LayoutRecord {
    std::string name, author, tech, manufacturer, year, folder, file, cabinet;
};

constexpr uint32_t kMaxLayouts = 1000;
constexpr uint32_t kMaxLayoutFolders = 1000;
constexpr int kLayoutColumns = 5;  // NAME, TECH, AUTHOR, MANUFACTURER, YEAR

// The text a picker column shows and sorts by.
const std::string& ColumnText(const LayoutRecord& record, int column);

// A FOLDER value from a machine file, accepted only when it names a folder inside `root`: separators read as
// '/', "." and ".." resolved, the result ending in '/'. Otherwise `foundFolder`, where the file was found.
std::string ConfineFolder(const std::string& value, const std::string& foundFolder, const std::string& root);

// The layouts under a root folder ("../Layouts/") and the folder one level below it, up to 1,000 of each.
class LayoutCatalog {
public:
    LayoutCatalog();
    ~LayoutCatalog();

    // Lists the layouts and reads their headers. False when a layout file could not be opened: the scan stopped
    // there and the layouts not yet read keep empty texts.
    bool Scan(const std::string& root);
    // Sorts by a column, flipping the direction on every call (the first call sorts descending).
    void SortBy(int column);

    uint32_t Count() const { return layoutCount_; }
    uint32_t FolderCount() const { return folderCount_; }
    const LayoutRecord& Record(uint32_t index) const { return records_[index]; }
    // The record shown at a position of the sorted order.
    const LayoutRecord& Ordered(uint32_t position) const { return records_[order_[position]]; }
    const std::string& Path(uint32_t index) const { return paths_[index]; }
    bool SortAscending() const { return sortAscending_ != 0; }

private:
    bool ReadHeader(uint32_t index, const std::string& root);

    uint8_t sortAscending_ = 1;
    std::string* paths_;
    std::string* folders_;
    LayoutRecord* records_;
    uint32_t* order_;
    uint32_t layoutCount_ = 0;
    uint32_t folderCount_ = 0;
};

// Paging by ten rows with the scroll buttons' states (0 usable, 4 disabled).
void ScrollDown(uint32_t& position, uint8_t& downState, uint8_t& upState, uint32_t layoutCount);
void ScrollUp(uint32_t& position, uint8_t& downState, uint8_t& upState, uint32_t layoutCount);
