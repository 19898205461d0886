// Scripted file-dialog answers for test runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/dialog_answer.h"

namespace platform {

// One answer a line, taken in the order the dialogs open (empty lines are skipped):
//   open PATH               an open dialog chooses PATH; several paths are separated by tabs
//   save PATH               a save dialog chooses PATH
//   cancel                  any dialog is cancelled
// Every answer is logged to standard error. Once the lines are used up every dialog is cancelled; a line
// that does not answer the dialog being shown (save for an open dialog, an unknown word) cancels it.
class DialogScript {
public:
    // False when the file cannot be read.
    bool Load(const std::string& path);
    void SetText(const std::string& text);

    DialogAnswer Next(DialogKind kind);

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

}  // namespace platform
