// Switches, machine settings, reel optos and the coin mechanisms.
#include "library.h"

namespace {
// The coin mechanism a setter names, or null when there is none.
CoinMech* Mechanism(uint8_t mechanism)
{
    // Null before SYSTEM6Initialise has created the machine, and null for any index of
    // coin_mech_count or more, so each setter below drops a bad call with one test.
    return machine && mechanism < SYSTEM6::coin_mech_count ? &machine->coin_mechs[mechanism] : nullptr;
}

// A per-slot setting of a coin mechanism; out-of-range mechanisms and slots are ignored.
void SetSlot(uint8_t mechanism, uint8_t slot, uint8_t (CoinMech::*setting)[CoinMech::slots], uint8_t value)
{
    CoinMech* mech = Mechanism(mechanism);
    // `setting` points to one of CoinMech's per-slot arrays, so this one helper serves the lockout
    // bit, lockout invert, coin code and coin enable setters; the slot test keeps the write within
    // the array's CoinMech::slots entries.
    if (mech && slot < CoinMech::slots) (mech->*setting)[slot] = value;
}
}  // namespace

// ---- Switches and settings ----

VANTREL_EXPORT void SYSTEM6TurnSwitchOn(uint8_t number)
{
    // The switch number goes to the machine unchecked, as do the values of the setters down to
    // SetPercent.
    if (machine) machine->TurnSwitchOn(number);
}

VANTREL_EXPORT void SYSTEM6TurnSwitchOff(uint8_t number)
{
    if (machine) machine->TurnSwitchOff(number);
}

VANTREL_EXPORT void SetDIP(uint8_t number, uint8_t on)
{
    if (machine) machine->SetDIP(number, on);
}

VANTREL_EXPORT void SetStake(uint8_t value)
{
    if (machine) machine->SetStake(value);
}

VANTREL_EXPORT void SetPrize(uint8_t value)
{
    if (machine) machine->SetPrize(value);
}

VANTREL_EXPORT void SetPercent(uint8_t value)
{
    if (machine) machine->SetPercent(value);
}

// ---- Reels ----

VANTREL_EXPORT void SetOptoInvert(uint8_t reel, uint8_t value)
{
    // The reel index is not tested here; each reel setter hands it straight to the machine's
    // ReelBank.
    if (machine) machine->reels.SetOptoInvert(reel, value);
}

VANTREL_EXPORT void SetOptoStart(uint8_t reel, uint8_t step)
{
    if (machine) machine->reels.SetOptoStart(reel, step);
}

VANTREL_EXPORT void SetOptoEnd(uint8_t reel, uint8_t step)
{
    if (machine) machine->reels.SetOptoEnd(reel, step);
}

VANTREL_EXPORT void SetSteps(uint8_t reel, uint8_t steps)
{
    if (machine) machine->reels.SetSteps(reel, steps);
}

// ---- Coin mechanisms ----

VANTREL_EXPORT uint8_t SYSTEM6CoinIn(uint8_t mechanism, uint8_t slot, uint8_t code)
{
    // Unlike the coin setters, this checks neither the mechanism nor the slot: both go to
    // SYSTEM6::CoinIn, whose result is returned as is.
    return machine ? machine->CoinIn(mechanism, slot, code) : 0;
}

VANTREL_EXPORT void SYSTEM6SetCommStyle(uint8_t mechanism, uint8_t style)
{
    // The style is stored without any check of its value.
    if (CoinMech* mech = Mechanism(mechanism)) mech->comm_style = style;
}

VANTREL_EXPORT void SYSTEM6SetCommInvert(uint8_t mechanism, uint8_t value)
{
    if (CoinMech* mech = Mechanism(mechanism)) mech->comm_invert = value;
}

VANTREL_EXPORT void SYSTEM6SetCycles(uint8_t mechanism, uint32_t cycles)
{
    // The only mechanism setting taken as 32 bits, so large accept cycle counts are kept whole.
    if (CoinMech* mech = Mechanism(mechanism)) mech->accept_cycles = cycles;
}

VANTREL_EXPORT void SYSTEM6SetEDCEnable(uint8_t mechanism, uint8_t value)
{
    if (CoinMech* mech = Mechanism(mechanism)) mech->edc_enable = value;
}

VANTREL_EXPORT void SYSTEM6SetLockoutVal(uint8_t mechanism, uint8_t slot, uint8_t bit)
{
    SetSlot(mechanism, slot, &CoinMech::lockout_bit, bit);
}

VANTREL_EXPORT void SYSTEM6SetLockoutInvert(uint8_t mechanism, uint8_t slot, uint8_t value)
{
    SetSlot(mechanism, slot, &CoinMech::lockout_invert, value);
}

VANTREL_EXPORT void SYSTEM6SetCoinValue(uint8_t mechanism, uint8_t slot, uint8_t code)
{
    SetSlot(mechanism, slot, &CoinMech::coin_code, code);
}

VANTREL_EXPORT void SYSTEM6SetCoinEnable(uint8_t mechanism, uint8_t slot, uint8_t value)
{
    SetSlot(mechanism, slot, &CoinMech::coin_enable, value);
}
