// The demo layout opened as the game screen opens it, against the run tree's core library and demo ROMs:
// machine file, ROM search, core binding, file and folder names, sound ROM, then the layout data from the
// "TestSave.tst" the build wrote, copied into a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/game/emulation_step.h"
#include "frontend/game/layout_files.h"
#include "frontend/game/machine_file.h"
#include "frontend/game/rom_locator.h"
#include "frontend/game/tech_class.h"
#include "tests/game/messages_during.h"
#include "tests/game_files/temporary_tree.h"

class DemoLayoutTest : public testing::Test {
protected:
    static constexpr const char* kRunTree = RUNTREE_DIR;

    void SetUp() override
    {
        fs::copy_file(std::string(kRunTree) + "/Layouts/Demo/" + kLayoutStreamFile,
                      folder + kLayoutStreamFile);
    }

    // Every message box shown while the layout opens; false in `loaded` when a step failed without one.
    std::vector<std::string> Open(bool& loaded)
    {
        loaded = false;
        return MessagesDuring([&] {
            MachineInfo info;
            if (!LoadMachineFile(std::string(kRunTree) + "/Layouts/Demo/Demo.mlf", info)) return;
            if (LocateRoms(info, std::string(kRunTree) + "/ROMs/").message) return;
            const std::array<std::string, 4> program = BoardOneRomPaths(info, kProgramRom);
            const std::array<std::string, 4> sound = BoardOneRomPaths(info, kSoundRom);
            tech.Load(nullptr, info.coreType, OrNull(program[0]), OrNull(program[1]), OrNull(program[2]),
                      OrNull(program[3]), info.flash);
            tech.SetCFileName(fileName.c_str());
            tech.SetCFolder(folder.c_str());
            if (tech.LoadSoundROM(OrNull(sound[0]), OrNull(sound[1]), OrNull(sound[2]), OrNull(sound[3])) ==
                0)
                return;
            loaded = LoadLayoutData(folder, info.coreType, 800.0f, records, tech, {}).Ok();
        });
    }

    // Runs frames as the game screen does, the core's outputs read into the records after each, until
    // `done` holds; false when it does not within `frames`.
    bool RunUntil(const std::function<bool()>& done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step.Run(tech);
            uint8_t statusLed = 0;
            PollCoreOutputs(tech, records, statusLed, false);
        }
        return done();
    }

    TemporaryTree tree;
    std::string folder = tree.Folder("Demo");
    std::string fileName = "Demo.mlf";
    // The run tree's core library, found as the program finds it from its own folder.
    TechClass tech{[](const char* path, std::string& error) {
        return OpenCoreLibrary((std::string(kRunTree) + "/Zelko/" + path).c_str(), error);
    }};
    std::unique_ptr<LayoutRecords> owned = std::make_unique<LayoutRecords>();
    LayoutRecords& records = *owned;
    EmulationStep step;

private:
    static const char* OrNull(const std::string& path) { return path.empty() ? nullptr : path.c_str(); }
};
