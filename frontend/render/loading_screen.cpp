/*
 * Draws and presents one loading frame: the bar, the layout's background over it, the current
 * stage's text and the mouse cursor. The constructor sets the pace to a sixtieth of a second in
 * performance-counter ticks. Initialize must succeed before Render, because it prepares the text
 * with the camera's view matrix. Shutdown releases that text.
 */
#include "frontend/render/loading_screen.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/context_drawing.h"
#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/game/loading_screen_layout.h"
#include "platform/timer.h"

namespace {

constexpr float kStageGlyphHeight = 16;
constexpr float kCursorSize = 32;
constexpr float kFirstCursorWidth = 0.025f;  // the strip's first image: the normal cursor
constexpr int kFramesPerSecond = 60;

}  // namespace

LoadingScreen::LoadingScreen(const ScreenContext& context, platform::Window* window, Bitmap* cursor)
    : context_(context),
      window_(window),
      cursor_(cursor),
      pace_(platform::PerformanceFrequency() / kFramesPerSecond)
{
}

bool LoadingScreen::Initialize(float screenWidth, float screenHeight)
{
    Matrix view;
    context_.camera->GetViewMatrix(view);
    return text_.Initialize(window_, screenWidth, screenHeight, view);
}

bool LoadingScreen::Render(const GameState& game, Bitmap& loadBack, Bitmap& loadBar, int progress)
{
    // A frame that the pace skips still counts as success, so loading carries on.
    if (!pace_.Due(game.loading.stage, platform::PerformanceCounter())) return true;
    RenderDevice& device = *context_.renderDevice;
    DeviceContext* deviceContext = device.GetDeviceContext();
    device.BeginScene(0, 0, 0, 1);
    device.TurnOnAlphaBlending();
    device.TurnZBufferOff();
    const LoadingGeometry& geometry = game.machine.loading;
    // The scale compares the screen size with the background picture's size, and the layout's
    // loading positions are multiplied by it, as with textX and textY below.
    const LoadingScale scale =
        LoadingScaleFor(game.screenWidth, game.screenHeight, loadBack.ImageWidth(), loadBack.ImageHeight());
    const ScreenRect bar = LoadingBarRect(geometry, progress, scale);
    if (!DrawBitmap(context_, deviceContext, loadBar, bar.x, bar.y, bar.w, bar.h, 0, 1, 0, 1)) return false;
    if (!DrawBitmap(context_, deviceContext, loadBack, 0, 0, game.screenWidth, game.screenHeight, 0, 1, 0, 1))
        return false;
    const int stage = game.loading.stage;
    // For a stage outside the text table, the sentence keeps its last text, and DrawText still
    // draws it.
    if (stage >= 0 && stage < static_cast<int>(kLoadingStageTexts.size()))
        text_.UpdateSentence(text_.GetSentence(), kLoadingStageTexts[stage], geometry.textX * scale.x,
                             geometry.textY * scale.y, 1, 1, 1, deviceContext, kStageGlyphHeight);
    const float extra[4] = {0, 0, 0, 1};
    if (!DrawText(context_, deviceContext, text_, extra)) return false;
    // Input is read just before the cursor is drawn, so the cursor shows the latest mouse
    // position.
    context_.input->ProcessInput();
    if (!DrawBitmap(context_, deviceContext, *cursor_, static_cast<float>(context_.input->mouseX),
                    static_cast<float>(context_.input->mouseY), kCursorSize, kCursorSize, 0,
                    kFirstCursorWidth, 0, 1))
        return false;
    // Blending is turned off only on success; a draw that fails returns with blending still on and
    // presents nothing.
    device.TurnOffAlphaBlending();
    device.PresentAtOnce();
    return true;
}

void LoadingScreen::Shutdown()
{
    text_.Shutdown();
}
