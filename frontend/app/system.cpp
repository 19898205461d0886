/*
 * Reads the settings, starts video and the window, then hands the window to the Application
 * instance and runs the loop. Each loop turn first drains the window events, then asks the
 * application for one frame. Shutdown undoes all of this in reverse and checks each step, so it
 * also works after a failed Initialize.
 */
#include "frontend/app/system.h"

#include <cstdlib>
#include <string>

#include "frontend/app/application.h"
#include "frontend/settings/key_value_file.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

// Tests end the program after a number of frames with ZELKO_EXIT_AFTER_FRAMES=N; 0 runs without end.
long FrameLimitFromEnvironment()
{
    const char* value = std::getenv("ZELKO_EXIT_AFTER_FRAMES");
    if (value == nullptr) return 0;
    // Text that is not a number gives 0 and a negative count is clamped to 0, so both run without
    // end. For example "300" ends after 300 frames.
    const long frames = std::strtol(value, nullptr, 10);
    return frames > 0 ? frames : 0;
}

}  // namespace

System::System() = default;

System::~System() = default;

void System::ReadConfig()
{
    KeyValueFile file;
    // A missing file is reported but does not stop start-up; the default settings are used.
    if (!file.Open("../Config.txt")) {
        platform::ShowMessageBox(nullptr, "Error", "Could not load Machine File");
        return;
    }
    ReadDisplaySettings(file, settings_);
}

bool System::Initialize()
{
    ReadConfig();
    uint32_t renderWidth = 0;
    uint32_t renderHeight = 0;
    if (!InitializeWindows(renderWidth, renderHeight)) return false;
    application_ = Application::Instance();
    if (application_ == nullptr) return false;
    return application_->Initialize(window_.get(), static_cast<int>(renderWidth),
                                    static_cast<int>(renderHeight), settings_.fullscreen,
                                    settings_.filterType, settings_.filterModifier);
}

bool System::InitializeWindows(uint32_t& renderWidth, uint32_t& renderHeight)
{
    if (!platform::InitializeVideo()) return false;
    // Set before the window is made, so Shutdown still stops video when window creation fails.
    videoStarted_ = true;
    window_ = std::make_unique<platform::Window>();
    renderWidth = settings_.screenWidth;
    renderHeight = settings_.screenHeight;
    if (!window_->Create("Zelko2D", settings_.screenWidth, settings_.screenHeight,
                         settings_.fullscreen != 0)) {
        // For example: "Could not create a window of 1280 x 800 (SCREENSIZE in ../Config.txt): "
        // followed by the window's error text.
        const std::string text = "Could not create a window of " + std::to_string(settings_.screenWidth) +
                                 " x " + std::to_string(settings_.screenHeight) +
                                 " (SCREENSIZE in ../Config.txt): " + window_->Error();
        platform::ShowMessageBox(nullptr, "Error", text.c_str());
        return false;
    }
    window_->Show();
    // The program draws its own cursor.
    platform::Window::ShowCursor(false);
    return true;
}

bool System::HandleEvents()
{
    // Pending events are drained until the queue is empty, so focus changes reach the input before
    // the frame.
    for (;;) {
        switch (window_->PollEvent()) {
            case platform::WindowEvent::None:
                return true;
            case platform::WindowEvent::Quit:
                return false;
            case platform::WindowEvent::FocusLost:
                application_->SetFocus(false);
                break;
            case platform::WindowEvent::FocusGained:
                application_->SetFocus(true);
                break;
            case platform::WindowEvent::Other:
                break;
        }
    }
}

bool System::Run()
{
    const long frameLimit = FrameLimitFromEnvironment();
    for (long frames = 0; frameLimit == 0 || frames < frameLimit; ++frames) {
        // Closing the window counts as a normal end.
        if (!HandleEvents()) return true;
        const FrameOutcome outcome = application_->Frame();
        // Ended gives true and Failed gives false.
        if (outcome != FrameOutcome::GoOn) return outcome == FrameOutcome::Ended;
    }
    // Reaching the frame limit counts as a normal end.
    return true;
}

void System::Shutdown()
{
    // The application was given the window in Initialize, so it is shut down and destroyed before
    // the window is reset.
    if (application_ != nullptr) {
        application_->Shutdown();
        Application::Destroy();
        application_ = nullptr;
    }
    platform::Window::ShowCursor(true);
    window_.reset();
    // ShutdownVideo runs only after InitializeVideo succeeded.
    if (videoStarted_) platform::ShutdownVideo();
    videoStarted_ = false;
}
