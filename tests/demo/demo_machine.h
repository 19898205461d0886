// The demo machine's program (roms/demo) on the machine object, set up as its layout sets it up,
// with the numbers its README documents and helpers to play it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "machine_support.h"

namespace demo {

// RAM map.
constexpr unsigned nv_signature = 0x400000;
constexpr unsigned nv_credits = 0x400004;
constexpr unsigned nv_payout = 0x400008;
constexpr unsigned nv_checksum = 0x40000C;
constexpr uint32_t signature_value = 0x44454D4F;  // "DEMO"
constexpr uint32_t checksum_seed = 0x5AA5C33C;
constexpr unsigned report_games = 0x400100;
constexpr unsigned report_ticks = 0x400104;
constexpr unsigned report_stops = 0x400108;
constexpr unsigned report_state = 0x40010B;
constexpr unsigned report_win = 0x40010C;
constexpr unsigned report_line = 0x40010E;
constexpr unsigned report_faults = 0x40010F;
constexpr unsigned report_exception = 0x400110;

enum GameState : uint8_t { starting = 0, ready = 1, spinning = 2, paying = 3 };
constexpr uint8_t no_line = 0xFF;

constexpr uint8_t start_switch = 0;
constexpr uint16_t lamp_start = 0, lamp_insert_coin = 1, lamp_win = 2, lamp_reel_win_first = 3,
                   lamp_pay_line_first = 8;
constexpr uint8_t meter_coins_in = 0, meter_coins_out = 1, meter_games = 2, meter_wins = 3;

constexpr int reel_count = 3;
constexpr int reel_steps = 96;
constexpr int steps_per_stop = 8;
constexpr uint8_t opto_start = 0, opto_end = 4;

// Coin slot k takes coin code k + 1.
constexpr int coin_slots = 6;
constexpr uint32_t slot_value[coin_slots] = {5, 10, 20, 50, 100, 200};
constexpr uint32_t accept_cycles = 50000;
constexpr uint32_t stake = 10;
constexpr uint32_t credit_limit = 1000;
constexpr uint8_t hopper_coin_code = 2;
constexpr uint32_t hopper_coin_value = 10;

constexpr uint8_t sound_coin_drop = 0, sound_reel_spin = 1, sound_win_jingle = 2;

constexpr int frame_cycles = 133333;  // one 60 Hz frame at 8 MHz

// The reel band and the pay table.
enum Symbol : uint8_t { cherry, lemon, orange, plum, bell, bar, seven, any = 0xFF };
constexpr Symbol band[12] = {seven, cherry, lemon, bell, orange, cherry, plum, bar, lemon, orange, cherry, plum};
struct PayLine {
    Symbol reel[reel_count];
    uint16_t prize;
};
constexpr PayLine pay_lines[] = {
    {{seven, seven, seven}, 200},    {{bar, bar, bar}, 150},          {{bell, bell, bell}, 100},
    {{cherry, cherry, cherry}, 80},  {{plum, plum, plum}, 50},        {{orange, orange, orange}, 50},
    {{lemon, lemon, lemon}, 50},     {{cherry, cherry, any}, 30},     {{cherry, any, any}, 10},
};
constexpr int pay_line_count = int(std::size(pay_lines));

struct Prize {
    uint16_t value = 0;
    uint8_t line = no_line;
};
Prize PrizeFor(const std::array<uint8_t, reel_count>& stops);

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
