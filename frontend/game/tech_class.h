// The game screen's binding to one core library: loads the library of the layout's core type, binds every
// entry by name into its slot and reaches the core only through guarded calls named after the entries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "frontend/game/tech_class_entries.h"
#include "frontend/game/tech_class_module.h"

namespace platform {
class Window;
}

// The machine file's TECH value: which core library runs the layout.
enum CoreType : uint8_t {
    kCoreImpact = 0,  // SYSTEM6, "../release64/libVantrel.so"
    kCoreEpoch = 1,   // "../release64/libQuennet.so", not part of this system
    kCoreMpu4 = 2,    // "../release64/libDrelwin.so", not part of this system
};

class TechClass {
public:
    explicit TechClass(CoreModuleOpener opener = OpenCoreLibrary);
    // Unloads the library: the next TechClass that loads it gets a fresh machine.
    ~TechClass();
    TechClass(const TechClass&) = delete;
    TechClass& operator=(const TechClass&) = delete;

    // Loads the library of `coreType` and binds its entries, going on past every missing one. What could not
    // be bound is reported in one message box titled "Error" owned by `owner`: the library's path and why
    // it could not be loaded (or that entries are missing), then the text of each entry not bound. The
    // core's initialise, ROM-load (with the four ROM paths, null for none, and the flash flag, used during
    // the call only) and reset entries are called as soon as they are bound; a ROM load that loads nothing
    // is reported in a box of its own, and so is one that loads, but from a named ROM file that is empty (a
    // byte lane of the program left blank). An unknown core type binds nothing.
    // Always returns 1: the game screen goes on with whatever was bound.
    int32_t Load(const platform::Window* owner, int coreType, const char* rom1, const char* rom2,
                 const char* rom3, const char* rom4, uint8_t flash);
    // Frees the library and unbinds every entry; every guarded call then does nothing or yields 0.
    void Unload();

    bool IsLoaded() const { return module_ != nullptr; }
    const char* LibraryPath() const { return libraryPath_; }  // null until Load picked one
    int32_t CyclesPerFrame() const { return cyclesPerFrame_; }
    int32_t FramesPerSecond() const { return framesPerSecond_; }
    // The result of the last Run the emulation step made (0 before any).
    int32_t LastRun() const { return lastRun_; }
    void SetLastRun(int32_t cycles) { lastRun_ = cycles; }

    // The guarded calls, one per entry (tech_class_entries.h): `tech.SetOptoStart(reel, step)`,
    // `tech.GetCounterIn(tube)`, `tech.Run(budget)`; `tech.Run.IsBound()` tells whether the entry is bound.
    // Initialise, LoadROM and Reset are called by Load only.
#define TECH_CLASS_DECLARE_ENTRY(prefix, Name, result, arguments) CoreEntry<result arguments> Name;
    TECH_CLASS_ENTRIES(TECH_CLASS_DECLARE_ENTRY)
#undef TECH_CLASS_DECLARE_ENTRY

    // A machine switch closed or opened.
    void SetSwitch(uint8_t number, bool closed)
    {
        if (closed)
            TurnSwitchOn(number);
        else
            TurnSwitchOff(number);
    }

private:
    CoreEntryBase& Entry(CoreSlot slot)
    {
        return *entries_[static_cast<size_t>(slot)];
    }
    // Binds one entry by name; false when the library or the entry is missing.
    [[nodiscard]] bool BindEntry(CoreSlot slot, const char* name);
    void Report(const std::string& text) const;

    CoreModuleOpener opener_;
    std::unique_ptr<CoreModule> module_;
    const char* libraryPath_ = nullptr;
    const platform::Window* owner_ = nullptr;
    int32_t lastRun_ = 0;
    int32_t cyclesPerFrame_ = 0;
    int32_t framesPerSecond_ = 0;
    std::array<CoreEntryBase*, kCoreSlotCount> entries_{};
};
