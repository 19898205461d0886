// Appends a line pair for every access the memory map does not serve to a text file in the working
// directory. The file stays open (buffered) from the first line on, and logging stops for good once
// the file reaches its size limit, with a last line that says so, so that a program that runs into
// unmapped space cannot slow the machine or fill the disk.
#pragma once

#include <cstdint>
#include <cstdio>

class UnknownAccessLog {
public:
    static constexpr long size_limit = 1 << 20;

    UnknownAccessLog(const char* file_name, const char* what);
    ~UnknownAccessLog();
    UnknownAccessLog(const UnknownAccessLog&) = delete;
    UnknownAccessLog& operator=(const UnknownAccessLog&) = delete;

    // operation: "Read16", "Read32", "Write8", "Write16" or "Write32".
    void Log(const char* operation, uint32_t address, uint32_t value);
    // Hands buffered lines to the file (at the end of every run).
    void Flush();

private:
    bool Open();

    const char* file_name;
    const char* what;  // "reads" or "writes", for the last line
    FILE* file = nullptr;
    long size = 0;         // bytes in the file
    bool stopped = false;  // limit reached, or the file could not be opened
    bool dirty = false;    // lines written since the last flush
};
