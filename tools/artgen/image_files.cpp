/*
 * Converts float RGBA canvases into 8-bit BGRA bytes, top row first, and writes them as DDS, PNG
 * or BMP files. toBgraTopDown is the common step: DDS writes a fixed header followed by those
 * bytes, PNG hands each row to the shared encoder, and BMP copies the rows into a FreeImage bitmap
 * in reverse order. saveImage picks the writer from the extension. Every writer creates the parent
 * folder and throws std::runtime_error when it cannot finish.
 */
#include "image_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <FreeImage.h>

#include "core/files/png_writer.h"

namespace artgen {

namespace {

// Clamps to 0..1, scales and rounds to nearest: 0.5 gives 127.5, which rounds to 128; -0.2 gives 0
// and 1.3 gives 255.
uint8_t toByte(float v)
{
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Little-endian: 0x20534444 is written as the bytes 44 44 53 20.
void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// The DDS file header: magic, then the 124-byte surface description with its 32-byte pixel format.
std::vector<uint8_t> ddsHeader(int width, int height)
{
    constexpr uint32_t caps = 0x1, heightFlag = 0x2, widthFlag = 0x4, pitch = 0x8, pixelFormat = 0x1000;
    constexpr uint32_t alphaPixels = 0x1, rgbFlag = 0x40, textureCaps = 0x1000;
    std::vector<uint8_t> h;
    put32(h, 0x20534444);  // "DDS "
    // 124 excludes the 4-byte magic, so the finished header is 128 bytes: 4 + 7 words + 11
    // reserved + 8 pixel-format words + 5 caps words.
    put32(h, 124);
    put32(h, caps | heightFlag | widthFlag | pitch | pixelFormat);
    put32(h, uint32_t(height));
    put32(h, uint32_t(width));
    put32(h, uint32_t(width) * 4);  // bytes per row
    put32(h, 0);                    // depth
    put32(h, 0);                    // mipmap count
    for (int i = 0; i < 11; ++i) put32(h, 0);
    put32(h, 32);  // pixel format size
    put32(h, rgbFlag | alphaPixels);
    put32(h, 0);  // no FourCC
    // 32 bits per pixel. Read as a little-endian word, the B, G, R, A bytes of toBgraTopDown land
    // under the blue, green, red and alpha masks below.
    put32(h, 32);
    put32(h, 0x00FF0000);  // red mask
    put32(h, 0x0000FF00);  // green mask
    put32(h, 0x000000FF);  // blue mask
    put32(h, 0xFF000000);  // alpha mask
    put32(h, textureCaps);
    for (int i = 0; i < 4; ++i) put32(h, 0);  // caps 2..4, reserved
    return h;
}

// A bare file name has an empty parent, and that empty path is skipped instead of being passed to
// create_directories.
void makeParentFolder(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

}  // namespace

// Holds 4 bytes per pixel; for example, a 1340 x 584 canvas gives 3,130,240 bytes.
std::vector<uint8_t> toBgraTopDown(const Canvas& canvas)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(canvas.width()) * canvas.height() * 4);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour c = canvas.get(x, y);
            bytes.insert(bytes.end(), {toByte(c.b), toByte(c.g), toByte(c.r), toByte(c.a)});
        }
    return bytes;
}

void writePng(const std::string& path, const Canvas& canvas)
{
    const std::vector<uint8_t> bgra = toBgraTopDown(canvas);
    const size_t rowBytes = size_t(canvas.width()) * 4;
    // The encoder asks for each row by index; the callback returns a pointer into bgra, which
    // lives until this function returns.
    const std::vector<uint8_t> png = files::EncodePng(uint32_t(canvas.width()), uint32_t(canvas.height()),
                                                      [&](uint32_t y) { return bgra.data() + rowBytes * y; });
    if (png.empty()) throw std::runtime_error("cannot compress " + path);
    // The folder is made only after compression succeeds.
    makeParentFolder(path);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // One stream check covers both a failed open and a failed write.
    if (!file) throw std::runtime_error("cannot write " + path);
}

void writeDds(const std::string& path, const Canvas& canvas)
{
    makeParentFolder(path);
    const std::vector<uint8_t> header = ddsHeader(canvas.width(), canvas.height());
    const std::vector<uint8_t> pixels = toBgraTopDown(canvas);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
    // Pixels follow the header with no row padding, matching the pitch of width * 4.
    file.write(reinterpret_cast<const char*>(pixels.data()), std::streamsize(pixels.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

void saveImage(const std::string& path, const Canvas& canvas)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension == ".dds") return writeDds(path, canvas);
    if (extension == ".png") return writePng(path, canvas);
    // The comparison is case-sensitive, so ".PNG" is rejected.
    if (extension != ".bmp") throw std::runtime_error("no image format for " + path);

    makeParentFolder(path);
    FIBITMAP* bitmap = FreeImage_Allocate(canvas.width(), canvas.height(), 32);
    if (!bitmap) throw std::runtime_error("out of memory for " + path);
    const std::vector<uint8_t> bytes = toBgraTopDown(canvas);
    const size_t rowBytes = size_t(canvas.width()) * 4;
    // Canvas row y goes to scanline height - 1 - y; with a height of 128, row 0 becomes scanline
    // 127.
    for (int y = 0; y < canvas.height(); ++y)  // FreeImage keeps the bottom row first
        std::memcpy(FreeImage_GetScanLine(bitmap, canvas.height() - 1 - y), bytes.data() + rowBytes * y,
                    rowBytes);
    const bool saved = FreeImage_Save(FIF_BMP, bitmap, path.c_str(), 0);
    // The bitmap is released before the result is checked, so a failed save still frees it.
    FreeImage_Unload(bitmap);
    if (!saved) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
