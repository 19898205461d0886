#include "frontend/game/tech_class_module.h"

#include "platform/dynamic_library.h"

namespace {

class DynamicCoreModule : public CoreModule {
public:
    bool Load(const char* path) { return library_.Load(path); }
    void* Entry(const char* name) const override { return library_.Symbol(name); }

private:
    platform::DynamicLibrary library_;
};

}  // namespace

std::unique_ptr<CoreModule> OpenCoreLibrary(const char* path)
{
    auto module = std::make_unique<DynamicCoreModule>();
    if (!module->Load(path)) return nullptr;
    return module;
}
