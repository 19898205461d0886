/*
 * Holds the current state and its screen, creates screens through the factory and passes Frame and
 * Render on to the current one. The message table also decides which states get a screen, and any
 * other state switches to no screen. While a screen's Frame runs, SetState only stores the request
 * in pending_. Frame applies that request once the screen's Frame has returned, and it checks the
 * user's end request both before and after the switch.
 */
#include "frontend/screens/screen_switcher.h"

#include "platform/memory.h"
#include "platform/message_box.h"

namespace {

// One row per state that has a screen, holding the messages shown when that screen fails.
struct StateMessages {
    uint8_t state;
    const char* initializeFailure;
    const char* renderFailure;
};

const StateMessages kMessages[] = {
    {screen_state::kCredits, "Could not initialize the Credits Class object.", "Failed to render credits"},
    {screen_state::kIntro, "Could not initialize the Intro Class object.", "Failed to render Intro"},
    {screen_state::kMainMenu, "Could not initialize the Main Menu Class object.",
     "Failed to render Main Menu"},
    {screen_state::kOfflineMenu, "Could not initialize the Offline Menu Class object.",
     "Failed to render Offline Menu"},
    {screen_state::kOfflineGame, "Could not initialize the Offline Game Class object.",
     "Failed to render offline game"},
};

const StateMessages* MessagesFor(uint8_t state)
{
    for (const StateMessages& messages : kMessages)
        if (messages.state == state) return &messages;
    return nullptr;
}

}  // namespace

ScreenSwitcher::ScreenSwitcher(ScreenFactory& factory, platform::Window* window, float screenWidth,
                               float screenHeight)
    : factory_(factory), window_(window), screenWidth_(screenWidth), screenHeight_(screenHeight)
{
}

ScreenSwitcher::~ScreenSwitcher()
{
    Shutdown();
}

bool ScreenSwitcher::HasScreen(uint8_t state)
{
    return MessagesFor(state) != nullptr;
}

bool ScreenSwitcher::SetState(uint8_t newState)
{
    if (inFrame_) {
        pending_ = newState;
        return true;
    }
    return Switch(newState);
}

bool ScreenSwitcher::Switch(uint8_t newState)
{
    if (newState == state_) return true;
    std::unique_ptr<Screen> screen;
    if (const StateMessages* messages = MessagesFor(newState)) {
        screen = factory_.CreateScreen(newState);
        // A null screen for a state in the table fails without a message and keeps the old screen
        // running.
        if (!screen) return false;
        if (!screen->Initialize(window_, screenWidth_, screenHeight_)) {
            platform::ShowMessageBox(window_, "Error", messages->initializeFailure);
            // Shutdown runs after a failed Initialize too, and the old screen and state_ stay as
            // they were.
            screen->Shutdown();
            screen.reset();
            platform::ReturnFreedMemory();
            return false;
        }
    }
    if (current_) current_->Shutdown();
    current_ = std::move(screen);
    state_ = newState;
    // An opening frees the buffers its pictures were decoded in, a closing a whole screen.
    platform::ReturnFreedMemory();
    return true;
}

FrameOutcome ScreenSwitcher::Frame(float frameTimeMs)
{
    int result = frame_result::kGoOn;
    if (current_) {
        inFrame_ = true;
        result = current_->Frame(frameTimeMs);
        inFrame_ = false;
    }
    // The request is taken out before the early returns, so a failed or ended frame leaves no
    // stale switch behind for a later Frame.
    std::optional<uint8_t> request;
    request.swap(pending_);
    if (result == frame_result::kFailed) return FrameOutcome::Failed;
    if (endRequested_) return FrameOutcome::Ended;
    if (request) Switch(*request);
    // The new screen may have taken the user's end while it opened (a window closed during a long load).
    return endRequested_ ? FrameOutcome::Ended : FrameOutcome::GoOn;
}

bool ScreenSwitcher::Render(DeviceContext* context)
{
    if (!current_) return true;
    if (current_->Render(context)) return true;
    // This lookup is never null: current_ is only set for states that have a table row.
    platform::ShowMessageBox(window_, "Error", MessagesFor(state_)->renderFailure);
    return false;
}

void ScreenSwitcher::Shutdown()
{
    if (current_) current_->Shutdown();
    current_.reset();
    // After this, asking for the state that was running creates its screen anew instead of doing
    // nothing.
    state_ = screen_state::kNone;
    pending_.reset();
}
