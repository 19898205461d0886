// The stand-in for the game screen (state 254).
#pragma once

#include <string>

#include "frontend/engine/screen_context.h"
#include "frontend/engine/text.h"
#include "frontend/screens/screen.h"

// Stands in for the game screen (state 254) until it exists: says that the chosen machine cannot be opened
// yet, then returns to the layout picker on a click or after three seconds.
class PendingGameClass : public Screen {
public:
    static constexpr float kShowMs = 3000.0f;

    PendingGameClass(const ScreenContext& context, std::string folder, std::string file)
        : context_(context), folder_(std::move(folder)), file_(std::move(file))
    {
    }

    bool Initialize(platform::Window* window, float screenWidth, float screenHeight) override;
    int Frame(float frameTimeMs) override;
    bool Render(DeviceContext* context) override;
    void Shutdown() override;

private:
    ScreenContext context_;
    std::string folder_;
    std::string file_;
    Text lines_[2];
    float elapsedMs_ = 0;
    bool buttonWasDown_ = true;  // a press must start on this screen to count
    bool pressedHere_ = false;
};
