// Catches the message boxes that the code under test shows, whole: none is shown, and their log on the error
// stream is kept out of the test's output.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/message_box.h"

// The texts of the message boxes titled `title` shown while `work` runs.
template <class Work>
std::vector<std::string> MessagesDuring(Work work, const std::string& title = "Error")
{
    setenv("ZELKO_NO_MESSAGEBOX", "1", 1);  // nothing is shown should the catcher be replaced
    std::vector<std::string> texts;
    const platform::MessageBoxCatcher previous =
        platform::CatchMessageBoxes([&](const char* boxTitle, const char* text) {
            if (title == boxTitle) texts.push_back(text);
        });
    testing::internal::CaptureStderr();
    work();
    testing::internal::GetCapturedStderr();
    platform::CatchMessageBoxes(previous);
    return texts;
}
