// File dialogs as a platform service: open one file, open several, save (asking before overwriting).
#pragma once

#include <memory>
#include <string>

#include "platform/dialog_answer.h"
#include "platform/dialog_script.h"

namespace platform {

class Window;

// Modal file dialogs. The backend is chosen by ZELKO_FILE_DIALOG: "zenity" (the default), "script:FILE"
// (answers from a file, see DialogScript) or "cancel" (every dialog is cancelled). While a dialog is open the
// window's events are pumped and dropped (no frame runs); a full-screen window leaves full screen for the
// dialog and returns to it afterwards; the input that came meanwhile is discarded, and a mouse button still
// held is waited for, so that no click reaches the program from the dialog. When no dialog can be shown a
// message box (titled "Error", owned by the window) says so.
class FileDialog {
public:
    explicit FileDialog(const Window* window = nullptr);
    FileDialog(const std::string& backend, const Window* window);

    DialogAnswer OpenOne(const FileFilter& filter) { return Show(DialogKind::kOpenOne, filter); }
    DialogAnswer OpenMany(const FileFilter& filter) { return Show(DialogKind::kOpenMany, filter); }
    DialogAnswer Save(const FileFilter& filter) { return Show(DialogKind::kSave, filter); }

private:
    enum class Backend { kZenity, kScript, kCancel, kNone };

    DialogAnswer Show(DialogKind kind, const FileFilter& filter);
    DialogAnswer Ask(DialogKind kind, const FileFilter& filter);

    const Window* window_;
    Backend backend_ = Backend::kNone;
    DialogScript script_;
};

}  // namespace platform
