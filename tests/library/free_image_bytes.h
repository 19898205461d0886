// A FreeImage bitmap saved as the bytes of a picture file, for tests that write pictures FreeImage's way.
#pragma once

#include <FreeImage.h>

#include "tests/library/test_files.h"

// The file of `image` in `format`; empty when FreeImage cannot save it so.
inline Bytes FreeImageBytes(FIBITMAP* image, FREE_IMAGE_FORMAT format)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    BYTE* data = nullptr;
    DWORD size = 0;
    Bytes bytes;
    if (FreeImage_SaveToMemory(format, image, memory, 0) && FreeImage_AcquireMemory(memory, &data, &size))
        bytes.assign(data, data + size);
    FreeImage_CloseMemory(memory);
    return bytes;
}
