// The demo machine's program (roms/demo) on the machine object, set up as its layout sets it up,
// and helpers to play it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo_numbers.h"
#include "machine_support.h"

namespace demo {

constexpr int frame_cycles = 133333;  // one 60 Hz frame at 8 MHz

// A display text: the word, then the value right-aligned.
std::string WithValue(const std::string& word, uint32_t value);

// The kept block's checksum over signature, credits and payout.
uint32_t KeptChecksum(uint32_t signature, uint32_t credits, uint32_t payout);

}  // namespace demo

// A machine with the demo program's ROM pair, its sound ROM and the layout's settings, before power on.
class DemoMachine : public ::testing::Test {
public:
    void SetUp() override;

    void PowerOn() { machine->Reset(); }
    // Powers on and runs until the reels are home and the game waits.
    void PowerOnReady();
    void Run(int frames);
    // Runs frame by frame until `done` holds; false when it does not within `frames`.
    bool RunUntil(const std::function<bool()>& done, int frames);

    uint8_t State() { return Ram8(demo::report_state); }
    uint32_t Credits() { return Ram32(demo::nv_credits); }
    uint32_t Games() { return Ram32(demo::report_games); }
    std::array<uint8_t, demo::reel_count> Stops();
    uint16_t Win() { return uint16_t(Ram8(demo::report_win) << 8 | Ram8(demo::report_win + 1)); }
    std::string DisplayText() const;
    uint8_t Ram8(unsigned address) { return machine->ram[address - SYSTEM6::ram_base]; }
    uint32_t Ram32(unsigned address);
    void WriteRam32(unsigned address, uint32_t value);
    // A valid kept block with these credits and this payout still owed.
    void WriteKeptBlock(uint32_t credits, uint32_t payout = 0);

    // Inserts a coin and runs past the mechanism's dead time; true when the mechanism took it.
    bool InsertCoin(int slot);
    void PressStart();
    // Presses start and runs until the reels have stopped: the game shows its win or is over.
    bool SpinReels();
    // Runs until the game is over.
    bool FinishGame();
    bool PlayGame() { return SpinReels() && FinishGame(); }
    // Plays games until one wins, and stops while the win shows; false when none of `games` wins.
    bool PlayUntilWinShows(int games);
    // The lamp's brightness after a lamp update.
    uint8_t LampBright(uint16_t lamp);
    // Whether the sound chip plays this sample of bank 0.
    bool Playing(uint8_t sample) const;

    TempWorkingDirectory working_directory;
    std::unique_ptr<SYSTEM6> machine;
};
