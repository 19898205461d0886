#include "frontend/game/tech_class.h"

#include <string>

#include "frontend/game/tech_class_tables.h"
#include "platform/message_box.h"

TechClass::TechClass(CoreModuleOpener opener) : opener_(std::move(opener))
{
#define TECH_CLASS_SLOT_ADDRESS(prefix, Name, result, arguments) \
    entries_[static_cast<size_t>(CoreSlot::Name)] = &Name;
    TECH_CLASS_ENTRIES(TECH_CLASS_SLOT_ADDRESS)
#undef TECH_CLASS_SLOT_ADDRESS
}

TechClass::~TechClass()
{
    Unload();
}

int32_t TechClass::Load(const platform::Window* owner, int coreType, const char* rom1, const char* rom2,
                        const char* rom3, const char* rom4, uint8_t flash)
{
    owner_ = owner;
    const CoreBinding* binding = FindCoreBinding(coreType);
    if (binding == nullptr) return 1;
    Unload();
    framesPerSecond_ = kFramesPerSecond;
    cyclesPerFrame_ = binding->cyclesPerFrame;
    libraryPath_ = binding->libraryPath;
    module_ = opener_(libraryPath_);

    for (const InlineBinding& entry : binding->inlineEntries) {
        if (!module_) {
            Report(binding->HandleText(entry).c_str());
            continue;
        }
        void* address = module_->Entry(binding->ExportName(entry));
        if (address == nullptr) {
            Report(binding->ProcessText(entry).c_str());
            continue;
        }
        Entry(entry.slot).address_ = address;
        // The core starts up as soon as it can: results are of no use here.
        if (entry.slot == CoreSlot::Initialise) Initialise();
        if (entry.slot == CoreSlot::LoadROM) LoadROM(rom1, rom2, rom3, rom4, flash);
        if (entry.slot == CoreSlot::Reset) Reset();
    }
    for (CoreSlot slot : binding->genericEntries) BindEntry(slot, binding->ExportName(slot));
    return 1;
}

void TechClass::Unload()
{
    for (CoreEntryBase* entry : entries_) entry->address_ = nullptr;
    module_.reset();
}

void TechClass::BindEntry(CoreSlot slot, const char* name)
{
    if (module_) {
        Entry(slot).address_ = module_->Entry(name);
        if (Entry(slot).IsBound()) return;
    }
    Report((std::string("Could not initialise Dll : ") + name).c_str());
}

void TechClass::Report(const char* text) const
{
    platform::ShowMessageBox(owner_, "Error", text);
}
