// Message boxes, always logged to standard error.
#pragma once

#include <functional>

namespace platform {

class Window;

// Every message box of the program goes through here. The title and text always go to standard error;
// when ZELKO_NO_MESSAGEBOX is set nothing is shown (a modal box would hang a test run). `owner` may be null.
void ShowMessageBox(const Window* owner, const char* title, const char* text);

// Tests take the boxes whole here (a text of several lines included): while a catcher is set, every box is
// logged and handed to it, and none is shown. Returns the catcher it replaces; an empty one removes it.
using MessageBoxCatcher = std::function<void(const char* title, const char* text)>;
MessageBoxCatcher CatchMessageBoxes(MessageBoxCatcher catcher);

}  // namespace platform
