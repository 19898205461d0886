// Message boxes, always logged to standard error.
#pragma once

namespace platform {

class Window;

// Every message box of the program goes through here. The title and text always go to standard error;
// when ZELKO_NO_MESSAGEBOX is set nothing is shown (a modal box would hang a test run). `owner` may be null.
void ShowMessageBox(const Window* owner, const char* title, const char* text);

}  // namespace platform
