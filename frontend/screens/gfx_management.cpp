/*
 * Keeps the shared drawing objects (shader set, status text and cursor picture) and the screen
 * switcher, and builds each state's screen when the switcher asks for it. Initialize must come
 * first: it stores the engine pointers and creates the switcher, then the shaders, status text and
 * cursor, stopping at the first failure. Frame and Render pass through to the switcher, and Render
 * then draws the cursor and status text on top with the depth buffer off. Every screen gets a
 * ScreenContext made from the stored pointers, with this manager as its gfx, so a screen can
 * switch state or end the program.
 */
#include "frontend/screens/gfx_management.h"

#include "frontend/engine/camera.h"
#include "frontend/engine/context_drawing.h"
#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/screens/credits.h"
#include "frontend/screens/intro.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/offline_menu.h"
#include "frontend/render/game_screen_renderer.h"
#include "frontend/screens/offline_game.h"
#include "platform/message_box.h"

GfxManagement::GfxManagement() = default;

GfxManagement::~GfxManagement() = default;

bool GfxManagement::Initialize(RenderDevice* renderDevice, Camera* camera, Input* input, Timer* timer,
                               platform::Window* window, const Matrix& baseView, float screenWidth,
                               float screenHeight, uint8_t fullscreen, uint8_t filterType,
                               uint8_t filterModifier)
{
    renderDevice_ = renderDevice;
    camera_ = camera;
    input_ = input;
    timer_ = timer;
    window_ = window;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    fullscreen_ = fullscreen;
    filterType_ = filterType;
    filterModifier_ = filterModifier;
    // Made before anything that can fail, so State, CurrentScreen and Shutdown find a switcher
    // even after a failed Initialize.
    switcher_ = std::make_unique<ScreenSwitcher>(*this, window, screenWidth, screenHeight);

    if (!shaders_.Initialize(window, filterType, filterModifier)) return false;

    statusText_ = std::make_unique<StatusText>();
    if (!statusText_->Initialize(window, screenWidth, screenHeight, baseView)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the text object.");
        return false;
    }

    cursor_ = std::make_unique<Bitmap>();
    if (!cursor_->Initialize(screenWidth, screenHeight, "../Components/Menu/General/cursor.png", 32, 32)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the cursor");
        return false;
    }
    return true;
}

ScreenContext GfxManagement::MakeContext()
{
    ScreenContext context;
    context.camera = camera_;
    context.renderDevice = renderDevice_;
    context.textureShader = &shaders_.texture;
    context.fontShader = &shaders_.font;
    context.timer = timer_;
    context.gfx = this;
    context.input = input_;
    return context;
}

// Any state not listed, such as the empty states the main menu selects, gets nullptr, meaning no
// screen.
std::unique_ptr<Screen> GfxManagement::CreateScreen(uint8_t state)
{
    const ScreenContext context = MakeContext();
    switch (state) {
        case screen_state::kCredits:
            return std::make_unique<CreditsClass>(context);
        case screen_state::kIntro:
            return std::make_unique<IntroClass>(context);
        case screen_state::kMainMenu:
            return std::make_unique<MainMenuClass>(context);
        case screen_state::kOfflineMenu:
            return std::make_unique<OfflineMenuClass>(context);
        case screen_state::kOfflineGame: {
            // The lambda keeps this and a copy of the context. The game screen calls it later with
            // its own game and editor state to get a renderer over the manager's shaders, window
            // and cursor, so the manager has to outlive that screen.
            auto makeGraphics = [this, context](GameState& game, EditorState& editor) {
                return std::make_unique<GameScreenRenderer>(context, shaders_, window_, cursor_.get(), game,
                                                            editor);
            };
            // The folder and file are the ones stored by the latest OpenLayout call.
            return std::make_unique<OfflineGameClass>(context, makeGraphics, selectedFolder_, selectedFile_,
                                                      fullscreen_);
        }
        default:
            return nullptr;
    }
}

bool GfxManagement::SetState(uint8_t newState)
{
    return switcher_->SetState(newState);
}

bool GfxManagement::OpenLayout(const std::string& folder, const std::string& file)
{
    // Stored before the switch, because the game screen is created from these members when the
    // switcher builds it.
    selectedFolder_ = folder;
    selectedFile_ = file;
    return SetState(screen_state::kOfflineGame);
}

void GfxManagement::EndProgram()
{
    switcher_->RequestEnd();
}

FrameOutcome GfxManagement::Frame(float frameTimeMs)
{
    return switcher_->Frame(frameTimeMs);
}

bool GfxManagement::Render()
{
    DeviceContext* context = renderDevice_->GetDeviceContext();
    // Clears to opaque black.
    renderDevice_->BeginScene(0, 0, 0, 1);
    camera_->Render();
    // Each screen starts with blending off and turns it on itself if it needs it, as the credits
    // screen does.
    renderDevice_->TurnOffAlphaBlending();
    if (!switcher_->Render(context)) return false;
    renderDevice_->TurnZBufferOff();
    renderDevice_->TurnOnAlphaBlending();
    // Drawn after the screen so the cursor lies on top of it.
    if (!RenderCursor(context)) return false;
    Matrix world, ortho;
    renderDevice_->GetWorldMatrix(world);
    renderDevice_->GetOrthoMatrix(ortho);
    const float extra[4] = {0, 0, 0, 1};
    if (!statusText_->Render(context, &shaders_.font, world, ortho, extra)) return false;
    renderDevice_->TurnOffAlphaBlending();
    renderDevice_->TurnZBufferOn();
    renderDevice_->EndScene();
    return true;
}

// Cursor images are a strip of 40; types 1 to 6 are centred on the mouse, the others hang from their top-left.
bool GfxManagement::RenderCursor(DeviceContext* context)
{
    const int type = input_->cursorType;
    // Types 1 to 6 shift by half the 32-pixel size to sit centred on the mouse.
    const float offset = type >= 1 && type <= 6 ? -16.0f : 0.0f;
    // The strip has 40 cells, each 1/40 = 0.025 wide. Type 3 samples 0.075 to 0.1 and is drawn at
    // mouse −16; type 0 samples 0 to 0.025 with its top-left at the mouse.
    const float uLeft = type * 0.025f;
    return DrawBitmap(MakeContext(), context, *cursor_, input_->mouseX + offset, input_->mouseY + offset, 32,
                      32, uLeft, uLeft + 0.025f, 0, 1);
}

void GfxManagement::Shutdown()
{
    // The null checks let Shutdown run after Initialize stopped partway. shaders_ is a member, so
    // it always exists.
    if (switcher_) switcher_->Shutdown();
    shaders_.Shutdown();
    if (statusText_) statusText_->Shutdown();
    statusText_.reset();
    if (cursor_) cursor_->Shutdown();
    cursor_.reset();
}
