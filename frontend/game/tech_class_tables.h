// What TechClass::Load binds for each core type: the library, its cycles per frame, and its entries in
// binding order with their failure texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "frontend/game/tech_class_entries.h"

// An entry bound while the library loads, reported as "<P> DLL Handle Failed in <label> " when the library
// is missing and "<P> DLL Process ID Failed in <label> " when the entry is.
struct InlineBinding {
    CoreSlot slot;
    const char* label = nullptr;        // null: the slot's own name
    const char* handleText = nullptr;   // the whole text where it does not follow the pattern
    const char* processText = nullptr;  // likewise
    const char* exportName = nullptr;   // where the core's name is not the usual one
};

struct CoreBinding {
    const char* libraryPath;
    int32_t cyclesPerFrame;
    const char* platform;  // <P> of the inline texts
    bool system6Names;     // exports named as the SYSTEM6 core names them, else by their slot names
    std::span<const InlineBinding> inlineEntries;
    std::span<const CoreSlot> genericEntries;  // reported as "Could not initialise Dll : <name>"

    const char* ExportName(CoreSlot slot) const;
    const char* ExportName(const InlineBinding& entry) const;
    std::string HandleText(const InlineBinding& entry) const;
    std::string ProcessText(const InlineBinding& entry) const;

private:
    std::string Text(const InlineBinding& entry, const char* ownText, const char* failure) const;
};

constexpr int32_t kFramesPerSecond = 60;

// The binding of a core type; null for a type that has none.
const CoreBinding* FindCoreBinding(int coreType);
