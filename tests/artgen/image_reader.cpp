/*
 * Loads a picture with FreeImage, detecting the format from the file itself and keeping its own
 * width, height and bit depth. It then converts the picture to 32 bits and copies it into bgra.
 */
#include "image_reader.h"

#include <cstring>

bool readImage(const std::string& path, LoadedImage& image)
{
    image.format = FreeImage_GetFileType(path.c_str(), 0);
    if (image.format == FIF_UNKNOWN) return false;
    FIBITMAP* bitmap = FreeImage_Load(image.format, path.c_str(), 0);
    if (!bitmap) return false;
    image.width = int(FreeImage_GetWidth(bitmap));
    image.height = int(FreeImage_GetHeight(bitmap));
    image.bitsPerPixel = int(FreeImage_GetBPP(bitmap));
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(bitmap);
    image.bgra.resize(size_t(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.bgra[size_t(y) * image.width * 4],
                    FreeImage_GetScanLine(converted, image.height - 1 - y), size_t(image.width) * 4);
    FreeImage_Unload(converted);
    FreeImage_Unload(bitmap);
    return true;
}
