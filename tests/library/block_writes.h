// Writes made to fail where the tests run as root, who writes into read-only folders.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// Makes every write to `path` fail at its temporary file: the writer's temporary names are all taken.
inline void BlockWrites(const std::string& path)
{
    // The names core/files/safe_file.cpp tries, in this process.
    for (int attempt = 0; attempt < 100; ++attempt)
        std::filesystem::create_directory(path + ".new-" + std::to_string(getpid()) + "-" +
                                          std::to_string(attempt));
}
