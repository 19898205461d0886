/*
 * Turns a working bitmap into picture-file bytes. PNG rows go from a pixel view to the program's
 * own PNG writer, and BMP goes through a FreeImage memory stream. An empty view or a format
 * CanEncodeImage refuses gives false at once.
 */
#include "frontend/game/image_encoder.h"

#include <FreeImage.h>

#include "core/files/png_writer.h"
#include "frontend/game/pixel_view.h"

bool CanEncodeImage(int32_t format)
{
    return format == FIF_PNG || format == FIF_BMP;
}

bool EncodeImage(FIBITMAP* bitmap, int32_t format, std::vector<uint8_t>& bytes)
{
    const PixelView pixels = PixelView::Of(bitmap);
    if (pixels.Empty() || !CanEncodeImage(format)) return false;
    if (format == FIF_PNG) {
        bytes = files::EncodePng(uint32_t(pixels.Width()), uint32_t(pixels.Height()),
                                 [&](uint32_t y) { return pixels.Row(int(y)); });
        return !bytes.empty();
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (memory == nullptr) return false;
    BYTE* data = nullptr;
    DWORD size = 0;
    const bool saved = FreeImage_SaveToMemory(FIF_BMP, bitmap, memory, 0) &&
                       FreeImage_AcquireMemory(memory, &data, &size) && data != nullptr;
    // The acquired buffer belongs to the memory stream, so it is copied out before the stream is
    // closed.
    if (saved) bytes.assign(data, data + size);
    FreeImage_CloseMemory(memory);
    return saved;
}
