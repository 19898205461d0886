/*
 * Builds the engine objects in a fixed order and owns them through one lazily created instance.
 * Initialize stops at the first object that fails, shows a message box and returns false, leaving
 * the later members null. Frame runs each turn in the same order: input, the optional script, the
 * timer, the screen update, then rendering. Shutdown releases the objects and checks each one
 * first, so it also works after a start-up that stopped partway.
 */
#include "frontend/app/application.h"

#include <cstdlib>

#include "frontend/screens/screen_state.h"
#include "platform/message_box.h"

std::unique_ptr<Application> Application::instance_;

Application::Application() = default;

Application::~Application() = default;

Application* Application::Instance()
{
    // Created on first use; after Destroy the next call makes a fresh instance.
    if (!instance_) instance_.reset(new Application());
    return instance_.get();
}

void Application::Destroy()
{
    instance_.reset();
}

bool Application::Initialize(platform::Window* window, int renderWidth, int renderHeight, uint8_t fullscreen,
                             uint8_t filterType, uint8_t filterModifier)
{
    fullscreen_ = fullscreen;

    renderDevice_ = std::make_unique<RenderDevice>();
    if (!renderDevice_->Initialize(renderWidth, renderHeight, true, window, fullscreen != 0, 1000.0f, 0.1f)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize OpenGL 3.3.");
        return false;
    }

    input_ = std::make_unique<Input>();
    if (!input_->Initialize(window, renderWidth, renderHeight)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the input object.");
        return false;
    }

    // A script is used only when the variable is set; a file that cannot be read or parsed stops
    // start-up instead of running without it.
    if (const char* scriptPath = std::getenv("ZELKO_INPUT_SCRIPT")) {
        script_ = std::make_unique<InputScript>();
        if (!script_->Load(scriptPath)) {
            platform::ShowMessageBox(window, "Error", "Could not read the input script.");
            return false;
        }
    }

    camera_ = std::make_unique<Camera>();
    camera_->SetPosition(0.0f, 0.0f, -10.0f);
    // The camera renders once so that the view at (0, 0, -10) can be captured as the base view
    // handed to the screen manager.
    camera_->Render();
    Matrix baseView;
    camera_->GetViewMatrix(baseView);

    timer_ = std::make_unique<Timer>();
    if (!timer_->Initialize()) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the timer object.");
        return false;
    }

    gfx_ = std::make_unique<GfxManagement>();
    if (!gfx_->Initialize(renderDevice_.get(), camera_.get(), input_.get(), timer_.get(), window, baseView,
                          static_cast<float>(renderWidth), static_cast<float>(renderHeight), fullscreen,
                          filterType, filterModifier)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize GFX Management.");
        return false;
    }
    filterType_ = filterType;
    filterModifier_ = filterModifier;

    // The main menu is the first screen; without it there is nothing to run.
    return gfx_->SetState(screen_state::kMainMenu);
}

FrameOutcome Application::Frame()
{
    if (!input_->Frame()) return FrameOutcome::Failed;
    // The count is 1 on the first frame, which matches the script's frames being counted from 1.
    ++frameCount_;
    // The script is applied after Input::Frame, so its mouse and key values overwrite what the
    // devices gave this frame.
    if (script_ && !script_->Apply(frameCount_, *input_, *renderDevice_)) return FrameOutcome::Ended;
    timer_->Frame();
    // With a script, every frame passes kScriptedFrameMs (about 16.67 ms) whatever the timer
    // measured.
    const float frameTimeMs = script_ ? kScriptedFrameMs : timer_->GetTime();
    const FrameOutcome outcome = gfx_->Frame(frameTimeMs);
    // When the update returns Ended or Failed, nothing is rendered for that frame.
    if (outcome != FrameOutcome::GoOn) return outcome;
    return gfx_->Render() ? FrameOutcome::GoOn : FrameOutcome::Failed;
}

void Application::SetFocus(bool focused)
{
    if (input_ != nullptr) input_->SetFocus(focused);
}

void Application::Shutdown()
{
    // The screen manager goes first, while the objects it was given pointers to still exist.
    if (gfx_) gfx_->Shutdown();
    gfx_.reset();
    timer_.reset();
    camera_.reset();
    if (renderDevice_) renderDevice_->Shutdown();
    renderDevice_.reset();
    input_.reset();
}
