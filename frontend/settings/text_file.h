// Whole text files (settings, machine files, fonts' data, shader sources, scripts) read through the bounded reader.
#pragma once

#include <cstddef>
#include <string>

// Far above any text file the program reads; a larger file is refused rather than read.
constexpr size_t kMaxTextFileBytes = size_t{1} << 20;

// Reads a regular file of at most kMaxTextFileBytes whole. False, with `text` untouched, for a missing file, a
// folder, a pipe, a device or a larger file.
bool ReadTextFile(const std::string& path, std::string& text);
