/*
 * Initializes the eight shaders in a fixed order, stopping with a message box at the first
 * failure. Shutdown later shuts all of them down.
 */
#include "frontend/render/shader_set.h"

#include <functional>
#include <utility>

#include "platform/message_box.h"

bool ShaderSet::Initialize(platform::Window* window, uint8_t filterType, uint8_t filterModifier)
{
    // Wraps a TexturedShader's three-argument initialization, which six of the eight share; the
    // font and color steps are written out by hand.
    auto textured = [&](TexturedShader& shader) {
        return [&] { return shader.InitializeShader(window, filterType, filterModifier); };
    };
    // Each step pairs its initializer with the message shown if it fails. The order of the array
    // is the order of initialization.
    const std::pair<std::function<bool()>, const char*> steps[] = {
        {textured(texture), "Could not initialize the texture shader object."},
        {[&] { return font.InitializeShader(window, filterType, filterModifier); },
         "Could not initialize the font shader object."},
        {[&] { return color.InitializeShader(window); }, "Could not initialize the color shader object."},
        {textured(lamp), "Could not initialize the Lamp shader object."},
        {textured(flo), "Could not initialize the Flo shader object."},
        {textured(prism), "Could not initialize the Prism shader object."},
        {textured(reel), "Could not initialize the Reel shader object."},
        {textured(discReel), "Could not initialize the Disc Reel shader object."},
    };
    for (const auto& [initialize, failure] : steps) {
        // After the first failure, the remaining shaders are never initialized.
        if (!initialize()) {
            platform::ShowMessageBox(window, "Error", failure);
            return false;
        }
    }
    return true;
}

void ShaderSet::Shutdown()
{
    // Shuts down every one of the eight, whether or not Initialize reached it.
    for (ShaderBase* shader :
         std::initializer_list<ShaderBase*>{&texture, &font, &lamp, &flo, &prism, &reel, &discReel, &color})
        shader->Shutdown();
}
