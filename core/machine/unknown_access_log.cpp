/*
 * Appends a two-line text record for each bus access that the memory map does not serve, opening
 * its file only at the first such access. Logging stops for good when the file cannot be opened or
 * a record would take it past size_limit, which writes one closing notice first. Records are
 * buffered and pushed to disk by Flush, which Run calls at the end of each run.
 */
#include "unknown_access_log.h"

UnknownAccessLog::UnknownAccessLog(const char* file_name, const char* what) : file_name(file_name), what(what)
{
}

UnknownAccessLog::~UnknownAccessLog()
{
    if (file) std::fclose(file);
}

bool UnknownAccessLog::Open()
{
    file = std::fopen(file_name, "a");
    if (!file) {  // not retried: a failing open on every access would slow the machine
        stopped = true;
        return false;
    }
    // The position in append mode is not defined before the first write, so seeking to the end
    // first makes ftell give the size that is already in the file.
    std::fseek(file, 0, SEEK_END);
    size = std::ftell(file);
    if (size < 0) size = 0;
    if (size >= size_limit) stopped = true;  // full from an earlier run
    return !stopped;
}

void UnknownAccessLog::Log(const char* operation, uint32_t address, uint32_t value)
{
    if (stopped || (!file && !Open())) return;
    char lines[96];
    int length = std::snprintf(lines, sizeof lines, "Unknown %s @ Addr: %X \nUnknown Value: %X \n", operation,
                               address, value);
    // The check comes before writing, so the records never pass size_limit; only the notice may go
    // beyond it.
    if (size + length > size_limit) {
        size += std::fprintf(file, "Log limit of %ld bytes reached: further unknown %s are not logged.\n",
                             size_limit, what);
        std::fflush(file);
        stopped = true;
        return;
    }
    std::fputs(lines, file);
    size += length;
    dirty = true;
}

void UnknownAccessLog::Flush()
{
    if (dirty && file) std::fflush(file);
    dirty = false;
}
