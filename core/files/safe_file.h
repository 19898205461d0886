// Whole files read and written without surprises. A read takes a regular file only and refuses one
// larger than the caller's limit, so that a device, a pipe or a huge file is never read. A write goes
// to a new file beside its target, which replaces the target only once it is complete, so that a
// failed write never leaves a cut-off file or destroys the old one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Reads a regular file of at most max_bytes bytes whole. False, with `bytes` untouched, when the
// path names no regular file, the file is larger than max_bytes, or it cannot be read.
[[nodiscard]] bool ReadRegularFile(const std::string& path, size_t max_bytes, std::vector<uint8_t>& bytes);

// Reads the first max_bytes bytes of a regular file of any length (all of it when shorter) and gives
// the file's whole length in `length`. False, with `bytes` and `length` untouched, when the path names
// no regular file or it cannot be read.
[[nodiscard]] bool ReadRegularFileStart(const std::string& path, size_t max_bytes,
                                        std::vector<uint8_t>& bytes, uint64_t& length);

// New content for a file, written under a temporary name in the target's folder. Commit renames it
// over the target; a file that is never committed is removed.
class PendingFile {
public:
    PendingFile(const std::string& path, const uint8_t* data, size_t size);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool Written() const { return written; }
    // Replaces the target; false when the content was not written or the rename fails.
    [[nodiscard]] bool Commit();

private:
    std::string target;
    std::string temporary;  // empty when no temporary file exists
    bool written = false;
};

// True when `name` is a temporary name a PendingFile for the file `target` takes in the same folder,
// "<target>.new-<process id>-<attempt>": what a write cut off by the end of its process leaves behind.
bool IsPendingName(std::string_view name, std::string_view target);

// Writes a file whole through a PendingFile; false when the target was left as it was.
[[nodiscard]] bool ReplaceFile(const std::string& path, const uint8_t* data, size_t size);

}  // namespace files
