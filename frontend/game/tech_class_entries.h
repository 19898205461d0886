// The entries of a core library that TechClass binds: one guarded call per entry, named after it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/machine/exports/vantrel_exports.h"

// Every entry as X(prefix, Name, result, arguments): the core library's machine exports, then the entries
// that only the EPOCH core has. The SYSTEM6 core exports an entry as prefix##Name, the EPOCH core as Name.
#define TECH_CLASS_ENTRIES(X)                       \
    VANTREL_MACHINE_EXPORTS(X)                      \
    X(, GetAlphaDots, uint8_t, (uint8_t, uint8_t))  \
    X(, GetAlphaDDotComma, uint8_t, (uint8_t))      \
    X(, GetAlphaDBright, uint8_t, ())               \
    X(, SetMeterCounter, void, (uint8_t, uint32_t)) \
    X(, SetMeterEnable, void, (uint8_t, uint8_t))

// The entries by name, for the binding tables.
enum class CoreSlot : uint8_t {
#define TECH_CLASS_SLOT(prefix, Name, result, arguments) Name,
    TECH_CLASS_ENTRIES(TECH_CLASS_SLOT)
#undef TECH_CLASS_SLOT
};

#define TECH_CLASS_COUNT(prefix, Name, result, arguments) +1
constexpr size_t kCoreSlotCount = 0 TECH_CLASS_ENTRIES(TECH_CLASS_COUNT);
#undef TECH_CLASS_COUNT

// The slot's own name ("GetLampOn") and the SYSTEM6 core's export name for it ("SYSTEM6GetLampOn").
const char* CoreSlotName(CoreSlot slot);
const char* System6ExportName(CoreSlot slot);

// What every entry shares: the address bound from the library, null while unbound. Entries are members of
// their TechClass and cannot be copied out of it, so no call outlives the library.
class CoreEntryBase {
public:
    CoreEntryBase() = default;
    CoreEntryBase(const CoreEntryBase&) = delete;
    CoreEntryBase& operator=(const CoreEntryBase&) = delete;

    bool IsBound() const { return address_ != nullptr; }

protected:
    friend class TechClass;
    void* address_ = nullptr;
};

template <class Signature>
class CoreEntry;

// A guarded call: with the entry unbound it does nothing and yields 0; otherwise it forwards the
// arguments in the entry's widths and returns the entry's result unchanged.
template <class Result, class... Arguments>
class CoreEntry<Result(Arguments...)> : public CoreEntryBase {
public:
    Result operator()(Arguments... arguments) const
    {
        if (address_ == nullptr) return Result();
        return reinterpret_cast<Result (*)(Arguments...)>(address_)(arguments...);
    }
};
