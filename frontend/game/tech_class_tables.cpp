/*
 * Describes, for each core type, which library to open, its cycles per frame, the prefix of its
 * failure texts and the entries to bind, and supplies the name lookups used to bind and report
 * them. Inline entries carry their own labels and texts and are bound first, in table order, with
 * TechClass::Load calling initialise, ROM load and reset as each binds. Generic entries are bound
 * by export name alone. FindCoreBinding picks a row by core type, and the name arrays are indexed
 * by CoreSlot.
 */
#include "frontend/game/tech_class_tables.h"

#include <array>

namespace {

using enum CoreSlot;

// Several arrays of slots as one, in order.
template <size_t... Sizes>
constexpr auto Join(const std::array<CoreSlot, Sizes>&... parts)
{
    // Sized as the sum of the parts, e.g. 7, 40 and 3 slots give 50. The comma fold runs left to
    // right, copying each part at `at` before moving `at` past it, so the order is kept.
    std::array<CoreSlot, (Sizes + ...)> joined{};
    size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), joined.begin() + at), at += parts.size()), ...);
    return joined;
}

// The hopper fields in the order both cores bind them: setters, then getters.
#define HOPPER_BIND_ORDER(F)                                                                          \
    F(Enable)                                                                                         \
    F(CoinsIn) F(CoinsOut) F(OptoEnable) F(OptoReturn) F(MotorEnable) F(Coin) F(Level) F(FullLevel)   \
        F(LoEnable) F(LoInvert) F(LoSwitch) F(LoLevel) F(HiEnable) F(HiInvert) F(HiSwitch) F(HiLevel) \
            F(LoIndicator) F(HiIndicator) F(CoinsRefilled)
#define HOPPER_SETTER(Field) SetHopper##Field,
#define HOPPER_GETTER(Field) GetHopper##Field,
// Each field expands to its setter slot and then, in a second pass, to its getter slot, so the
// array deduces 40 slots: 20 setters, then 20 getters.
constexpr std::array kHopperEntries{HOPPER_BIND_ORDER(HOPPER_SETTER) HOPPER_BIND_ORDER(HOPPER_GETTER)};
#undef HOPPER_SETTER
#undef HOPPER_GETTER
#undef HOPPER_BIND_ORDER

// Table order is binding order, so Initialise is bound and called before LoadROM, and Reset after
// the ROMs are in. The second string is the label used in failure texts; the optional third and
// fourth replace the handle and process texts whole.
constexpr InlineBinding kSystem6Inline[] = {
    {Initialise, "Init"},
    {LoadROM, "Load ROM"},
    {Reset, "Reset"},
    {Run, "run"},
    {GetAlphaSegments, "get alpha segs"},
    {GetAlphaDotComma, "get alpha DotComma"},
    {GetAlphaBright, "GetAlphaBright"},
    {GetPosOut, "get pos out"},
    {SetOptoInvert, "Set Opto Invert"},
    {SetOptoStart, "Set Opto Start", "JPM DLL Handle Failed in Set Opto STart "},
    {SetOptoEnd, "Set Opto End"},
    {SetSteps, "Set Steps"},
    {GetLampOn, "GetLampsOn"},
    {GetLampBright, "GetLampsBright"},
    {UpdateLamps, "UpdateLamps"},
    {GetSegOn, "GetSegsOn"},
    {GetSegBright, "GetSegsBright"},
    {UpdateSegs, "UpdateSegs"},
    {GetMeterCounter, "Get Meter Counter"},
    {TurnSwitchOn, "TurnSwitchOn"},
    {TurnSwitchOff, "TurnSwitchOff"},
    {ReadSwitch, "ReadSwitch"},
    {SetCommStyle, "SetCommStyle"},
    {SetCommInvert, "SetCommInvert"},
    {SetCycles, "SetCycles"},
    {SetEDCEnable, "SetEDCEnable"},
    {SetLockoutVal, "SetLockoutVal"},
    {SetLockoutInvert, "SetLockoutInvert"},
    {CoinIn, "CoinIn"},
    {LoadSoundROM, "LoadSoundROM"},
    {SetCoinEnable, "Set Coin Enable"},
    {SetCoinValue, "Set Coin Value"},
    {GetLampOnOff, "Set Coin Lamp On Off"},
    {SetEnable, "Set Enable", nullptr, "JPM DLL Process ID Failed in Set Enable  "},
    {GetStatusLED, "GetStatusLED"},
    {SetCounterIn, "Set Counter In"},
    {SetCounterOut, "Set Counter Out", "JPM DLL Handle Failed Out Set Counter Out ",
     "JPM DLL Process ID Failed Out Set Counter Out "},
    {SetPortIndex, "Set PortIndex"},
    {SetCoin, "Set Coin"},
    {SetLevel, "Set Level"},
    {SetFullLevel, "Set FullLevel"},
    {SetLoEnable, "Set LoEnable"},
    {SetLoInvert, "Set LoInvert"},
    {SetLoSwitch, "Set LoSwitch"},
    {SetLoLevel, "Set LoLevel"},
    {SetHiEnable, "Set HiEnable"},
    {SetHiInvert, "Set HiInvert"},
    {SetHiSwitch, "Set HiSwitch"},
    {SetHiLevel, "Set HiLevel"},
    {GetEnable, "Get Enable", nullptr, "JPM DLL Process ID Failed in Get Enable  "},
    {GetCounterIn, "Get Counter In"},
    {GetCounterOut, "Get Counter Out", "JPM DLL Handle Failed Out Get Counter Out ",
     "JPM DLL Process ID Failed Out Get Counter Out "},
    {GetPortIndex, "Get PortIndex"},
    {GetCoin, "Get Coin"},
    {GetLevel, "Get Level"},
    {GetFullLevel, "Get FullLevel"},
    {GetLoEnable, "Get LoEnable"},
    {GetLoInvert, "Get LoInvert"},
    {GetLoSwitch, "Get LoSwitch"},
    {GetLoLevel, "Get LoLevel"},
    {GetHiEnable, "Get HiEnable"},
    {GetHiInvert, "Get HiInvert"},
    {GetHiSwitch, "Get HiSwitch"},
    {GetHiLevel, "Get HiLevel"},
};

// Bound by BindEntry under their export names; a missing one is reported with that name only,
// since it has no label.
constexpr auto kSystem6Generic =
    Join(std::array{SaveRAM, LoadRAM, SaveState, LoadState, SetCFolder, SetCFileName, SetDIP}, kHopperEntries,
         std::array{SetStake, SetPrize, SetPercent});

// Entries without a label, like TurnSwitchOn, use the slot's own name in failure texts. This
// core's exports are the bare slot names, except Initialise, whose fifth field names its export.
constexpr InlineBinding kEpochInline[] = {
    {Initialise, "Init", nullptr, nullptr, "EPOCHInitialise"},
    {LoadROM, "Load ROM"},
    {Reset, "Reset"},
    {LoadSoundROM, "LoadSoundROM"},
    {SetCFolder, "SetCFolder"},
    {SetCFileName, "SetCFileName"},
    {Run, "run"},
    {GetAlphaSegments, "get alpha segs"},
    {SetStake, "Set Stake", "EPOCH DLL Handle Failed in get Set Stake "},
    {SetPrize, "Set Prize", "EPOCH DLL Handle Failed in get Set Prize "},
    {SetPercent, "Set Percent", "EPOCH DLL Handle Failed in get Set Percent "},
    {TurnSwitchOn},
    {TurnSwitchOff},
    {GetStatusLED},
    {GetLampOn, "GetLampsOn"},
    {GetLampBright, "GetLampsBright"},
    {GetPosOut, "get pos out"},
    {LoadSoundROM, "LoadSoundROM"},
    {GetAlphaBright, "GetAlphaBright"},
    {GetAlphaDBright, "GetAlphaBright"},
    {GetAlphaDotComma, "get alpha DotComma"},
    {GetAlphaDDotComma, "get alphaD DotComma"},
    {GetAlphaDots, "get alpha Dots"},
    {SetCommStyle},
    {SetCommInvert},
    {SetCycles},
    {SetEDCEnable},
    {SetLockoutVal},
    {SetLockoutInvert},
    {CoinIn},
    {SetCoinEnable, "Set Coin Enable"},
    {SetCoinValue, "Set Coin Value"},
    {GetLampOnOff, "Set Coin Lamp On Off"},
    {SetMeterEnable, "Set Meter Enable"},
    {GetMeterCounter, "Get Meter Counter"},
    {SetMeterCounter, "Set Meter Counter"},
    {GetSegOn, "GetSegOn"},
    {GetSegBright, "GetSegBright"},
    {SetOptoInvert, "Set Opto Invert"},
    {SetOptoStart, "Set Opto Start", "EPOCH DLL Handle Failed in Set Opto STart "},
    {SetOptoEnd, "Set Opto End"},
    {SetSteps, "Set Steps"},
};

// One slot, the 40 hopper slots and two more: 43 in all.
constexpr auto kEpochGeneric = Join(std::array{SetDIP}, kHopperEntries, std::array{SaveRAM, LoadRAM});

// The MPU4 core has its initialise entry only.
constexpr InlineBinding kMpu4Inline[] = {{Initialise, "Init", nullptr, nullptr, "MPU4Initialise"}};

// Indexed by core type.
const CoreBinding kCoreBindings[] = {
    {"../release64/libVantrel.so", 133333, "JPM", true, kSystem6Inline, kSystem6Generic},
    {"../release64/libQuennet.so", 266666, "EPOCH", false, kEpochInline, kEpochGeneric},
    {"../release64/libDrelwin.so", 28666, "MPU4", false, kMpu4Inline, {}},
};

// Built from the same entry list as CoreSlot, so a slot's value is its index here; #Name gives the
// bare name.
const char* const kSlotNames[] = {
#define TECH_CLASS_SLOT_NAME(prefix, Name, result, arguments) #Name,
    TECH_CLASS_ENTRIES(TECH_CLASS_SLOT_NAME)
#undef TECH_CLASS_SLOT_NAME
};

// Same order, holding the first core's export names from VANTREL_EXPORT_NAME_STRING.
const char* const kSystem6Names[] = {
#define TECH_CLASS_EXPORT_NAME(prefix, Name, result, arguments) VANTREL_EXPORT_NAME_STRING(prefix, Name),
    TECH_CLASS_ENTRIES(TECH_CLASS_EXPORT_NAME)
#undef TECH_CLASS_EXPORT_NAME
};

}  // namespace

const char* CoreSlotName(CoreSlot slot)
{
    return kSlotNames[static_cast<size_t>(slot)];
}

const char* System6ExportName(CoreSlot slot)
{
    return kSystem6Names[static_cast<size_t>(slot)];
}

const char* CoreBinding::ExportName(CoreSlot slot) const
{
    // Only the first row of kCoreBindings sets system6Names, so only core type 0 looks entries up
    // by their prefixed names, e.g. "SYSTEM6GetLampOn".
    return system6Names ? System6ExportName(slot) : CoreSlotName(slot);
}

const char* CoreBinding::ExportName(const InlineBinding& entry) const
{
    // An entry's own export name wins, as for the Initialise entries of core types 1 and 2.
    return entry.exportName ? entry.exportName : ExportName(entry.slot);
}

// "<P> DLL <failure> in <label> ", or the entry's own text.
std::string CoreBinding::Text(const InlineBinding& entry, const char* ownText, const char* failure) const
{
    // Example: the label "Set Steps" and the failure "Handle" give "<P> DLL Handle Failed in Set
    // Steps ", with P the row's prefix and the trailing space included.
    if (ownText) return ownText;
    const char* label = entry.label ? entry.label : CoreSlotName(entry.slot);
    return std::string(platform) + " DLL " + failure + " Failed in " + label + " ";
}

std::string CoreBinding::HandleText(const InlineBinding& entry) const
{
    return Text(entry, entry.handleText, "Handle");
}

std::string CoreBinding::ProcessText(const InlineBinding& entry) const
{
    return Text(entry, entry.processText, "Process ID");
}

const CoreBinding* FindCoreBinding(int coreType)
{
    // With three rows only core types 0 to 2 resolve; anything else yields null, and Load binds
    // nothing.
    if (coreType < 0 || coreType >= int(std::size(kCoreBindings))) return nullptr;
    return &kCoreBindings[coreType];
}
