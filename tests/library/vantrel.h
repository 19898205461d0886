// The core library's exports bound by name from the loaded library, as the front end binds them; a test
// calls nothing else.
#pragma once

#include <cstdint>
#include <dlfcn.h>
#include <string>
#include <vector>

#include "core/machine/exports/vantrel_exports.h"

// One pointer per export, bound by name.
struct Vantrel {
#define VANTREL_DECLARE(prefix, Name, result, arguments) result(*prefix##Name) arguments = nullptr;
    VANTREL_EXPORTS(VANTREL_DECLARE)
#undef VANTREL_DECLARE

    // Binds every export; the names of those the library lacks.
    std::vector<std::string> Bind(void* library)
    {
        std::vector<std::string> missing;
#define VANTREL_BIND(prefix, Name, result, arguments)                                                    \
    prefix##Name =                                                                                       \
        reinterpret_cast<result(*) arguments>(dlsym(library, VANTREL_EXPORT_NAME_STRING(prefix, Name))); \
    if (!prefix##Name) missing.push_back(VANTREL_EXPORT_NAME_STRING(prefix, Name));
        VANTREL_EXPORTS(VANTREL_BIND)
#undef VANTREL_BIND
        return missing;
    }

    static std::vector<std::string> Names()
    {
        return {
#define VANTREL_NAME(prefix, Name, result, arguments) VANTREL_EXPORT_NAME_STRING(prefix, Name),
            VANTREL_EXPORTS(VANTREL_NAME)
#undef VANTREL_NAME
        };
    }
};
