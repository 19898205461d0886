// The demo layout's pictures in the run tree: every image the game screen loads, at its size and as a 32-bit
// picture; the cabinet clear where the game draws reels, displays, digits and meters, its lit picture
// differing only at lamps and its lamp map following the editor's rule, the other lamp layers whole and empty;
// bands whose cells put the program's stop on the win line; display segments in the display's bit order; and a
// loading screen whose bar slot is where the machine file says.
#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/files/safe_file.h"
#include "demo_placement.h"
#include "frontend/pictures/picture_file.h"
#include "frontend/pictures/plain_png_reader.h"
#include "frontend/pictures/spare_bitmaps.h"
#include "image_reader.h"

namespace {

using namespace demo_layout;

const std::string folder = std::string(ARTWORK_ROOT) + "/Layouts/Demo/";

LoadedImage load(const std::string& name)
{
    LoadedImage image;
    EXPECT_TRUE(readImage(folder + name, image)) << name << " missing or unreadable";
    return image;
}

// Every picture the game screen reads from a layout folder, in its loading order, and the lamp map.
std::vector<std::string> layoutImageNames()
{
    std::vector<std::string> names = {"LoadBack.png", "LoadBar.png", "LampsOff.png"};
    for (int n = 0; n < 8; ++n) names.push_back("LampsOn" + std::to_string(n) + ".png");
    for (int r = 0; r < 8; ++r) names.push_back("Band" + std::to_string(r) + ".png");
    for (int r = 0; r < 8; ++r) names.push_back("MaskBackBand" + std::to_string(r) + ".png");
    for (const char* name : {"AlphaBack", "AlphaBack2", "AlphaGlass", "AlphaSegDot", "AlphaSegComma"})
        names.push_back(std::string(name) + ".png");
    for (int s = 0; s < 16; ++s) names.push_back("AlphaSeg" + std::to_string(s) + ".png");
    names.push_back("SegBack.png");
    names.push_back("SegGlass.png");
    for (int s = 0; s < 8; ++s) names.push_back("Seg" + std::to_string(s) + ".png");
    for (int picture = 0; picture < 2; ++picture)
        for (int p = 0; p < 16; ++p)
            names.push_back("Prism" + std::to_string(p) + std::to_string(picture) + ".png");
    names.push_back("MeterNumbers.png");
    for (int n = 0; n < 8; ++n) names.push_back("LampsMap" + std::to_string(n) + ".png");
    return names;
}

// Each is a PNG that the program's picture reader loads as a 32-bit picture of its size.
TEST(DemoLayout, HoldsEveryImageAsAPngThatLoadsAt32Bits)
{
    const std::vector<std::string> names = layoutImageNames();
    EXPECT_EQ(names.size(), 2u + 88u + 1u + 8u);  // loading screen, load order, meter digits, lamp maps
    for (const std::string& name : names) {
        PictureHeader header;
        FIBITMAP* bitmap = nullptr;
        ASSERT_EQ(LoadPicture(folder + name, kLayoutPictureFormats, false, header, bitmap),
                  PictureLoad::kLoaded)
            << name;
        EXPECT_EQ(header.format, PictureFormat::Png) << name;
        EXPECT_EQ(FreeImage_GetBPP(bitmap), 32u) << name;
        EXPECT_EQ(FreeImage_GetWidth(bitmap), header.width) << name;
        EXPECT_EQ(FreeImage_GetHeight(bitmap), header.height) << name;
        // The lamp layers, their maps and the unlit cabinet are whole, as the editor's lamp tools need them.
        if (name.rfind("Lamps", 0) == 0) {
            EXPECT_EQ(header.width, uint32_t(kLayoutSize)) << name;
            EXPECT_EQ(header.height, uint32_t(kLayoutSize)) << name;
        }
        GiveBackBitmap(bitmap);
    }
    ReleaseSpareBitmaps();
    const LoadedImage band = load("Band0.png");
    EXPECT_EQ(band.width, kBandWidth);
    EXPECT_EQ(band.height, kBandHeight);
    const LoadedImage meter = load("MeterNumbers.png");
    EXPECT_EQ(meter.height % 10, 0);
}

struct Point {
    int x, y;
};

Point centreOf(const Rect& r)
{
    return {int(r.x + r.w / 2), int(r.y + r.h / 2)};
}

// Every rectangle in which the lit picture may differ from the unlit one.
std::vector<Rect> lampRects()
{
    std::vector<Rect> rects;
    for (const LampPlace& lamp : kLamps) rects.push_back(lamp.rect);
    for (const CoinSlotPlace& slot : kCoinSlots) rects.push_back(slot.rect);
    for (const PlainPlace* p : {&kAlwaysLit, &kFloTube, &kSegmentLamp}) rects.push_back(p->rect);
    return rects;
}

bool inside(const Rect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

bool sameColour(const uint8_t* a, const uint8_t* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

TEST(DemoLayout, CabinetIsClearOverWhatTheGameDrawsBeneathIt)
{
    const LoadedImage off = load("LampsOff.png");
    ASSERT_EQ(off.width, kLayoutSize);
    // The reels are shaded towards their edges only: a third of the way down they show through.
    for (const ReelPlace& reel : kReels)
        EXPECT_LT(off.alpha(int(reel.rect.x + reel.rect.w / 2), int(reel.rect.y + reel.rect.h / 3)), 16)
            << "reel " << int(reel.reel);
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(
            off.alpha(int(kAlpha.x + (c + 0.5f) * kAlpha.charWidth), int(kAlpha.y + kAlpha.charHeight / 2)),
            0)
            << "display cell " << c;
    for (const DigitPlace& d : kDigits) EXPECT_EQ(off.alpha(centreOf(d.rect).x, centreOf(d.rect).y), 0);
    for (const MeterPlace& m : kMeters)
        EXPECT_EQ(off.alpha(int(m.x + kMeterDigits * m.w / 2), int(m.y + m.h / 2)), 0) << m.label;
    for (const Rect& r : lampRects()) EXPECT_EQ(off.alpha(centreOf(r).x, centreOf(r).y), 255);
}

TEST(DemoLayout, LitPictureDiffersOnlyAtLampsAndTheMapMarksExactlyThat)
{
    const LoadedImage off = load("LampsOff.png"), on = load("LampsOn0.png"), map = load("LampsMap0.png");
    ASSERT_EQ(on.width, kLayoutSize);
    ASSERT_EQ(map.width, kLayoutSize);
    const std::vector<Rect> rects = lampRects();
    std::vector<int> litPixels(rects.size(), 0);
    int strayPixels = 0, wrongMapPixels = 0;
    for (int y = 0; y < kLayoutSize; ++y)
        for (int x = 0; x < kLayoutSize; ++x) {
            const uint8_t *a = off.pixel(x, y), *b = on.pixel(x, y), *m = map.pixel(x, y);
            // The editor's rule: lit where the colours differ and the lit colour is not black.
            const bool lit = !sameColour(a, b) && (b[0] | b[1] | b[2]) != 0;
            const bool white = m[0] == 255 && m[1] == 255 && m[2] == 255, black = (m[0] | m[1] | m[2]) == 0;
            wrongMapPixels += !(m[3] == 255 && (lit ? white : black));
            if (!lit) continue;
            bool owned = false;
            for (size_t i = 0; i < rects.size(); ++i)
                if (inside(rects[i], x, y)) {
                    ++litPixels[i];
                    owned = true;
                }
            strayPixels += !owned;
        }
    EXPECT_EQ(strayPixels, 0) << "lit pixels outside every lamp";
    EXPECT_EQ(wrongMapPixels, 0);
    for (size_t i = 0; i < rects.size(); ++i)
        EXPECT_GT(litPixels[i], 0) << "lamp rectangle " << i << " never lights";
}

// The colour that the picture reader tells from a palette picture's indices, without expanding it.
std::optional<std::array<uint8_t, 4>> oneColourOf(const std::string& name)
{
    std::vector<uint8_t> bytes;
    if (!files::ReadRegularFile(folder + name, kMaxPictureFileBytes, bytes)) return std::nullopt;
    const std::optional<PictureHeader> header = CheckPictureHeader(bytes, kLayoutPictureFormats);
    return header ? PlainPaletteOneColour(bytes, *header) : std::nullopt;
}

// Only layer 0 holds lamps: every other layer lights nothing (clear) and its map has no lamp pixel (opaque
// black). Both are palettes of that one colour, which the game screen takes without expanding 64 MiB of pixels.
TEST(DemoLayout, TheOtherLampLayersAreEmpty)
{
    for (int n = 1; n < 8; ++n) {
        EXPECT_EQ(oneColourOf("LampsOn" + std::to_string(n) + ".png"), (std::array<uint8_t, 4>{0, 0, 0, 0}));
        EXPECT_EQ(oneColourOf("LampsMap" + std::to_string(n) + ".png"),
                  (std::array<uint8_t, 4>{0, 0, 0, 255}));
        const LoadedImage on = load("LampsOn" + std::to_string(n) + ".png"),
                          map = load("LampsMap" + std::to_string(n) + ".png");
        ASSERT_EQ(on.width, kLayoutSize);
        ASSERT_EQ(map.width, kLayoutSize);
        int lit = 0, lampPixels = 0;
        for (int y = 0; y < kLayoutSize; ++y)
            for (int x = 0; x < kLayoutSize; ++x) {
                const uint8_t *o = on.pixel(x, y), *m = map.pixel(x, y);
                lit += (o[0] | o[1] | o[2] | o[3]) != 0;
                lampPixels += !(m[0] == 0 && m[1] == 0 && m[2] == 0 && m[3] == 255);
            }
        EXPECT_EQ(lit, 0) << "layer " << n;
        EXPECT_EQ(lampPixels, 0) << "layer " << n;
    }
}

// A band's cell as bytes, to compare cells.
std::string cellBytes(const LoadedImage& band, int cell)
{
    const uint8_t* first = band.pixel(0, cell * kBandCell);
    return std::string(reinterpret_cast<const char*>(first), size_t(kBandWidth) * kBandCell * 4);
}

// The cell in the middle of a reel's window when the core reports the stop's position: the window of the
// game's band reel starts at (offset - position + steps) / steps of the band and is 3/16 of it long.
int cellOnWinLine(int stop)
{
    const int position =
        stop * demo::steps_per_stop;  // opto start 0: program position 8k is core position 8k
    const double start = double(kReelOffset - position + kReelSteps) / kReelSteps;
    double middle = start + 3.0 / 32.0;
    middle -= int(middle);
    return int(middle * kReelSymbols);
}

TEST(DemoLayout, EveryStopStandsOnTheWinLineWithItsSymbol)
{
    const LoadedImage band = load("Band0.png");
    ASSERT_EQ(band.height, kBandHeight);
    for (int a = 0; a < demo::band_stops; ++a)
        for (int b = 0; b < demo::band_stops; ++b)
            EXPECT_EQ(cellBytes(band, cellOnWinLine(a)) == cellBytes(band, cellOnWinLine(b)),
                      demo::band[a] == demo::band[b])
                << "stops " << a << " and " << b;
    // Stop 0 is the seven: red, with none of the green of the fruits' leaves.
    int red = 0, green = 0;
    const int top = cellOnWinLine(0) * kBandCell;
    for (int y = top; y < top + kBandCell; ++y)
        for (int x = 0; x < kBandWidth; ++x) {
            const uint8_t* p = band.pixel(x, y);  // BGRA
            red += p[2] > 180 && p[1] < 60 && p[0] < 60;
            green += p[1] > 120 && p[2] < 100 && p[0] < 100;
        }
    EXPECT_GT(red, 1000);
    EXPECT_EQ(green, 0);
}

struct Extent {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

// Where the pictures of the given segments paint, together.
Extent litExtent(const std::string& prefix, std::initializer_list<int> segments)
{
    Extent e;
    for (int s : segments) {
        const LoadedImage image = load(prefix + std::to_string(s) + ".png");
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.alpha(x, y) > 128) {
                    e.left = std::min(e.left, x);
                    e.right = std::max(e.right, x);
                    e.top = std::min(e.top, y);
                    e.bottom = std::max(e.bottom, y);
                }
    }
    return e;
}

TEST(DemoLayout, AlphaSegmentsFollowTheDisplaysBitOrder)
{
    const LoadedImage cell = load("AlphaSeg0.png");
    // '1' = 0x1100: a vertical stroke down the middle from top to bottom.
    const Extent one = litExtent("AlphaSeg", {8, 12});
    EXPECT_GT(one.left, cell.width / 3);
    EXPECT_LT(one.right, cell.width * 2 / 3);
    EXPECT_LT(one.top, cell.height / 4);
    EXPECT_GT(one.bottom, cell.height * 3 / 4);
    // '-' = 0x4400: a horizontal bar across the middle.
    const Extent minus = litExtent("AlphaSeg", {10, 14});
    EXPECT_GT(minus.top, cell.height / 3);
    EXPECT_LT(minus.bottom, cell.height * 2 / 3);
    EXPECT_LT(minus.left, cell.width / 4);
    EXPECT_GT(minus.right, cell.width * 3 / 4);
    // 'C' = 0x00F3: a1 a2 d2 d1 e f, the whole ring but the right side.
    const Extent c = litExtent("AlphaSeg", {0, 1, 4, 5, 6, 7});
    const Extent right = litExtent("AlphaSeg", {2, 3});
    EXPECT_LT(c.left, right.left);
    EXPECT_GT(right.left, cell.width / 2);
}

TEST(DemoLayout, DigitSegmentsRunAToGThenThePoint)
{
    const LoadedImage cell = load("Seg0.png");
    const Extent one = litExtent("Seg", {1, 2});  // b and c: the right side
    EXPECT_GT(one.left, cell.width / 2);
    EXPECT_LT(one.top, cell.height / 4);
    EXPECT_GT(one.bottom, cell.height * 3 / 4);
    const Extent a = litExtent("Seg", {0}), d = litExtent("Seg", {3}), g = litExtent("Seg", {6});
    EXPECT_LT(a.bottom, g.top);
    EXPECT_LT(g.bottom, d.top);
    const Extent point = litExtent("Seg", {7});
    EXPECT_GT(point.left, one.right);
}

// The two numbers of a machine-file key such as "LOADBARPOS:240:640;".
std::pair<float, float> machineFilePair(const std::string& text, const std::string& key)
{
    const size_t at = text.find(key + ":");
    EXPECT_NE(at, std::string::npos) << key;
    if (at == std::string::npos) return {};
    std::istringstream in(text.substr(at + key.size() + 1));
    float a = 0, b = 0;
    char colon = 0;
    in >> a >> colon >> b;
    return {a, b};
}

TEST(DemoLayout, MachineFilePlacesTheBarInTheLoadingScreensSlot)
{
    std::ifstream file(folder + "Demo.mlf");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const auto [x, y] = machineFilePair(text.str(), "LOADBARPOS");
    const auto [w, h] = machineFilePair(text.str(), "LOADBARSIZE");
    const auto [tx, ty] = machineFilePair(text.str(), "LOADTEXTPOS");
    EXPECT_EQ(x, kLoadBar.x);
    EXPECT_EQ(y, kLoadBar.y);
    EXPECT_EQ(w, kLoadBar.w);
    EXPECT_EQ(h, kLoadBar.h);
    EXPECT_EQ(tx, kLoadTextX);
    EXPECT_EQ(ty, kLoadTextY);

    const LoadedImage back = load("LoadBack.png");
    ASSERT_EQ(back.width, kLoadBackWidth);
    ASSERT_EQ(back.height, kLoadBackHeight);
    // Clear all along the slot, opaque around it and where the stage text goes.
    for (int sx = int(x); sx < int(x + w); sx += 10) EXPECT_EQ(back.alpha(sx, int(y + h / 2)), 0) << sx;
    EXPECT_EQ(back.alpha(int(x - 12), int(y + h / 2)), 255);
    EXPECT_EQ(back.alpha(int(x + w + 12), int(y + h / 2)), 255);
    EXPECT_EQ(back.alpha(int(x + w / 2), int(y - 12)), 255);
    EXPECT_EQ(back.alpha(int(tx), int(ty + 8)), 255);
}

}  // namespace
