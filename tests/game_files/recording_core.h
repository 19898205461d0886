// A core binding for the tests: records every call that sets something, in order, as "Name(a,b)", and holds
// the payout tube and hopper settings so that their getters give back what was set or seeded. It saves its
// RAM and state files as the core library does: whole, through a temporary name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/files/safe_file.h"

class RecordingCore {
public:
    std::vector<std::string> calls;
    std::map<std::string, uint32_t> held;  // "Level 3": tube 3's level
    std::string ram;              // the start of the 16,384-byte image SaveRAM writes, zeros after it
    size_t ramBytes = 16384;      // the size of that image
    bool savesRam = true;         // false: SaveRAM writes nothing, as when the file cannot be created
    std::string stateFolder;      // given by SetCFolder: where SaveState writes "STATE"
    std::string state = "state";  // what SaveState writes

    void Record(const std::string& name, std::initializer_list<uint32_t> args)
    {
        std::string call = name + "(";
        for (uint32_t arg : args) call += (call.back() == '(' ? "" : ",") + std::to_string(arg);
        calls.push_back(call + ")");
    }

#define RECORDED(Name, ...)                              \
    template <class... A>                                \
    void Name(A... args)                                 \
    {                                                    \
        Record(#Name, {static_cast<uint32_t>(args)...}); \
    }
    RECORDED(SetDIP)
    RECORDED(SetPercent)
    RECORDED(SetStake)
    RECORDED(SetPrize)
    RECORDED(TurnSwitchOn)
    RECORDED(SetMeterEnable)
    RECORDED(SetMeterCounter)
    RECORDED(SetCommInvert)
    RECORDED(SetCommStyle)
    RECORDED(SetCycles)
    RECORDED(SetEDCEnable)
    RECORDED(SetCoinEnable)
    RECORDED(SetCoinValue)
    RECORDED(SetLockoutVal)
    RECORDED(SetLockoutInvert)
    RECORDED(SetSteps)
    RECORDED(SetOptoInvert)
    RECORDED(SetOptoStart)
    RECORDED(SetOptoEnd)
#undef RECORDED

    void SaveRAM(const char* path)
    {
        calls.push_back(std::string("SaveRAM(") + path + ")");
        if (!savesRam) return;
        std::vector<uint8_t> image(ram.begin(), ram.end());
        image.resize(ramBytes);
        (void)files::ReplaceFile(path, image.data(), image.size());
    }
    void SetCFolder(const char* folder)
    {
        stateFolder = folder;
    }
    void SaveState()
    {
        calls.push_back("SaveState()");
        if (!stateFolder.empty())
            (void)files::ReplaceFile(stateFolder + "STATE", reinterpret_cast<const uint8_t*>(state.data()),
                                     state.size());
    }
    void LoadRAM(const char* path)
    {
        calls.push_back(std::string("LoadRAM(") + path + ")");
    }

#define HELD(Name, Type)                                      \
    Type Get##Name(uint8_t index)                             \
    {                                                         \
        return Type(held[#Name " " + std::to_string(index)]); \
    }                                                         \
    void Set##Name(uint8_t index, Type value)                 \
    {                                                         \
        Record("Set" #Name, {index, value});                  \
        held[#Name " " + std::to_string(index)] = value;      \
    }
    HELD(Enable, uint8_t)
    HELD(CounterIn, uint32_t)
    HELD(CounterOut, uint32_t)
    HELD(PortIndex, uint8_t)
    HELD(Coin, uint8_t)
    HELD(Level, uint32_t)
    HELD(FullLevel, uint32_t)
    HELD(LoEnable, uint8_t)
    HELD(LoSwitch, uint8_t)
    HELD(LoInvert, uint8_t)
    HELD(LoLevel, uint32_t)
    HELD(HiEnable, uint8_t)
    HELD(HiSwitch, uint8_t)
    HELD(HiInvert, uint8_t)
    HELD(HiLevel, uint32_t)
    HELD(HopperEnable, uint8_t)
    HELD(HopperCoinsIn, uint32_t)
    HELD(HopperCoinsOut, uint32_t)
    HELD(HopperOptoEnable, uint8_t)
    HELD(HopperOptoReturn, uint8_t)
    HELD(HopperMotorEnable, uint8_t)
    HELD(HopperCoin, uint8_t)
    HELD(HopperLevel, uint32_t)
    HELD(HopperFullLevel, uint32_t)
    HELD(HopperLoEnable, uint8_t)
    HELD(HopperLoSwitch, uint8_t)
    HELD(HopperLoInvert, uint8_t)
    HELD(HopperLoLevel, uint32_t)
    HELD(HopperHiEnable, uint8_t)
    HELD(HopperHiSwitch, uint8_t)
    HELD(HopperHiInvert, uint8_t)
    HELD(HopperHiLevel, uint32_t)
    HELD(HopperLoIndicator, uint8_t)
    HELD(HopperHiIndicator, uint8_t)
    HELD(HopperCoinsRefilled, uint32_t)
#undef HELD
};
