// The display settings read from "../Config.txt".
#pragma once

#include <cstdint>

class KeyValueFile;

// The display settings of "../Config.txt". A file that is missing or lacks keys leaves these defaults.
struct DisplaySettings {
    uint8_t fullscreen = 0;
    uint8_t scaling = 1;
    uint8_t filterType = 1;
    uint8_t filterModifier = 1;
    uint16_t screenWidth = 1280;
    uint16_t screenHeight = 800;
};

constexpr uint16_t kMinimumScreenWidth = 320;
constexpr uint16_t kMinimumScreenHeight = 200;

// Reads FULLSCREEN, SCALING, FILTERTYPE, FILTERMODIFIER and SCREENSIZE up to END: (or the end of the text);
// numbers keep their low bits in the field's width. Then raises SCREENSIZE to at least 320 x 200.
void ReadDisplaySettings(KeyValueFile& file, DisplaySettings& settings);
