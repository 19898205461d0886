#include "frontend/screens/layout_catalog.h"

#include <utility>
#include <vector>

#include "frontend/settings/key_value_file.h"
#include "platform/directory.h"

namespace {

std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty() && segments.back() != "..")
                segments.pop_back();
            else
                segments.push_back(segment);
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    return segments;
}

std::string WithSlashes(std::string text)
{
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

// Byte-wise, bytes as signed 8-bit values, the terminating zero included.
int CompareSigned(const std::string& a, const std::string& b)
{
    for (size_t i = 0;; ++i) {
        const int x = i < a.size() ? static_cast<signed char>(a[i]) : 0;
        const int y = i < b.size() ? static_cast<signed char>(b[i]) : 0;
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

}  // namespace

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

std::string ConfineFolder(const std::string& value, const std::string& foundFolder, const std::string& root)
{
    const std::string path = WithSlashes(value);
    const std::string rootPath = WithSlashes(root);
    const bool absolute = !rootPath.empty() && rootPath[0] == '/';
    // A relative root accepts only relative values, an absolute root only absolute ones.
    if (path.empty() || (path[0] == '/') != absolute) return foundFolder;
    const std::vector<std::string> rootSegments = Segments(rootPath);
    const std::vector<std::string> segments = Segments(path);
    if (segments.size() < rootSegments.size()) return foundFolder;
    for (size_t i = 0; i < rootSegments.size(); ++i)
        if (segments[i] != rootSegments[i]) return foundFolder;
    std::string folder = absolute ? "/" : "";
    for (const std::string& segment : segments) folder += segment + "/";
    return folder;
}

LayoutCatalog::LayoutCatalog()
    : paths_(new std::string[kMaxLayouts]),
      folders_(new std::string[kMaxLayoutFolders]),
      records_(new LayoutRecord[kMaxLayouts]),
      order_(new uint32_t[kMaxLayouts]())
{
}

LayoutCatalog::~LayoutCatalog()
{
    delete[] paths_;
    delete[] folders_;
    delete[] records_;
    delete[] order_;
}

bool LayoutCatalog::Scan(const std::string& root)
{
    layoutCount_ = 0;
    folders_[0] = root;
    folderCount_ = 1;
    for (const std::string& name : platform::ListDirectory(root)) {
        if (folderCount_ >= kMaxLayoutFolders) break;
        if (name.find('.') == std::string::npos) folders_[folderCount_++] = root + name + "/";
    }
    for (uint32_t f = folderCount_; f-- > 0 && layoutCount_ < kMaxLayouts;) {
        for (const std::string& name : platform::ListDirectory(folders_[f])) {
            if (layoutCount_ >= kMaxLayouts) break;
            // A folder, pipe or device named like a layout file is no layout.
            if (name.find(".mlf") == std::string::npos || platform::ExistsAsNonFile(folders_[f] + name))
                continue;
            paths_[layoutCount_] = folders_[f] + name;
            records_[layoutCount_] = LayoutRecord{};
            records_[layoutCount_].folder = folders_[f];
            records_[layoutCount_].file = name;
            order_[layoutCount_] = layoutCount_;
            ++layoutCount_;
        }
    }
    for (uint32_t i = 0; i < layoutCount_; ++i)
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
        if (!known) complete = file.SkipValue();
        if (!complete) break;
    }
    return true;
}

void LayoutCatalog::SortBy(int column)
{
    sortAscending_ = sortAscending_ ? 0 : 1;
    std::vector<std::string> keys(layoutCount_);
    for (uint32_t i = 0; i < layoutCount_; ++i) {
        keys[i] = ColumnText(records_[i], column);
        order_[i] = i;
    }
    // A bubble sort: stable, so equal keys keep their order.
    for (uint32_t pass = 0; pass + 1 < layoutCount_; ++pass) {
        for (uint32_t j = 0; j + 1 < layoutCount_; ++j) {
            const int comparison = CompareSigned(keys[j], keys[j + 1]);
            if (sortAscending_ ? comparison > 0 : comparison < 0) {
                std::swap(keys[j], keys[j + 1]);
                std::swap(order_[j], order_[j + 1]);
            }
        }
    }
}

void ScrollDown(uint32_t& position, uint8_t& downState, uint8_t& upState, uint32_t layoutCount)
{
    if (position + 10 < layoutCount) {
        position += 10;
        upState = 0;
    } else if (position < layoutCount) {
        position = layoutCount >= 10 ? layoutCount - 10 : 0;
        downState = 4;
        upState = 0;
    } else {
        downState = 4;
    }
}

void ScrollUp(uint32_t& position, uint8_t& downState, uint8_t& upState, uint32_t layoutCount)
{
    if (position == 0) {
        upState = 4;
        downState = layoutCount < 11 ? 4 : 0;
    } else {
        upState = 0;
    }
    position = position >= 10 ? position - 10 : 0;
}
