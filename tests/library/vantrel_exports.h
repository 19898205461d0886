// The core library's exports as the front end binds them: name, result and argument types. A test
// binds each of them by name from the loaded library, as the front end does, and calls nothing else.
#pragma once

#include <cstdint>
#include <dlfcn.h>
#include <string>
#include <vector>

// The payout tube and hopper fields with their widths; F(X, Field, Type) is applied to each.
#define VANTREL_TUBE_FIELDS(F, X) \
    F(X, Enable, uint8_t)         \
    F(X, CounterIn, uint32_t)     \
    F(X, CounterOut, uint32_t)    \
    F(X, PortIndex, uint8_t)      \
    F(X, Coin, uint8_t)           \
    F(X, Level, uint32_t)         \
    F(X, FullLevel, uint32_t)     \
    F(X, LoEnable, uint8_t)       \
    F(X, LoInvert, uint8_t)       \
    F(X, LoSwitch, uint8_t)       \
    F(X, LoLevel, uint32_t)       \
    F(X, HiEnable, uint8_t)       \
    F(X, HiInvert, uint8_t)       \
    F(X, HiSwitch, uint8_t)       \
    F(X, HiLevel, uint32_t)
// Each of these twenty hopper fields becomes a SetHopper and a GetHopper export through
// VANTREL_HOPPER_FIELD, with the field's type as the setter's second argument and the getter's
// result. For example, Level with uint32_t gives SetHopperLevel(uint8_t, uint32_t) and a
// GetHopperLevel(uint8_t) that returns uint32_t, which is why a test compares GetHopperLevel(0)
// with 42u.
#define VANTREL_HOPPER_FIELDS(F, X) \
    F(X, Enable, uint8_t)           \
    F(X, Coin, uint8_t)             \
    F(X, CoinsIn, uint32_t)         \
    F(X, CoinsOut, uint32_t)        \
    F(X, Level, uint32_t)           \
    F(X, FullLevel, uint32_t)       \
    F(X, LoEnable, uint8_t)         \
    F(X, LoInvert, uint8_t)         \
    F(X, LoSwitch, uint8_t)         \
    F(X, LoLevel, uint32_t)         \
    F(X, HiEnable, uint8_t)         \
    F(X, HiInvert, uint8_t)         \
    F(X, HiSwitch, uint8_t)         \
    F(X, HiLevel, uint32_t)         \
    F(X, OptoEnable, uint8_t)       \
    F(X, OptoReturn, uint8_t)       \
    F(X, MotorEnable, uint8_t)      \
    F(X, LoIndicator, uint8_t)      \
    F(X, HiIndicator, uint8_t)      \
    F(X, CoinsRefilled, uint32_t)

// A payout tube field: a SYSTEM6Set<Field> and a SYSTEM6Get<Field> export.
#define VANTREL_TUBE_FIELD(X, Field, T)      \
    X(SYSTEM6Set##Field, void, (uint8_t, T)) \
    X(SYSTEM6Get##Field, T, (uint8_t))
// A hopper field: a SetHopper<Field> and a GetHopper<Field> export.
#define VANTREL_HOPPER_FIELD(X, Field, T)   \
    X(SetHopper##Field, void, (uint8_t, T)) \
    X(GetHopper##Field, T, (uint8_t))

// Applies X(name, result, arguments) once per export: 45 listed here, plus 30 from the fifteen
// tube fields and 40 from the twenty hopper fields, 115 in all. Each name must be the library's
// symbol exactly, because it is stringized for dlsym. Arguments are kept in parentheses so they
// paste straight into a function pointer type. The order here is the order of the members, of
// Names and of Bind's missing list.
#define VANTREL_EXPORTS(X)                                                                    \
    X(GetDLLVersion, float, ())                                                               \
    X(SYSTEM6Initialise, uint8_t, ())                                                         \
    X(SYSTEM6Reset, void, ())                                                                 \
    X(SYSTEM6Run, int32_t, (int32_t))                                                         \
    X(SYSTEM6LoadROM, int32_t, (const char*, const char*, const char*, const char*, uint8_t)) \
    X(SYSTEM6LoadSoundROM, int32_t, (const char*, const char*, const char*, const char*))     \
    X(SYSTEM6SaveRAM, void, (const char*))                                                    \
    X(SYSTEM6LoadRAM, void, (const char*))                                                    \
    X(SYSTEM6SaveState, void, ())                                                             \
    X(SYSTEM6LoadState, void, ())                                                             \
    X(SYSTEM6SetCFolder, void, (const char*))                                                 \
    X(SYSTEM6SetCFileName, void, (const char*))                                               \
    X(SYSTEM6UpdateLamps, void, ())                                                           \
    X(SYSTEM6GetLampOn, uint8_t, (uint16_t))                                                  \
    X(SYSTEM6GetLampBright, uint8_t, (uint16_t))                                              \
    X(SYSTEM6UpdateSegs, void, ())                                                            \
    X(SYSTEM6GetSegOn, uint8_t, (uint16_t))                                                   \
    X(SYSTEM6GetSegBright, uint8_t, (uint16_t))                                               \
    X(SYSTEM6GetAlphaSegments, uint32_t, (uint8_t))                                           \
    X(SYSTEM6GetAlphaDotComma, uint8_t, (uint8_t))                                            \
    X(SYSTEM6GetAlphaBright, uint8_t, ())                                                     \
    X(SYSTEM6GetStatusLED, uint8_t, ())                                                       \
    X(SYSTEM6GetPosOut, uint16_t, (uint8_t))                                                  \
    X(SYSTEM6GetMeterCounter, uint32_t, (uint8_t))                                            \
    X(SYSTEM6ReadSwitch, uint8_t, (uint8_t))                                                  \
    X(SYSTEM6GetLampOnOff, uint8_t, (uint8_t, uint8_t))                                       \
    X(SYSTEM6TurnSwitchOn, void, (uint8_t))                                                   \
    X(SYSTEM6TurnSwitchOff, void, (uint8_t))                                                  \
    X(SetDIP, void, (uint8_t, uint8_t))                                                       \
    X(SetStake, void, (uint8_t))                                                              \
    X(SetPrize, void, (uint8_t))                                                              \
    X(SetPercent, void, (uint8_t))                                                            \
    X(SetOptoInvert, void, (uint8_t, uint8_t))                                                \
    X(SetOptoStart, void, (uint8_t, uint8_t))                                                 \
    X(SetOptoEnd, void, (uint8_t, uint8_t))                                                   \
    X(SetSteps, void, (uint8_t, uint8_t))                                                     \
    X(SYSTEM6CoinIn, uint8_t, (uint8_t, uint8_t, uint8_t))                                    \
    X(SYSTEM6SetCommStyle, void, (uint8_t, uint8_t))                                          \
    X(SYSTEM6SetCommInvert, void, (uint8_t, uint8_t))                                         \
    X(SYSTEM6SetCycles, void, (uint8_t, uint32_t))                                            \
    X(SYSTEM6SetEDCEnable, void, (uint8_t, uint8_t))                                          \
    X(SYSTEM6SetLockoutVal, void, (uint8_t, uint8_t, uint8_t))                                \
    X(SYSTEM6SetLockoutInvert, void, (uint8_t, uint8_t, uint8_t))                             \
    X(SYSTEM6SetCoinValue, void, (uint8_t, uint8_t, uint8_t))                                 \
    X(SYSTEM6SetCoinEnable, void, (uint8_t, uint8_t, uint8_t))                                \
    VANTREL_TUBE_FIELDS(VANTREL_TUBE_FIELD, X)                                                \
    VANTREL_HOPPER_FIELDS(VANTREL_HOPPER_FIELD, X)

// One pointer per export, bound by name.
struct Vantrel {
// Declares one data member per export, named as the export. For example, X(SYSTEM6Run, int32_t,
// (int32_t)) gives int32_t(*SYSTEM6Run)(int32_t) = nullptr. Each pointer stays null until Bind
// finds its symbol.
#define VANTREL_DECLARE(name, result, arguments) result(*name) arguments = nullptr;
    // Expands to 115 function pointer members, in the order VANTREL_EXPORTS lists them.
    VANTREL_EXPORTS(VANTREL_DECLARE)
#undef VANTREL_DECLARE

    // Binds every export; the names of those the library lacks.
    std::vector<std::string> Bind(void* library)
    {
        // Collects the names whose lookup came back null; an empty result means every member was
        // bound.
        std::vector<std::string> missing;
// The #name stringizes the member's name as the symbol to look up, and the cast turns dlsym's
// void* into that member's pointer type. A missing symbol leaves its member null and records its
// name, and the expansion carries on, so one call reports every absent export rather than only the
// first.
#define VANTREL_BIND(name, result, arguments)                            \
    name = reinterpret_cast<result(*) arguments>(dlsym(library, #name)); \
    if (!name) missing.push_back(#name);
        // Each call assigns every member afresh from the given library, so binding again with
        // another handle replaces all earlier pointers, including setting to null any export the
        // new library lacks.
        VANTREL_EXPORTS(VANTREL_BIND)
#undef VANTREL_BIND
        return missing;
    }

    // The export names as strings in declaration order, with no library loaded, so the full list
    // can be set beside the result of Bind.
    static std::vector<std::string> Names()
    {
        // Each expansion leaves a trailing comma after its string, which a braced initializer list
        // accepts after its last element.
        return {
#define VANTREL_NAME(name, result, arguments) #name,
            VANTREL_EXPORTS(VANTREL_NAME)
#undef VANTREL_NAME
        };
    }
};
