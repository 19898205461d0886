// The demo machine (roms/demo) opened through the library as the front end opens its layout.
#pragma once

#include <array>
#include <functional>

#include "library_fixture.h"
#include "demo_numbers.h"

class DemoTest : public LibraryTest {
protected:
    // The front end's order: initialise, ROMs, reset, names, sound ROM, the layout's settings, RAM.
    void OpenLayout()
    {
        ASSERT_EQ(core.SYSTEM6Initialise(), 1);
        ASSERT_GT(core.SYSTEM6LoadROM(DEMO_ROM_DIR "/demo.p1", DEMO_ROM_DIR "/demo.p2", nullptr, nullptr, 0),
                  0);
        core.SYSTEM6Reset();
        core.SYSTEM6SetCFileName("demo.mlf");
        std::string folder = temp.Folder("layout");
        core.SYSTEM6SetCFolder(folder.c_str());
        ASSERT_GT(core.SYSTEM6LoadSoundROM(DEMO_ROM_DIR "/demo_sound.bin", nullptr, nullptr, nullptr), 0);
        core.SYSTEM6SetCommStyle(0, 0);
        core.SYSTEM6SetCycles(0, demo::accept_cycles);
        for (uint8_t slot = 0; slot < demo::coin_slots; ++slot) {
            core.SYSTEM6SetCoinEnable(0, slot, 1);
            core.SYSTEM6SetCoinValue(0, slot, uint8_t(slot + 1));
            core.SYSTEM6SetLockoutVal(0, slot, slot);
        }
        for (uint8_t reel = 0; reel < demo::reel_count; ++reel) {
            core.SetSteps(reel, demo::reel_steps);
            core.SetOptoStart(reel, demo::opto_start);
            core.SetOptoEnd(reel, demo::opto_end);
            core.SetOptoInvert(reel, 0);
        }
        core.SetHopperEnable(0, 1);
        core.SetHopperCoin(0, demo::hopper_coin_code);
        core.SetHopperLevel(0, 50);
        core.SetHopperFullLevel(0, 100);
        core.SYSTEM6LoadRAM((folder + "RAM").c_str());
    }

    // Runs frame by frame, as the front end does, until `done` holds; false when it does not in time.
    bool RunUntil(const std::function<bool()>& done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            core.SYSTEM6Run(frame_cycles);
            core.SYSTEM6UpdateLamps();
            core.SYSTEM6UpdateSegs();
        }
        return done();
    }

    // The RAM's report is the program's once it has run a frame; before, it may be a loaded image's.
    bool PowerOnReady()
    {
        core.SYSTEM6Run(frame_cycles);
        return RunUntil([&] { return Ram8(demo::report_state) == demo::ready; }, 40);
    }

    // A RAM address's offset in the RAM image.
    static size_t Offset(unsigned address) { return address - demo::ram_base; }
    uint8_t Ram8(unsigned address) { return Ram().at(Offset(address)); }
    uint32_t Ram32(unsigned address) { return RamLong(Ram(), Offset(address)); }
    uint32_t Credits() { return Ram32(demo::nv_credits); }
};
