#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// How a started program ended: the code it exited with, or the signal that ended it (a crash is not a failure
// with a code). It equals an exit code only when the program exited with that code, and prints as
// "exit code 3", "ended by signal SIGSEGV" or "not run".
class ProgramEnding {
public:
    ProgramEnding() = default;
    // From the status waitpid gave.
    static ProgramEnding FromWaitStatus(int status);

    bool operator==(int exitCode) const { return exited_ && code_ == exitCode; }
    std::string Describe() const;
    friend std::ostream& operator<<(std::ostream& out, const ProgramEnding& ending)
    {
        return out << ending.Describe();
    }

private:
    bool run_ = false, exited_ = false;
    int code_ = 0;  // the exit code, or the signal's number
};

// Runs the Zelko program in its run tree folder without a display and without message boxes, with extra
// environment variables; standard error is captured. ZELKO_TEST_WRAPPER in the tests' environment, a command
// with its arguments separated by spaces ("valgrind --error-exitcode=99"), starts the program under it.
struct ProgramResult {
    ProgramEnding exitCode;
    std::string errorOutput;
};

ProgramResult RunZelko(const std::vector<std::string>& extraEnvironment);
// The same from another run tree's program folder.
ProgramResult RunZelkoIn(const std::string& workingDirectory,
                         const std::vector<std::string>& extraEnvironment);
// Any command (looked up in PATH), started the same way.
ProgramResult RunCommand(const std::vector<std::string>& command, const std::string& workingDirectory,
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
