// The screen context: the engine pointers every screen and many engine objects hold.
#pragma once

class Camera;
class FontShader;
class GfxManagement;
class Input;
class RenderDevice;
class TextureShader;
class Timer;

// The engine pointers every menu screen and many engine objects hold.
struct ScreenContext {
    Camera* camera = nullptr;
    RenderDevice* renderDevice = nullptr;
    TextureShader* textureShader = nullptr;
    FontShader* fontShader = nullptr;
    Timer* timer = nullptr;
    GfxManagement* gfx = nullptr;
    Input* input = nullptr;
};
