// Catches the message boxes that the code under test shows: with ZELKO_NO_MESSAGEBOX set they are logged
// to the error stream as "<title>: <text>" and never shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// The texts of the message boxes titled `title` shown while `work` runs.
template <class Work>
std::vector<std::string> MessagesDuring(Work work, const std::string& title = "Error")
{
    setenv("ZELKO_NO_MESSAGEBOX", "1", 1);  // logged only, never shown
    testing::internal::CaptureStderr();
    work();
    const std::string logged = testing::internal::GetCapturedStderr();
    std::vector<std::string> texts;
    const std::string prefix = title + ": ";
    size_t start = 0;
    for (size_t end; (end = logged.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = logged.substr(start, end - start);
        if (line.compare(0, prefix.size(), prefix) == 0) texts.push_back(line.substr(prefix.size()));
    }
    return texts;
}
