// The core library's exports: name, result and argument types, written once. The library's definitions
// are checked against this list when it is compiled (library.h), the library tests bind and call every
// one of them, and the front end's core binding (TechClass) makes one guarded entry per export from it.
//
// An export is X(prefix, Name, result, arguments): its exported name is prefix##Name, and the front end
// names its entry Name (the machine's exports carry the prefix SYSTEM6, the settings' exports none).
// The list is plain C types only, so both the library and the front end can include it.
#pragma once

#include <cstdint>

// The payout tube and hopper fields in the library's order: F(X, Field, width, member, ...) is applied
// to each. The library stores a field in the tube's or hopper's member of that name; a tube setter
// marked true also recomputes the tubes' level indicators. Binders use the first three columns only.
#define VANTREL_TUBE_FIELDS(F, X)                  \
    F(X, Enable, uint8_t, enable, true)            \
    F(X, CounterIn, uint32_t, counter_in, false)   \
    F(X, CounterOut, uint32_t, counter_out, false) \
    F(X, PortIndex, uint8_t, port_index, true)     \
    F(X, Coin, uint8_t, coin, false)               \
    F(X, Level, uint32_t, level, false)            \
    F(X, FullLevel, uint32_t, full_level, false)   \
    F(X, LoEnable, uint8_t, lo_enable, true)       \
    F(X, LoInvert, uint8_t, lo_invert, true)       \
    F(X, LoSwitch, uint8_t, lo_switch, true)       \
    F(X, LoLevel, uint32_t, lo_level, true)        \
    F(X, HiEnable, uint8_t, hi_enable, true)       \
    F(X, HiInvert, uint8_t, hi_invert, true)       \
    F(X, HiSwitch, uint8_t, hi_switch, true)       \
    F(X, HiLevel, uint32_t, hi_level, true)
#define VANTREL_HOPPER_FIELDS(F, X)          \
    F(X, Enable, uint8_t, enable)            \
    F(X, Coin, uint8_t, coin)                \
    F(X, CoinsIn, uint32_t, coins_in)        \
    F(X, CoinsOut, uint32_t, coins_out)      \
    F(X, Level, uint32_t, level)             \
    F(X, FullLevel, uint32_t, full_level)    \
    F(X, LoEnable, uint8_t, lo_enable)       \
    F(X, LoInvert, uint8_t, lo_invert)       \
    F(X, LoSwitch, uint8_t, lo_switch)       \
    F(X, LoLevel, uint32_t, lo_level)        \
    F(X, HiEnable, uint8_t, hi_enable)       \
    F(X, HiInvert, uint8_t, hi_invert)       \
    F(X, HiSwitch, uint8_t, hi_switch)       \
    F(X, HiLevel, uint32_t, hi_level)        \
    F(X, OptoEnable, uint8_t, opto_enable)   \
    F(X, OptoReturn, uint8_t, opto_return)   \
    F(X, MotorEnable, uint8_t, motor_enable) \
    F(X, LoIndicator, uint8_t, lo_indicator) \
    F(X, HiIndicator, uint8_t, hi_indicator) \
    F(X, CoinsRefilled, uint32_t, coins_refilled)

// A payout tube field: a SYSTEM6Set<Field> and a SYSTEM6Get<Field> export.
#define VANTREL_TUBE_FIELD(X, Field, T, ...)   \
    X(SYSTEM6, Set##Field, void, (uint8_t, T)) \
    X(SYSTEM6, Get##Field, T, (uint8_t))
// A hopper field: a SetHopper<Field> and a GetHopper<Field> export.
#define VANTREL_HOPPER_FIELD(X, Field, T, ...) \
    X(, SetHopper##Field, void, (uint8_t, T))  \
    X(, GetHopper##Field, T, (uint8_t))

// The exports that drive the machine: every one of them has an entry in the front end's binding.
#define VANTREL_MACHINE_EXPORTS(X)                                                              \
    X(SYSTEM6, Initialise, uint8_t, ())                                                         \
    X(SYSTEM6, Reset, void, ())                                                                 \
    X(SYSTEM6, Run, int32_t, (int32_t))                                                         \
    X(SYSTEM6, LoadROM, int32_t, (const char*, const char*, const char*, const char*, uint8_t)) \
    X(SYSTEM6, LoadSoundROM, int32_t, (const char*, const char*, const char*, const char*))     \
    X(SYSTEM6, SaveRAM, void, (const char*))                                                    \
    X(SYSTEM6, LoadRAM, void, (const char*))                                                    \
    X(SYSTEM6, SaveState, void, ())                                                             \
    X(SYSTEM6, LoadState, void, ())                                                             \
    X(SYSTEM6, SetCFolder, void, (const char*))                                                 \
    X(SYSTEM6, SetCFileName, void, (const char*))                                               \
    X(SYSTEM6, UpdateLamps, void, ())                                                           \
    X(SYSTEM6, GetLampOn, uint8_t, (uint16_t))                                                  \
    X(SYSTEM6, GetLampBright, uint8_t, (uint16_t))                                              \
    X(SYSTEM6, UpdateSegs, void, ())                                                            \
    X(SYSTEM6, GetSegOn, uint8_t, (uint16_t))                                                   \
    X(SYSTEM6, GetSegBright, uint8_t, (uint16_t))                                               \
    X(SYSTEM6, GetAlphaSegments, uint32_t, (uint8_t))                                           \
    X(SYSTEM6, GetAlphaDotComma, uint8_t, (uint8_t))                                            \
    X(SYSTEM6, GetAlphaBright, uint8_t, ())                                                     \
    X(SYSTEM6, GetStatusLED, uint8_t, ())                                                       \
    X(SYSTEM6, GetPosOut, uint16_t, (uint8_t))                                                  \
    X(SYSTEM6, GetMeterCounter, uint32_t, (uint8_t))                                            \
    X(SYSTEM6, ReadSwitch, uint8_t, (uint8_t))                                                  \
    X(SYSTEM6, GetLampOnOff, uint8_t, (uint8_t, uint8_t))                                       \
    X(SYSTEM6, TurnSwitchOn, void, (uint8_t))                                                   \
    X(SYSTEM6, TurnSwitchOff, void, (uint8_t))                                                  \
    X(, SetDIP, void, (uint8_t, uint8_t))                                                       \
    X(, SetStake, void, (uint8_t))                                                              \
    X(, SetPrize, void, (uint8_t))                                                              \
    X(, SetPercent, void, (uint8_t))                                                            \
    X(, SetOptoInvert, void, (uint8_t, uint8_t))                                                \
    X(, SetOptoStart, void, (uint8_t, uint8_t))                                                 \
    X(, SetOptoEnd, void, (uint8_t, uint8_t))                                                   \
    X(, SetSteps, void, (uint8_t, uint8_t))                                                     \
    X(SYSTEM6, CoinIn, uint8_t, (uint8_t, uint8_t, uint8_t))                                    \
    X(SYSTEM6, SetCommStyle, void, (uint8_t, uint8_t))                                          \
    X(SYSTEM6, SetCommInvert, void, (uint8_t, uint8_t))                                         \
    X(SYSTEM6, SetCycles, void, (uint8_t, uint32_t))                                            \
    X(SYSTEM6, SetEDCEnable, void, (uint8_t, uint8_t))                                          \
    X(SYSTEM6, SetLockoutVal, void, (uint8_t, uint8_t, uint8_t))                                \
    X(SYSTEM6, SetLockoutInvert, void, (uint8_t, uint8_t, uint8_t))                             \
    X(SYSTEM6, SetCoinValue, void, (uint8_t, uint8_t, uint8_t))                                 \
    X(SYSTEM6, SetCoinEnable, void, (uint8_t, uint8_t, uint8_t))                                \
    VANTREL_TUBE_FIELDS(VANTREL_TUBE_FIELD, X)                                                  \
    VANTREL_HOPPER_FIELDS(VANTREL_HOPPER_FIELD, X)

// Every export of the library: the version and the machine's exports.
#define VANTREL_EXPORTS(X)        \
    X(, GetDLLVersion, float, ()) \
    VANTREL_MACHINE_EXPORTS(X)

// The exported name of an export of the list, as a token and as a string.
#define VANTREL_EXPORT_NAME(prefix, Name)        prefix##Name
#define VANTREL_EXPORT_NAME_STRING(prefix, Name) #prefix #Name
