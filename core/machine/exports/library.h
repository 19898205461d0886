// What the loaded core library holds: its one machine, the audio output the machine plays into and
// the folder of its state files. Every export works on `machine`, which is null until the first
// SYSTEM6Initialise; until then every export does nothing and returns 0.
#pragma once

#include <memory>
#include <string>

#include "system6.h"
#include "sound/audio_out.h"
#include "vantrel_exports.h"

// Exports keep their plain C names; everything else of the library stays hidden.
#define VANTREL_EXPORT extern "C" __attribute__((visibility("default")))

// Every export declared as the list gives it, so a definition of another type does not compile.
#define VANTREL_DECLARE(prefix, Name, result, arguments) VANTREL_EXPORT result prefix##Name arguments;
VANTREL_EXPORTS(VANTREL_DECLARE)
#undef VANTREL_DECLARE

struct Library {
    SYSTEM6 machine;
    std::unique_ptr<AudioOut> audio;
    std::string state_folder;       // a copy of the folder given to SYSTEM6SetCFolder
    bool has_state_folder = false;  // the state files need a folder
};

extern Library* library;
extern SYSTEM6* machine;  // &library->machine, or null
