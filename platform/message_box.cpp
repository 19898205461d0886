#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/window.h"

namespace platform {

void ShowMessageBox(const Window* owner, const char* title, const char* text)
{
    std::fprintf(stderr, "%s: %s\n", title, text);
    if (std::getenv("ZELKO_NO_MESSAGEBOX") != nullptr) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, owner ? owner->Handle() : nullptr);
}

}  // namespace platform
