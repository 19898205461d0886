/*
 * Shows a file dialog through one of three backends picked by name, by default from
 * ZELKO_FILE_DIALOG: the zenity program, a DialogScript, or one that always cancels. Show asks the
 * backend through Ask, reports an unavailable dialog in a message box and drops chosen answers
 * whose paths do not fit the dialog kind. For zenity and the script, a ModalWindow lasts for the
 * whole question, taking the window out of full screen and discarding its events.
 */
#include "platform/file_dialog.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/zenity_dialog.h"

namespace platform {

namespace {

constexpr const char* kNoDialog =
    "No file dialog could be shown: the zenity program is missing or has no display to show it on.";
constexpr Uint32 kButtonWaitMilliseconds = 3000;

// The window's side of a modal dialog: out of full screen while it is open, its events pumped and dropped,
// and afterwards no stale input.
class ModalWindow {
public:
    // Video is checked first, so no SDL window call is made when SDL video was never initialised.
    explicit ModalWindow(const Window* window)
        : video_(SDL_WasInit(SDL_INIT_VIDEO) != 0), handle_(window && video_ ? window->Handle() : nullptr)
    {
        if (handle_ && (SDL_GetWindowFlags(handle_) & SDL_WINDOW_FULLSCREEN) != 0) {
            // Remembers whether the window was in exclusive or desktop full screen, so the
            // destructor restores the same mode.
            fullscreenFlags_ = SDL_GetWindowFlags(handle_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(handle_, 0);
        }
        KeepAlive();
    }
    ~ModalWindow()
    {
        if (handle_ && fullscreenFlags_ != 0) SDL_SetWindowFullscreen(handle_, fullscreenFlags_);
        KeepAlive();
        // A button still down after the dialog (a double click that closed it) must not become a click.
        const Uint32 start = SDL_GetTicks();
        // While any mouse button is held, this waits in 10 ms steps for at most three seconds,
        // flushing events at each step.
        while (video_ && SDL_GetMouseState(nullptr, nullptr) != 0 &&
               SDL_GetTicks() - start < kButtonWaitMilliseconds) {
            SDL_Delay(10);
            KeepAlive();
        }
    }
    ModalWindow(const ModalWindow&) = delete;
    ModalWindow& operator=(const ModalWindow&) = delete;

    void KeepAlive()
    {
        if (!video_) return;
        SDL_PumpEvents();
        // Pumped events are dropped, so nothing clicked or typed while the dialog was open reaches
        // the program.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

private:
    bool video_;
    SDL_Window* handle_;
    Uint32 fullscreenFlags_ = 0;
};

// One path for the dialogs that choose one, at least one for the others; no empty path.
bool Answers(DialogKind kind, const DialogAnswer& answer)
{
    // For example, two paths for kOpenOne or kSave, or an empty path for any kind, fail this
    // check.
    if (answer.paths.empty() || (kind != DialogKind::kOpenMany && answer.paths.size() != 1)) return false;
    for (const std::string& path : answer.paths)
        if (path.empty()) return false;
    return true;
}

std::string BackendFromEnvironment()
{
    const char* value = std::getenv("ZELKO_FILE_DIALOG");
    return value && *value ? value : "zenity";
}

}  // namespace

FileDialog::FileDialog(const Window* window) : FileDialog(BackendFromEnvironment(), window) {}

// Any other name, or a script that cannot be read, sets no backend here and is logged to standard
// error.
FileDialog::FileDialog(const std::string& backend, const Window* window) : window_(window)
{
    const std::string scriptPrefix = "script:";
    if (backend == "zenity") {
        backend_ = Backend::kZenity;
    } else if (backend == "cancel") {
        backend_ = Backend::kCancel;
    } else if (backend.compare(0, scriptPrefix.size(), scriptPrefix) == 0) {
        const std::string path = backend.substr(scriptPrefix.size());
        if (script_.Load(path))
            backend_ = Backend::kScript;
        else
            std::fprintf(stderr, "File dialog: the script %s cannot be read\n", path.c_str());
    } else {
        std::fprintf(stderr, "File dialog: unknown ZELKO_FILE_DIALOG \"%s\"\n", backend.c_str());
    }
}

DialogAnswer FileDialog::Show(DialogKind kind, const FileFilter& filter)
{
    DialogAnswer answer = Ask(kind, filter);
    if (answer.outcome == DialogOutcome::kUnavailable) {
        ShowMessageBox(window_, "Error", kNoDialog);
        answer.paths.clear();
    } else if (answer.Chosen() && !Answers(kind, answer)) {
        // A chosen answer that does not fit the dialog becomes a plain cancellation with no paths.
        answer = {};
    }
    return answer;
}

DialogAnswer FileDialog::Ask(DialogKind kind, const FileFilter& filter)
{
    switch (backend_) {
        case Backend::kZenity: {
            ModalWindow modal(window_);
            // The callback hands RunZenity the modal window's event flushing.
            return RunZenity(kind, filter, [&] { modal.KeepAlive(); });
        }
        case Backend::kScript: {
            ModalWindow modal(window_);
            return script_.Next(kind);
        }
        case Backend::kCancel:
            return {};
        case Backend::kNone:
            break;
    }
    return {DialogOutcome::kUnavailable, {}};
}

}  // namespace platform
