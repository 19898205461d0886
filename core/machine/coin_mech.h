// One coin mechanism: accepts coins from the front end into six slots, opened by bits of a lockout
// byte from the program, counts them and signals them to the program on switches 72..79, either one
// line per slot (style 0) or as a coin byte (style 1). Each accept pulse is followed by a dead time.
#pragma once

#include <cstdint>

#include "coin_codes.h"

class CoinMech {
public:
    static constexpr int slots = 6;
    static constexpr uint32_t dead_cycles = 2000000;
    static constexpr unsigned first_switch = 72;  // switches 72..79 carry the mechanism's output
    static constexpr uint8_t idle_coin_byte_switch = 77;

    // A coin into a slot (0..5): refused while a pulse or dead time runs, when the slot's lockout
    // bit is 0 or when the pulse length is 0.
    bool Accept(uint8_t slot);
    // The lockout byte from the program; recomputes the accept lamps.
    void SetLockout(uint8_t byte);
    // Mechanism 0 only, after every instruction: runs the timers and drives switches 72..79.
    void Clock(uint32_t cycles, uint8_t switches[256]);
    // Cycles the clock can be given in one call with the same result as any split; UINT32_MAX for no limit.
    uint32_t CyclesToEvent() const;

    bool operator==(const CoinMech&) const = default;

    // Fields in the order the machine state writes them (the four slot arrays interleaved there).
    uint32_t pulse_timer = 0;            // cycles left of the accept pulse
    uint32_t dead_timer = 0;             // cycles left of the dead time after a pulse
    uint8_t comm_style = 0;              // 0: one line per slot, 1: coin byte
    uint8_t comm_invert = 0;             // stored only
    uint32_t accept_cycles = 0;          // accept pulse length
    uint8_t edc_enable = 0;              // stored only
    uint8_t lockout_bit[slots] = {};     // number of the lockout bit that opens the slot
    uint8_t lockout_invert[slots] = {};  // stored only
    uint8_t coin_code[slots] = {};
    uint8_t coin_enable[slots] = {};  // slot fitted (counts for the accept lamps)
    uint8_t lockout = 0;
    uint8_t last_slot = 0;
    uint8_t reserved = 0;
    CoinTotals totals;
    // Not saved.
    uint8_t cash_lamp = 0, token_lamp = 0;
    uint8_t last_coin = 0;  // the last coin byte

private:
    bool SlotOpen(uint8_t slot, uint8_t lockout_byte) const;
};
