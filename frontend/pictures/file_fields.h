// Reads of a file's fields, bounded: a field past the end reads as absent (0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// Holds only a view of the bytes, so the data must outlive the object. Every read checks its whole
// width first, so a field cut short by the end of the file reads as 0, not as its leading bytes.
class FileFields {
public:
    explicit FileFields(std::span<const uint8_t> file) : file_(file) {}

    std::span<const uint8_t> All() const { return file_; }
    size_t Size() const { return file_.size(); }
    // Checks `at` against the size before subtracting, so `file_.size() - at` cannot wrap. A zero
    // count at the very end passes: Has(size, 0) is true.
    bool Has(uint64_t at, uint64_t count) const { return at <= file_.size() && count <= file_.size() - at; }
    // Compares the text without its terminating zero.
    bool Matches(size_t at, const char* text) const
    {
        const size_t count = std::strlen(text);
        return Has(at, count) && std::memcmp(file_.data() + at, text, count) == 0;
    }
    uint32_t Byte(size_t at) const { return Has(at, 1) ? file_[at] : 0; }
    uint32_t Big16(size_t at) const { return Has(at, 2) ? uint32_t(file_[at]) << 8 | file_[at + 1] : 0; }
    uint32_t Big32(size_t at) const { return Has(at, 4) ? Big16(at) << 16 | Big16(at + 2) : 0; }
    uint32_t Little16(size_t at) const { return Has(at, 2) ? uint32_t(file_[at + 1]) << 8 | file_[at] : 0; }
    uint32_t Little32(size_t at) const { return Has(at, 4) ? Little16(at + 2) << 16 | Little16(at) : 0; }

private:
    std::span<const uint8_t> file_;
};
