// Shared libraries loaded at run time.
#pragma once

#include <string>

namespace platform {

// A shared library loaded at run time (the core libraries of the machines).
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool Load(const std::string& path);    // false when the library cannot be loaded (Error() says why)
    void* Symbol(const char* name) const;  // null when absent or nothing is loaded
    void Unload();
    bool IsLoaded() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform
