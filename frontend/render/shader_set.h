// The eight shader objects of the program in one owner: the menus draw with its texture, font and colour
// shaders, the game screen's renderer with all eight.
#pragma once

#include <cstdint>

#include "frontend/engine/color_shader.h"
#include "frontend/engine/font_shader.h"
#include "frontend/engine/texture_shader.h"
#include "frontend/render/disc_reel_shader.h"
#include "frontend/render/lamp_array_shader.h"
#include "frontend/render/prism_shader.h"

namespace platform {
class Window;
}

class ShaderSet {
public:
    // Compiles the eight in the order texture, font, color, Lamp, Flo, Prism, Reel, Disc Reel; the first that
    // fails is reported ("Could not initialize the <name> shader object.") and gives false.
    [[nodiscard]] bool Initialize(platform::Window* window, uint8_t filterType, uint8_t filterModifier);
    void Shutdown();

    TextureShader texture;
    FontShader font;
    ColorShader color;
    LampShader lamp;
    FloShader flo;
    PrismShader prism;
    ReelShader reel;
    DiscReelShader discReel;
};
