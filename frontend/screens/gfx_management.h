// The screen manager: shaders, cursor, status line and the current screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/matrix.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/status_text.h"
#include "frontend/render/shader_set.h"
#include "frontend/screens/screen_switcher.h"

class Camera;
class Input;
class RenderDevice;
class Timer;
namespace platform {
class Window;
}

// The screen manager ("GFX Management"): owns the shader set, the status text and the mouse cursor,
// and one screen per state; each frame it runs and draws the current screen, then the cursor.
class GfxManagement : public ScreenFactory {
public:
    GfxManagement();
    ~GfxManagement() override;

    bool Initialize(RenderDevice* renderDevice, Camera* camera, Input* input, Timer* timer,
                    platform::Window* window, const Matrix& baseView, float screenWidth, float screenHeight,
                    uint8_t fullscreen, uint8_t filterType, uint8_t filterModifier);
    // From inside a screen's Frame the switch is recorded and made once that Frame has returned; from outside
    // (start-up) it is made at once.
    virtual bool SetState(uint8_t newState);
    // The layout picker's choice: keeps the layout's folder and .mlf file for the game screen and switches to it,
    // as SetState does (false when the game screen could not be made, which the switch has reported).
    [[nodiscard]] bool OpenLayout(const std::string& folder, const std::string& file);
    // The user ends the program (the main menu's last button), once the current Frame has returned.
    void EndProgram();
    FrameOutcome Frame(float frameTimeMs);
    [[nodiscard]] bool Render();
    void Shutdown();

    uint8_t State() const { return switcher_ ? switcher_->State() : screen_state::kNone; }
    Screen* CurrentScreen() const { return switcher_ ? switcher_->Current() : nullptr; }
    const std::string& SelectedFolder() const { return selectedFolder_; }
    const std::string& SelectedFile() const { return selectedFile_; }

    // The eight shader objects, for the game screen's renderer.
    ShaderSet& Shaders() { return shaders_; }

    std::unique_ptr<Screen> CreateScreen(uint8_t state) override;

private:
    [[nodiscard]] bool RenderCursor(DeviceContext* context);
    ScreenContext MakeContext();

    std::unique_ptr<StatusText> statusText_;
    std::unique_ptr<Bitmap> cursor_;
    uint8_t filterType_ = 0, filterModifier_ = 0;
    float screenWidth_ = 0, screenHeight_ = 0;
    platform::Window* window_ = nullptr;
    ShaderSet shaders_;
    RenderDevice* renderDevice_ = nullptr;
    Camera* camera_ = nullptr;
    Input* input_ = nullptr;
    Timer* timer_ = nullptr;
    uint8_t fullscreen_ = 0;
    std::unique_ptr<ScreenSwitcher> switcher_;
    std::string selectedFolder_;
    std::string selectedFile_;
};
