// Hands TechClass the fake core libraries of one folder (cores/<folder>/, built by this folder's
// CMakeLists.txt) in place of the run tree's, and catches the message boxes it shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/game/tech_class.h"
#include "tests/game/fake_core.h"

class FakeCores {
public:
    // Opens cores/<folder>/ + the file name of the path TechClass asks for; "none" has no libraries.
    CoreModuleOpener Opener(const std::string& folder)
    {
        return [this, folder](const char* path) {
            requested.push_back(path);
            const std::string file = std::filesystem::path(path).filename().string();
            std::unique_ptr<CoreModule> module =
                OpenCoreLibrary((FAKE_CORES_DIR "/" + folder + "/" + file).c_str());
            opened = module.get();
            return module;
        };
    }

    // The fake core that TechClass opened last; valid while that TechClass keeps it loaded.
    FakeCore& Core() const
    {
        auto control = reinterpret_cast<FakeCoreAccess>(opened->Entry(kFakeCoreControl));
        return *control();
    }

    std::vector<std::string> requested;  // the paths TechClass asked for
    CoreModule* opened = nullptr;
};

// The texts of the message boxes titled `title` shown while `work` runs.
template <class Work>
std::vector<std::string> MessagesDuring(Work work, const std::string& title = "Error")
{
    setenv("ZELKO_NO_MESSAGEBOX", "1", 1);  // logged only, never shown
    testing::internal::CaptureStderr();
    work();
    const std::string logged = testing::internal::GetCapturedStderr();
    std::vector<std::string> texts;
    const std::string prefix = title + ": ";
    size_t start = 0;
    for (size_t end; (end = logged.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = logged.substr(start, end - start);
        if (line.compare(0, prefix.size(), prefix) == 0) texts.push_back(line.substr(prefix.size()));
    }
    return texts;
}

// Loads `tech` as the game screen does, with four ROM paths and the flash flag; the messages it shows.
inline std::vector<std::string> LoadCore(TechClass& tech, int coreType)
{
    return MessagesDuring(
        [&] { tech.Load(nullptr, coreType, "even.bin", "odd.bin", nullptr, "fourth.bin", 1); });
}
