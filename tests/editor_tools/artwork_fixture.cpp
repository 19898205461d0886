/*
 * Helpers behind the artwork fixture. Pictures are encoded either by the project's own PNG writer
 * or by FreeImage. They are decoded back into top-down BGRA pixels along with the file's format
 * and depth. Whole folders are reduced to a map of sizes and hashes so tests can compare their
 * contents. Scripted dialog answers are written into a file in the temporary tree and handed to
 * the file dialog as a "script:" path.
 */
#include "tests/editor_tools/artwork_fixture.h"

#include <FreeImage.h>

#include <cstring>
#include <string_view>

#include "core/files/png_writer.h"
#include "tests/library/free_image_bytes.h"

Picture& Picture::Paint(const std::function<bool(int, int)>& inside, Bgra colour)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (inside(x, y)) at(x, y) = colour;
    return *this;
}

// A negative format uses the project's PNG writer, which pulls rows top-down through the callback;
// any other value goes through a 32-bit FreeImage bitmap.
Bytes Encode(const Picture& picture, int format, int bpp)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(picture.pixels.data());
    const size_t rowBytes = size_t(picture.width) * 4;
    if (format < 0)
        return files::EncodePng(uint32_t(picture.width), uint32_t(picture.height),
                                [&](uint32_t y) { return bytes + rowBytes * y; });
    FIBITMAP* image32 = FreeImage_Allocate(picture.width, picture.height, 32);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(FreeImage_GetScanLine(image32, picture.height - 1 - y), bytes + rowBytes * y, rowBytes);
    // At 24 bits the alpha channel is dropped; otherwise a clone is encoded, so both bitmaps are
    // unloaded the same way.
    FIBITMAP* image = bpp == 24 ? FreeImage_ConvertTo24Bits(image32) : FreeImage_Clone(image32);
    Bytes file = FreeImageBytes(image, FREE_IMAGE_FORMAT(format));
    FreeImage_Unload(image);
    FreeImage_Unload(image32);
    return file;
}

Decoded Decode(const fs::path& path)
{
    Decoded decoded;
    Bytes bytes = ReadBytes(path);
    // A PNG starts with an 8-byte signature, then the IHDR length (bytes 8-11), its type (12-15),
    // width (16-19), height (20-23), bit depth (24) and colour type (25).
    if (bytes.size() > 25 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0)
        decoded.pngColourType = bytes[25];
    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), DWORD(bytes.size()));
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory, 0);
    FIBITMAP* image = format == FIF_UNKNOWN ? nullptr : FreeImage_LoadFromMemory(format, memory, 0);
    FreeImage_CloseMemory(memory);
    // A file of unknown format or one that fails to load returns format -1, depth 0 and an empty
    // picture, though pngColourType may already be set.
    if (image == nullptr) return decoded;
    decoded.format = format;
    // The depth is read before conversion, so a 24-bit BMP reports 24 although its pixels are
    // copied from a 32-bit version.
    decoded.bitsPerPixel = FreeImage_GetBPP(image);
    FIBITMAP* image32 = FreeImage_ConvertTo32Bits(image);
    const PixelView view = PixelView::Of(image32);
    decoded.picture = Picture(view.Width(), view.Height());
    for (int y = 0; y < view.Height(); ++y)
        std::memcpy(&decoded.picture.at(0, y), view.Row(y), size_t(view.Width()) * 4);
    FreeImage_Unload(image32);
    FreeImage_Unload(image);
    return decoded;
}

std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const Bytes bytes = ReadBytes(entry.path());
        // The size plus a hash of the bytes stand for the content, which keeps printed mismatches
        // short.
        const size_t hash = std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        files[fs::relative(entry.path(), folder).string()] =
            std::to_string(bytes.size()) + " bytes, hash " + std::to_string(hash);
    }
    return files;
}

std::string DialogScript(const TemporaryTree& tree, const std::string& lines)
{
    // Every call rewrites the same answers.txt, so the script holds only the latest answers.
    const std::string path = tree.Folder("dialogs") + "answers.txt";
    WriteText(path, lines);
    return "script:" + path;
}
