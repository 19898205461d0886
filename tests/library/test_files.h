// Files and folders for the tests: a temporary folder that is also the working directory, and whole
// files read and written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Removes `path`, with everything in it, when the test program ends: the whole-program tests copy a run tree of
// some 90 MB for each run, and left behind they fill the disk within a few dozen test runs.
inline void RemoveAtExit(const fs::path& path)
{
    static struct Leftovers {
        std::vector<fs::path> paths;
        ~Leftovers()
        {
            std::error_code ignored;
            for (const fs::path& leftover : paths) fs::remove_all(leftover, ignored);
        }
    } leftovers;
    leftovers.paths.push_back(path);
}

inline Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class TemporaryFolder {
public:
    TemporaryFolder() : previous(fs::current_path())
    {
        char pattern[] = "/tmp/vantrel_library_XXXXXX";
        folder = mkdtemp(pattern);
        fs::current_path(folder);
    }
    ~TemporaryFolder()
    {
        fs::current_path(previous);
        fs::remove_all(folder);
    }
    const fs::path& Path() const { return folder; }
    // A sub-folder, created, as the state files' folder string (ending in a separator).
    std::string Folder(const std::string& name) const
    {
        fs::create_directories(folder / name);
        return (folder / name).string() + "/";
    }

private:
    fs::path previous;
    fs::path folder;
};
