// The file dialog shown by the zenity program.
#pragma once

#include <functional>

#include "platform/dialog_answer.h"

namespace platform {

// Starts zenity with an argument vector (no shell) and waits for it, calling `wait` about every 50 ms
// meanwhile. zenity's exit code 0 gives the paths it prints (one a line), 1 a cancel; anything else, a
// program that cannot be started or no display to show it on makes the dialog unavailable.
DialogAnswer RunZenity(DialogKind kind, const FileFilter& filter, const std::function<void()>& wait);

}  // namespace platform
