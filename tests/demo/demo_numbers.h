// The demo machine's numbers as its README (roms/demo) documents them, for the tests that play it on
// the machine object (tests/demo) and through the library (tests/library). Nothing here needs the
// machine code.
#pragma once

#include <array>
#include <cstdint>

namespace demo {

// RAM map: the program's addresses; a RAM image holds offset = address - ram_base.
constexpr unsigned ram_base = 0x400000;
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

// The reel band and the pay table; the first line that matches pays.
enum Symbol : uint8_t { cherry, lemon, orange, plum, bell, bar, seven, any = 0xFF };
constexpr int band_stops = 12;
constexpr Symbol band[band_stops] = {seven, cherry, lemon, bell,   orange, cherry,
                                     plum,  bar,    lemon, orange, cherry, plum};
struct PayLine {
    Symbol reel[reel_count];
    uint16_t prize;
};
constexpr PayLine pay_lines[] = {
    {{seven, seven, seven}, 200},   {{bar, bar, bar}, 150},      {{bell, bell, bell}, 100},
    {{cherry, cherry, cherry}, 80}, {{plum, plum, plum}, 50},    {{orange, orange, orange}, 50},
    {{lemon, lemon, lemon}, 50},    {{cherry, cherry, any}, 30}, {{cherry, any, any}, 10},
};
constexpr int pay_line_count = int(std::size(pay_lines));

struct Prize {
    uint16_t value = 0;
    uint8_t line = no_line;
};

// The prize for the reels on these stops (0..band_stops - 1) and the line that pays it.
constexpr Prize PrizeFor(const std::array<uint8_t, reel_count>& stops)
{
    for (int line = 0; line < pay_line_count; ++line) {
        bool match = true;
        for (int reel = 0; reel < reel_count; ++reel) {
            const Symbol wanted = pay_lines[line].reel[reel];
            match = match && (wanted == any || wanted == band[stops[reel] % band_stops]);
        }
        if (match) return {pay_lines[line].prize, uint8_t(line)};
    }
    return {};
}

}  // namespace demo
