// A core binding with every entry unbound: each call does nothing and each getter yields 0, as TechClass
// without a library. Layout data can be walked against it, or against a class built on it that answers some
// entries itself, with no core library loaded.
#pragma once

#include "frontend/game/tech_class_entries.h"

struct UnboundCore {
#define UNBOUND_CORE_ENTRY(prefix, Name, result, arguments) CoreEntry<result arguments> Name;
    TECH_CLASS_ENTRIES(UNBOUND_CORE_ENTRY)
#undef UNBOUND_CORE_ENTRY
};
