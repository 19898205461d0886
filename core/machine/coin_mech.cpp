/*
 * Counts and signals coins. Accept starts a pulse and records the coin, and SetLockout stores the
 * program's byte and recomputes the lamps. Clock counts the pulse and then the dead time down and
 * drives the switches. Only Clock clears the timers that Accept checks.
 */
#include "coin_mech.h"

#include <cstdint>

bool CoinMech::SlotOpen(uint8_t slot, uint8_t lockout_byte) const
{
    uint8_t bit = lockout_bit[slot];
    // A lockout_bit of 8 or more keeps the slot shut. With bit 3 and lockout 0x08 it opens.
    return bit < 8 && ((lockout_byte >> bit) & 1);
}

bool CoinMech::Accept(uint8_t slot)
{
    if (slot >= slots) return false;
    if (pulse_timer != 0 || dead_timer != 0 || !SlotOpen(slot, lockout) || accept_cycles == 0) return false;
    pulse_timer = accept_cycles;
    uint8_t code = coin_code[slot];
    // A code above 12 still starts a pulse but leaves last_coin as it was, and Add counts nothing.
    if (coin::IsCoin(code)) last_coin = coin::coin_byte[code];
    totals.Add(code);
    return true;
}

void CoinMech::SetLockout(uint8_t byte)
{
    lockout = byte;
    cash_lamp = token_lamp = 0;
    for (uint8_t s = 0; s < slots; ++s) {
        if (!coin_enable[s] || !SlotOpen(s, byte)) continue;
        (coin::IsCash(coin_code[s]) ? cash_lamp : token_lamp) = 1;
    }
}

void CoinMech::Clock(uint32_t cycles, uint8_t switches[256])
{
    // Styles above 1 run no timers and drive no switches.
    if (comm_style > 1) return;
    bool running = pulse_timer != 0;
    if (running) {
        // The dead time follows every pulse, also one that ends exactly on an instruction boundary.
        if (cycles >= pulse_timer) {
            pulse_timer = 0;
            dead_timer = dead_cycles;
        } else {
            pulse_timer -= cycles;
        }
    }
    if (dead_timer != 0) dead_timer = cycles >= dead_timer ? 0 : dead_timer - cycles;

    if (comm_style == 0) {
        // running was taken before this call's countdown, so the line stays on through the call in
        // which the pulse ends.
        if (last_slot < 8) switches[first_switch + last_slot] = running;
    } else {
        for (unsigned bit = 0; bit < 8; ++bit)
            switches[first_switch + bit] =
                running ? (last_coin >> bit) & 1 : first_switch + bit == idle_coin_byte_switch;
    }
}

uint32_t CoinMech::CyclesToEvent() const
{
    return comm_style <= 1 && pulse_timer != 0 ? pulse_timer : UINT32_MAX;
}
