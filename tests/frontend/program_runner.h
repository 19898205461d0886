#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Runs the Zelko program in its run tree folder without a display and without message boxes, with extra
// environment variables; standard error is captured.
struct ProgramResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string errorOutput;
};

ProgramResult RunZelko(const std::vector<std::string>& extraEnvironment);
// The same from another run tree's program folder.
ProgramResult RunZelkoIn(const std::string& workingDirectory,
                         const std::vector<std::string>& extraEnvironment);

// A copy of the build's run tree in a temporary folder, with the listed paths (relative to the tree) removed;
// returns its program folder (the tree's Zelko/).
std::string CopyRunTree(const std::vector<std::string>& remove);

// A fresh empty folder for one test's files.
std::string MakeTemporaryFolder();

// Width and height of an image file, 0 x 0 when it cannot be read.
void ImageSize(const std::string& path, int& width, int& height);

// An image file's pixels as RGBA rows, top row first; false when it cannot be read.
bool ReadImage(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height);
