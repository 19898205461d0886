// A picture in the one format the image pool reads but FreeImage cannot write: Photoshop.
#pragma once

#include "tests/library/test_files.h"

// A 2 x 2 RGB Photoshop file with raw channel data, every channel 0x80.
inline Bytes PsdPicture()
{
    Bytes psd = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 2, 0, 8, 0, 3};
    psd.insert(psd.end(), 12, 0);     // no colour mode data, image resources, layers
    psd.insert(psd.end(), {0, 0});    // raw
    psd.insert(psd.end(), 12, 0x80);  // three planes of four bytes
    return psd;
}
