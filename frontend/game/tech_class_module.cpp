/*
 * Adapts platform::DynamicLibrary to CoreModule, looking entries up as library symbols; a failed
 * open yields null and passes on the loader's message.
 */
#include "frontend/game/tech_class_module.h"

#include "platform/dynamic_library.h"

namespace {

class DynamicCoreModule : public CoreModule {
public:
    bool Load(const char* path) { return library_.Load(path); }
    const std::string& Error() const { return library_.Error(); }
    void* Entry(const char* name) const override { return library_.Symbol(name); }

private:
    platform::DynamicLibrary library_;
};

}  // namespace

std::unique_ptr<CoreModule> OpenCoreLibrary(const char* path, std::string& error)
{
    auto module = std::make_unique<DynamicCoreModule>();
    if (module->Load(path)) return module;
    // The loader names the file first; the caller names it itself.
    const std::string named = std::string(path) + ": ";
    error = module->Error();
    // E.g. path "a.so" with the message "a.so: not found" leaves "not found"; any other message
    // stays whole.
    if (error.compare(0, named.size(), named) == 0) error.erase(0, named.size());
    return nullptr;
}
