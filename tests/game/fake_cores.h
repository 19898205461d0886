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
#include "tests/game/messages_during.h"

class FakeCores {
public:
    // Opens cores/<folder>/ + the file name of the path TechClass asks for; "none" has no libraries.
    CoreModuleOpener Opener(const std::string& folder)
    {
        return [this, folder](const char* path, std::string& error) {
            requested.push_back(path);
            const std::string file = std::filesystem::path(path).filename().string();
            std::unique_ptr<CoreModule> module =
                OpenCoreLibrary((FAKE_CORES_DIR "/" + folder + "/" + file).c_str(), error);
            opened = module.get();
            // The ROM load answers programBytes, as a real core answers the bytes it loaded; every other
            // entry 0 until a test scripts it.
            if (module)
                Core().script = [this](const std::string& entry, const std::vector<int64_t>&) -> int64_t {
                    return entry == "LoadROM" ? programBytes : 0;
                };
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
    int64_t programBytes = 4;
    CoreModule* opened = nullptr;
};

// Loads `tech` as the game screen does, with four ROM paths and the flash flag; the messages it shows.
inline std::vector<std::string> LoadCore(TechClass& tech, int coreType)
{
    return MessagesDuring(
        [&] { tech.Load(nullptr, coreType, "even.bin", "odd.bin", nullptr, "fourth.bin", 1); });
}
