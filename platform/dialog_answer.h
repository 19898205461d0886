// What a file dialog is asked for and what it answers, shared by the dialog and its backends.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class DialogKind { kOpenOne, kOpenMany, kSave };

enum class DialogOutcome {
    kChosen,       // `paths` holds what was chosen: one path, or for kOpenMany one or more
    kCancelled,    // nothing was chosen
    kUnavailable,  // no dialog could be shown
};

struct DialogAnswer {
    DialogOutcome outcome = DialogOutcome::kCancelled;
    std::vector<std::string> paths;

    bool Chosen() const { return outcome == DialogOutcome::kChosen; }
};

// The files a dialog lists: a name and space-separated glob patterns.
struct FileFilter {
    const char* name;
    const char* patterns;
};

// The pictures the editor reads (the patterns are case-sensitive on Linux).
inline constexpr FileFilter kImageFilter{"Images (png, bmp, psd)", "*.png *.PNG *.bmp *.BMP *.psd *.PSD"};

}  // namespace platform
