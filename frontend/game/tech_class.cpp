#include "frontend/game/tech_class.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/game/tech_class_tables.h"
#include "platform/message_box.h"

namespace {

// Several texts to a line, so that a box holding a hundred of them still fits on the screen.
std::string InLines(const std::vector<std::string>& texts)
{
    constexpr size_t kLineWidth = 140;
    constexpr std::string_view kSeparator = " | ";
    std::string joined, line;
    for (const std::string& text : texts) {
        if (!line.empty() && line.size() + kSeparator.size() + text.size() > kLineWidth) {
            joined += line + '\n';
            line.clear();
        }
        if (!line.empty()) line += kSeparator;
        line += text;
    }
    return joined + line;
}

// The one box of a binding that left entries unbound: the library and the cause first, then every entry's text.
std::string BindingFailureText(const char* libraryPath, const std::string& cause,
                               const std::vector<std::string>& failures)
{
    return std::string(libraryPath) + ": " + cause + "\n\n" + InLines(failures);
}

using RomPaths = const char* const (&)[4];

// The ROMs given that `keep` takes, one after the other, and how many they are.
template <class Keep>
std::string Named(RomPaths roms, Keep keep, int& count)
{
    std::string named;
    count = 0;
    for (const char* rom : roms) {
        if (rom == nullptr || !keep(rom)) continue;
        named += (named.empty() ? "" : ", ") + std::string(rom);
        ++count;
    }
    return named;
}

std::string NoProgramText(RomPaths roms)
{
    int count = 0;
    const std::string named = Named(
        roms, [](const char*) { return true; }, count);
    if (named.empty())
        return "No program was loaded: the layout names no program ROM, so the machine has no program to "
               "run.";
    return "No program was loaded from the program ROMs " + named + ": the machine has no program to run.";
}

// A load that gave bytes tells nothing of each file: an empty one left its lane of the program blank. Empty
// when every ROM given held something.
std::string EmptyRomText(RomPaths roms)
{
    int count = 0;
    const auto empty = [](const char* rom) {
        std::error_code error;
        return std::filesystem::is_regular_file(rom, error) && std::filesystem::file_size(rom, error) == 0;
    };
    const std::string named = Named(roms, empty, count);
    if (count == 0) return {};
    return std::string("Nothing was loaded from the empty program ") + (count == 1 ? "ROM " : "ROMs ") +
           named + ": the machine's program is incomplete and will not run as it should.";
}

}  // namespace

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
    std::string whyNotLoaded;
    module_ = opener_(libraryPath_, whyNotLoaded);

    std::vector<std::string> failures;  // the text of every entry not bound, in binding order
    bool programLoaded = true, romLoadCalled = false;
    for (const InlineBinding& entry : binding->inlineEntries) {
        if (!module_) {
            failures.push_back(binding->HandleText(entry));
            continue;
        }
        void* address = module_->Entry(binding->ExportName(entry));
        if (address == nullptr) {
            failures.push_back(binding->ProcessText(entry));
            continue;
        }
        Entry(entry.slot).address_ = address;
        // The core starts up as soon as it can. Initialise and Reset tell nothing; the ROM load gives the
        // bytes it loaded.
        if (entry.slot == CoreSlot::Initialise) Initialise();
        if (entry.slot == CoreSlot::LoadROM) {
            programLoaded = LoadROM(rom1, rom2, rom3, rom4, flash) != 0;
            romLoadCalled = true;
        }
        if (entry.slot == CoreSlot::Reset) Reset();
    }
    for (CoreSlot slot : binding->genericEntries) {
        const char* name = binding->ExportName(slot);
        if (!BindEntry(slot, name)) failures.push_back(std::string("Could not initialise Dll : ") + name);
    }

    if (!failures.empty()) {
        const std::string cause = module_                ? "these entries are missing"
                                  : whyNotLoaded.empty() ? "the library could not be loaded"
                                                         : whyNotLoaded;
        Report(BindingFailureText(libraryPath_, cause, failures));
    }
    const char* const roms[4] = {rom1, rom2, rom3, rom4};
    if (!programLoaded) Report(NoProgramText(roms));
    const std::string empty = romLoadCalled && programLoaded ? EmptyRomText(roms) : std::string();
    if (!empty.empty()) Report(empty);
    return 1;
}

void TechClass::Unload()
{
    for (CoreEntryBase* entry : entries_) entry->address_ = nullptr;
    module_.reset();
}

bool TechClass::BindEntry(CoreSlot slot, const char* name)
{
    if (!module_) return false;
    Entry(slot).address_ = module_->Entry(name);
    return Entry(slot).IsBound();
}

void TechClass::Report(const std::string& text) const
{
    platform::ShowMessageBox(owner_, "Error", text.c_str());
}
