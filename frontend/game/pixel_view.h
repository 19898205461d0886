// Bounds-checked access to the pixels of a 32-bit picture, addressed as the layout addresses its artwork.
#pragma once

#include <cstddef>
#include <cstdint>

struct FIBITMAP;

// One pixel as a 32-bit picture stores it.
struct Bgra {
    uint8_t b = 0, g = 0, r = 0, a = 0;

    bool operator==(const Bgra&) const = default;
};

inline constexpr Bgra kOpaqueBlack{0, 0, 0, 255};
inline constexpr Bgra kOpaqueWhite{255, 255, 255, 255};

// The pixels of a 32-bit picture that someone else owns: x rightwards and y downwards from the top row, as
// layout points address the artwork (FreeImage keeps its rows bottom-up; the view hides that). Every access
// is checked: outside the picture nothing is read or written.
class PixelView {
public:
    PixelView() = default;
    // `pitch` bytes from one stored row to the next; `bottomUp` when the first stored row is the bottom one.
    PixelView(uint8_t* bits, int width, int height, size_t pitch, bool bottomUp);
    // The bitmap's pixels; an empty view unless it is a 32-bit picture.
    static PixelView Of(FIBITMAP* bitmap);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return bits_ == nullptr; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Row y, Width() pixels; null outside the picture.
    uint8_t* Row(int y) const
    {
        if (y < 0 || y >= height_) return nullptr;
        return bits_ + pitch_ * size_t(bottomUp_ ? height_ - 1 - y : y);
    }
    // Pixel (x, y); null outside the picture.
    uint8_t* At(int x, int y) const { return Contains(x, y) ? Row(y) + size_t(x) * 4 : nullptr; }

    // A pixel outside the picture reads as all zeros, and a write there is dropped.
    Bgra Get(int x, int y) const
    {
        const uint8_t* p = At(x, y);
        return p ? Bgra{p[0], p[1], p[2], p[3]} : Bgra{};
    }
    void Set(int x, int y, Bgra colour) const
    {
        if (uint8_t* p = At(x, y)) p[0] = colour.b, p[1] = colour.g, p[2] = colour.r, p[3] = colour.a;
    }
    // A lamp map's test: the red byte is not 0.
    bool IsLamp(int x, int y) const
    {
        const uint8_t* p = At(x, y);
        return p != nullptr && p[2] != 0;
    }

private:
    uint8_t* bits_ = nullptr;
    int width_ = 0, height_ = 0;
    size_t pitch_ = 0;
    bool bottomUp_ = false;
};
