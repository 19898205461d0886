// The library's life cycle: the machine is created by the first SYSTEM6Initialise together with the
// audio output, and both are freed when the library is unloaded.
#include "library.h"

#include <SDL.h>

#include <new>

Library* library = nullptr;
SYSTEM6* machine = nullptr;

namespace {

bool CreateLibrary()
{
    try {
        library = new (std::nothrow) Library;
        if (!library) return false;
        library->audio = OpenAudioOut();
        library->machine.sound.AttachAudio(library->audio.get());
        machine = &library->machine;
        return true;
    } catch (...) {
        delete library;
        library = nullptr;
        return false;
    }
}

// Runs when the library is unloaded (or the process ends): opening layout after layout loads and
// unloads the library each time, so whatever it holds must go with it.
__attribute__((destructor)) void FreeLibrary()
{
    if (!library) return;
    library->machine.sound.AttachAudio(nullptr);
    library->audio->Close();
    // SDL may be unloaded with this library: unless someone else still uses it, free what SDL
    // keeps for itself too.
    if (SDL_WasInit(0) == 0) SDL_Quit();
    machine = nullptr;
    delete library;
    library = nullptr;
}

// Takes the address of every listed export, so the library does not link (-Wl,--no-undefined) while
// one of them has no definition.
#define VANTREL_ADDRESS(prefix, Name, result, arguments) reinterpret_cast<const void*>(&prefix##Name),
[[maybe_unused]] __attribute__((used))
const void* const listed_exports[] = {VANTREL_EXPORTS(VANTREL_ADDRESS)};
#undef VANTREL_ADDRESS

}  // namespace

VANTREL_EXPORT float GetDLLVersion()
{
    return 1.0f;
}

VANTREL_EXPORT uint8_t SYSTEM6Initialise()
{
    if (!library && !CreateLibrary()) return 0;
    machine->InitialiseDevices();
    return 1;
}

VANTREL_EXPORT void SYSTEM6Reset()
{
    if (machine) machine->Reset();
}

VANTREL_EXPORT int32_t SYSTEM6Run(int32_t cycles)
{
    return machine ? machine->Run(cycles) : 0;
}
