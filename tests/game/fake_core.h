// What a test sees of a fake core library (fake_core.cpp): every call the library receives, and the
// results it gives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FakeCore {
    // Every call, as "Name(arguments)": the entry's slot name, numbers in decimal, paths as text or null.
    std::vector<std::string> calls;
    // The result of a call by slot name and arguments (a path counts as 0); unset: every result is 0.
    std::function<int64_t(const std::string& entry, const std::vector<int64_t>& arguments)> script;
};

// Exported by every fake core library: its one FakeCore.
using FakeCoreAccess = FakeCore* (*)();
constexpr const char* kFakeCoreControl = "FakeCoreControl";
