/*
 * Routes every message box of the program. The text always goes to standard error first. Then it
 * goes to a catcher when one is set, and otherwise to an SDL error box, unless ZELKO_NO_MESSAGEBOX
 * is set.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/window.h"

namespace platform {

namespace {

// A function-local static, so the catcher is built on first use, whatever the order of static
// initialisation.
MessageBoxCatcher& Catcher()
{
    static MessageBoxCatcher catcher;
    return catcher;
}

}  // namespace

void ShowMessageBox(const Window* owner, const char* title, const char* text)
{
    std::fprintf(stderr, "%s: %s\n", title, text);
    if (Catcher()) {
        Catcher()(title, text);
        return;
    }
    if (std::getenv("ZELKO_NO_MESSAGEBOX") != nullptr) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, owner ? owner->Handle() : nullptr);
}

MessageBoxCatcher CatchMessageBoxes(MessageBoxCatcher catcher)
{
    return std::exchange(Catcher(), std::move(catcher));
}

}  // namespace platform
