// Loading and saving: program and sound ROMs, the RAM image and the machine state.
#include "library.h"
#include "machine_files.h"
#include "state_file.h"

namespace {
// A file export never lets an exception (running out of memory) reach the caller.
template <class Result, class Work>
Result Guarded(Result failed, Work work)
{
    try {
        return work();
    } catch (...) {
        return failed;
    }
}
}  // namespace

// The front end passes board 1's four program ROM paths and a flash flag; this board has one ROM
// pair, the first two.
VANTREL_EXPORT int32_t SYSTEM6LoadROM(const char* even, const char* odd, const char*, const char*, uint8_t)
{
    if (!machine) return 0;
    return Guarded(0, [&] { return machine_files::LoadProgramRom(*machine, even, odd); });
}

VANTREL_EXPORT int32_t SYSTEM6LoadSoundROM(const char* f1, const char* f2, const char* f3, const char* f4)
{
    if (!machine) return 0;
    return Guarded(0, [&] { return machine->sound.LoadRomFiles(f1, f2, f3, f4); });
}

VANTREL_EXPORT void SYSTEM6SaveRAM(const char* path)
{
    if (machine) Guarded(false, [&] { return machine_files::SaveRam(*machine, path); });
}

VANTREL_EXPORT void SYSTEM6LoadRAM(const char* path)
{
    if (machine) Guarded(false, [&] { return machine_files::LoadRam(*machine, path); });
}

// The folder is copied: the caller's string need not outlive the call.
VANTREL_EXPORT void SYSTEM6SetCFolder(const char* folder)
{
    if (!library) return;
    Guarded(false, [&] {
        library->has_state_folder = folder != nullptr;
        library->state_folder = folder ? folder : "";
        return true;
    });
}

// The machine file's name is of no use to this core.
VANTREL_EXPORT void SYSTEM6SetCFileName(const char*) {}

VANTREL_EXPORT void SYSTEM6SaveState()
{
    if (library && library->has_state_folder)
        Guarded(false, [&] { return state::SaveFiles(*machine, library->state_folder); });
}

VANTREL_EXPORT void SYSTEM6LoadState()
{
    if (library && library->has_state_folder)
        Guarded(false, [&] { return state::LoadFiles(*machine, library->state_folder); });
}
