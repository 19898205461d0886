/*
 * Normalises a folder path and accepts it only when it begins inside the root. Both strings have
 * their backslashes turned into slashes and are split into segments, dropping "." and empty
 * segments and letting ".." take back the segment before it. The value's segments must then begin
 * with all of the root's segments, after which they are joined again with a trailing slash.
 */
#include "frontend/settings/confine_folder.h"

#include <vector>

namespace {

std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string segment = path.substr(start, end - start);
        // A ".." with nothing before it to remove is kept. So with root "a", the value "../a"
        // gives the segments "..", "a" and fails to match.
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

}  // namespace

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
