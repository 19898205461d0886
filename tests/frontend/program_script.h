// What whole-program runs of the game screen share: the script lines that open the demo layout, the script
// file, the files' bytes and the message boxes a run logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Main menu, its first button (the picker), the picker's first row: the demo layout, opened in frame 26.
inline constexpr const char* kOpenDemoScript =
    "5 move 576 112\n8 press\n10 release\n14 move 900 760\n22 move 128 100\n24 press\n26 release\n";

// The script with every "{dir}" replaced by `folder`.
std::string InFolder(std::string script, const std::string& folder);

// The script in a file of its own; returns its path.
std::string WriteScript(const std::string& text);

// The message boxes in a run's error output, as "title: text".
std::vector<std::string> LoggedMessages(const std::string& errorOutput);
