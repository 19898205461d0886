// The demo machine (roms/demo) opened through the library as the front end opens its layout, with
// the numbers its README documents.
#pragma once

#include <array>
#include <functional>

#include "LibraryFixture.h"

namespace demo {
// RAM image offsets (address - 0x400000).
constexpr size_t credits = 0x004;
constexpr size_t games = 0x100;
constexpr size_t stops = 0x108;
constexpr size_t state = 0x10B;
constexpr size_t win = 0x10C;
constexpr size_t exception = 0x110;
enum State : uint8_t { starting = 0, ready = 1, spinning = 2, paying = 3 };

constexpr uint8_t start_switch = 0;
constexpr uint16_t lamp_start = 0, lamp_insert_coin = 1;
constexpr uint8_t meter_coins_in = 0, meter_coins_out = 1, meter_games = 2, meter_wins = 3;
constexpr int reels = 3;
constexpr uint32_t stake = 10, hopper_coin = 10;
constexpr uint8_t hopper_coin_code = 2;

// The reel band and the pay table; the first line that matches pays.
enum Symbol : uint8_t { cherry, lemon, orange, plum, bell, bar, seven, any };
constexpr Symbol band[12] = {seven, cherry, lemon, bell, orange, cherry, plum, bar, lemon, orange, cherry, plum};
struct Line {
    Symbol reel[reels];
    uint16_t prize;
};
constexpr Line pay_table[] = {
    {{seven, seven, seven}, 200}, {{bar, bar, bar}, 150},          {{bell, bell, bell}, 100},
    {{cherry, cherry, cherry}, 80}, {{plum, plum, plum}, 50},      {{orange, orange, orange}, 50},
    {{lemon, lemon, lemon}, 50},  {{cherry, cherry, any}, 30},     {{cherry, any, any}, 10},
};

inline uint16_t PrizeFor(const std::array<uint8_t, reels>& stop)
{
    for (const Line& line : pay_table) {
        bool match = true;
        for (int r = 0; r < reels; ++r) match = match && (line.reel[r] == any || line.reel[r] == band[stop[r] % 12]);
        if (match) return line.prize;
    }
    return 0;
}
}  // namespace demo

class DemoTest : public LibraryTest {
protected:
    // The front end's order: initialise, ROMs, reset, names, sound ROM, the layout's settings, RAM.
    void OpenLayout()
    {
        ASSERT_EQ(core.SYSTEM6Initialise(), 1);
        ASSERT_GT(core.SYSTEM6LoadROM(DEMO_ROM_DIR "/demo.p1", DEMO_ROM_DIR "/demo.p2", nullptr, nullptr, 0), 0);
        core.SYSTEM6Reset();
        core.SYSTEM6SetCFileName("demo.mlf");
        std::string folder = temp.Folder("layout");
        core.SYSTEM6SetCFolder(folder.c_str());
        ASSERT_GT(core.SYSTEM6LoadSoundROM(DEMO_ROM_DIR "/demo_sound.bin", nullptr, nullptr, nullptr), 0);
        core.SYSTEM6SetCommStyle(0, 0);
        core.SYSTEM6SetCycles(0, 50000);
        for (uint8_t slot = 0; slot < 6; ++slot) {
            core.SYSTEM6SetCoinEnable(0, slot, 1);
            core.SYSTEM6SetCoinValue(0, slot, uint8_t(slot + 1));
            core.SYSTEM6SetLockoutVal(0, slot, slot);
        }
        for (uint8_t reel = 0; reel < demo::reels; ++reel) {
            core.SetSteps(reel, 96);
            core.SetOptoStart(reel, 0);
            core.SetOptoEnd(reel, 4);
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
        return RunUntil([&] { return Ram8(demo::state) == demo::ready; }, 40);
    }

    uint8_t Ram8(size_t offset) { return Ram().at(offset); }
    uint32_t Ram32(size_t offset) { return RamLong(Ram(), offset); }
    uint32_t Credits() { return Ram32(demo::credits); }
};
