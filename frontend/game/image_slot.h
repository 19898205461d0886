// One working image of the game screen's image pool: a FreeImage bitmap and what was read from it.
#pragma once

#include <cstdint>
#include <string>

struct FIBITMAP;
struct tagRGBQUAD;

struct ImageSlot {
    uint8_t inUse = 0;
    std::string path;     // the path last loaded into the slot
    int32_t format = -1;  // FreeImage file format of that file, -1 for none or after a failed load
    FIBITMAP* bitmap = nullptr;
    // Read from the bitmap by ReadInfo.
    uint32_t bitsPerPixel = 0;
    uint32_t width = 0, height = 0;
    uint32_t line = 0, pitch = 0, dibSize = 0;
    tagRGBQUAD* palette = nullptr;
    uint32_t dotsPerMeterX = 0, dotsPerMeterY = 0;

    // Fills the info fields from the bitmap; clears them when there is none.
    void ReadInfo();
    void ClearInfo();
};
