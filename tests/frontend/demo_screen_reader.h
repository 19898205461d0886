// Reads the demo layout's screen from a screenshot of the program's 1280 x 800 window: the text of its
// alphanumeric display and the pixels of its reel windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Screenshot {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;

    bool Load(const std::string& path);
    // Red, green and blue of a pixel; black outside the picture.
    const uint8_t* At(int x, int y) const;
};

// The sixteen characters the display shows, each read at the middle of its sixteen segment strokes; a cell
// whose lit segments make no character reads '?'.
std::string ReadAlphaDisplay(const Screenshot& shot);

// The pixels of reel `reel`'s window.
std::vector<uint8_t> ReelWindow(const Screenshot& shot, int reel);

// The window's place of a layout point: the view rectangle's height fitted to the window's.
int ScreenX(float layoutX);
int ScreenY(float layoutY);
