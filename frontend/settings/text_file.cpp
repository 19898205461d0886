/*
 * Reads through the bounded regular-file reader and copies the bytes unchanged into `text`, only
 * when that read succeeds.
 */
#include "frontend/settings/text_file.h"

#include <cstdint>
#include <vector>

#include "core/files/safe_file.h"

bool ReadTextFile(const std::string& path, std::string& text)
{
    std::vector<uint8_t> bytes;
    if (!files::ReadRegularFile(path, kMaxTextFileBytes, bytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}
