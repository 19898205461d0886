// A temporary folder for one test, removed with everything in it; the code under test gets its paths, never
// a changed working directory.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/library/test_files.h"  // ReadBytes, WriteBytes

// Creates the folders on the way.
inline void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    WriteBytes(path, Bytes(text.begin(), text.end()));
}

class TemporaryTree {
public:
    TemporaryTree()
    {
        char pattern[] = "/tmp/zelko_game_files_XXXXXX";
        root_ = mkdtemp(pattern);
    }
    ~TemporaryTree()
    {
        std::error_code ignored;
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root_, ignored);
    }
    TemporaryTree(const TemporaryTree&) = delete;
    TemporaryTree& operator=(const TemporaryTree&) = delete;

    const fs::path& Root() const { return root_; }
    // A folder below the root, created, as a folder text ending in '/'.
    std::string Folder(const std::string& relative = "") const
    {
        fs::create_directories(root_ / relative);
        std::string text = (root_ / relative).string();
        if (text.back() != '/') text += '/';
        return text;
    }

private:
    fs::path root_;
};
