// How TechClass reaches a core library: opens it by path and looks its entries up by name.
#pragma once

#include <functional>
#include <memory>
#include <string>

// A loaded core library; unloaded when destroyed.
class CoreModule {
public:
    virtual ~CoreModule() = default;
    // The entry's address, null when the library has no such entry.
    virtual void* Entry(const char* name) const = 0;
};

// Opens the library at `path`; null when it cannot be loaded, with `error` saying why (without the path).
using CoreModuleOpener = std::function<std::unique_ptr<CoreModule>(const char* path, std::string& error)>;

// The program's opener: a shared library loaded with platform::DynamicLibrary.
std::unique_ptr<CoreModule> OpenCoreLibrary(const char* path, std::string& error);
