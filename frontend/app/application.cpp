#include "frontend/app/application.h"

#include <cstdlib>
#include <new>

#include "frontend/app/input_script.h"
#include "frontend/engine/camera.h"
#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/shutdown.h"
#include "frontend/engine/timer.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/screen_state.h"
#include "platform/message_box.h"

Application* Application::instance_ = nullptr;

Application::Application() = default;

Application::~Application() = default;

Application* Application::Instance()
{
    if (instance_ == nullptr) instance_ = new (std::nothrow) Application();
    return instance_;
}

void Application::Destroy()
{
    delete instance_;
    instance_ = nullptr;
}

bool Application::Initialize(platform::Window* window, int renderWidth, int renderHeight, uint8_t fullscreen,
                             uint8_t filterType, uint8_t filterModifier)
{
    window_ = window;
    fullscreen_ = fullscreen;

    renderDevice_ = new (std::nothrow) RenderDevice();
    if (renderDevice_ == nullptr) return false;
    if (!renderDevice_->Initialize(renderWidth, renderHeight, true, window, fullscreen != 0, 1000.0f, 0.1f)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize DirectX 11.");
        return false;
    }

    input_ = new (std::nothrow) Input();
    if (input_ == nullptr) return false;
    if (!input_->Initialize(window, renderWidth, renderHeight)) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the input object.");
        return false;
    }

    if (const char* scriptPath = std::getenv("ZELKO_INPUT_SCRIPT")) {
        script_ = std::make_unique<InputScript>();
        if (!script_->Load(scriptPath)) {
            platform::ShowMessageBox(window, "Error", "Could not read the input script.");
            return false;
        }
    }

    position_ = new (std::nothrow) Position();
    if (position_ == nullptr) return false;

    camera_ = new (std::nothrow) Camera();
    if (camera_ == nullptr) return false;
    camera_->SetPosition(0.0f, 0.0f, -10.0f);
    camera_->Render();
    Matrix baseView;
    camera_->GetViewMatrix(baseView);
    position_->x = camera_->positionX = 0.0f;
    position_->y = camera_->positionY = 0.0f;
    position_->z = camera_->positionZ = -10.0f;

    timer_ = new (std::nothrow) Timer();
    if (timer_ == nullptr) return false;
    if (!timer_->Initialize()) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the timer object.");
        return false;
    }

    gfx_ = new (std::nothrow) GfxManagement();
    if (gfx_ == nullptr) return false;
    if (!gfx_->Initialize(renderDevice_, camera_, input_, timer_, position_, window, baseView,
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
    ++frameCount_;
    if (script_ && !script_->Apply(frameCount_, *input_, *renderDevice_)) return FrameOutcome::Ended;
    timer_->Frame();
    position_->frameTime = timer_->GetTime();
    const FrameOutcome outcome = gfx_->Frame(timer_->GetTime());
    if (outcome != FrameOutcome::GoOn) return outcome;
    return gfx_->Render() ? FrameOutcome::GoOn : FrameOutcome::Failed;
}

void Application::SetFocus(bool focused)
{
    if (input_ != nullptr) input_->SetFocus(focused);
}

void Application::Shutdown()
{
    ShutdownAndDelete(gfx_);
    delete position_;
    position_ = nullptr;
    delete timer_;
    timer_ = nullptr;
    delete camera_;
    camera_ = nullptr;
    ShutdownAndDelete(renderDevice_);
    delete input_;
    input_ = nullptr;
}
