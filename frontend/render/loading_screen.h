// The loading screen of the game screen: the layout's background, the growing bar, the stage line and the cursor.
#pragma once

#include "frontend/engine/bitmap.h"
#include "frontend/engine/screen_context.h"
#include "frontend/engine/status_text.h"
#include "frontend/game/game_state.h"
#include "frontend/game/loading_screen_layout.h"

namespace platform {
class Window;
}

// Draws a loading frame after a loading step (as often as frames can be seen) and presents it at once.
class LoadingScreen {
public:
    // `cursor` is the screen manager's cursor strip.
    LoadingScreen(const ScreenContext& context, platform::Window* window, Bitmap* cursor);

    [[nodiscard]] bool Initialize(float screenWidth, float screenHeight);
    // One frame at `progress` with the stage line of `game`, unless the pace skips it; false when a draw failed
    // (then nothing is presented). The bar is drawn under the background, which it shows through where that
    // is transparent.
    [[nodiscard]] bool Render(const GameState& game, Bitmap& loadBack, Bitmap& loadBar, int progress);
    void Shutdown();

private:
    ScreenContext context_;
    platform::Window* window_;
    Bitmap* cursor_;
    StatusText text_;
    LoadingFramePace pace_;
};
