// The layout folder's own pictures by family, each file name written once. Header-only, so that the demo
// layout's generator names its pictures as the game screen reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

constexpr int kAlphaSegmentImages = 16;  // "AlphaSeg0.png" .. "AlphaSeg15.png"
constexpr int kDigitSegmentImages = 8;   // "Seg0.png" .. "Seg7.png"

enum class LayoutPicture : uint8_t {
    LampsOff,
    LampsOn,   // by lamp layer
    LampsMap,  // by lamp layer
    Band,      // by reel, as are the other bands and the reel lamp masks
    MaskBackBand,
    MaskSymbolBand,
    ReelLampMaskA,
    ReelLampMaskB,
    ReelLampMaskC,
    ReelLampMaskOff,
    AlphaBack,
    AlphaBack2,
    AlphaGlass,
    AlphaSegDot,
    AlphaSegComma,
    AlphaSeg,  // by segment bit
    SegBack,
    SegGlass,
    Seg,          // by segment bit
    PrismFirst,   // by prism
    PrismSecond,  // by prism
    MeterNumbers,
    LoadBack,
    LoadBar,
};

namespace layout_picture {

// A family's file name; '#' stands for the picture's number.
struct File {
    LayoutPicture picture;
    const char* name;
};

using P = LayoutPicture;
constexpr File kFiles[] = {
    {P::LampsOff, "LampsOff.png"},
    {P::LampsOn, "LampsOn#.png"},
    {P::LampsMap, "LampsMap#.png"},
    {P::Band, "Band#.png"},
    {P::MaskBackBand, "MaskBackBand#.png"},
    {P::MaskSymbolBand, "MaskSymbolBand#.png"},
    {P::ReelLampMaskA, "Reel#LampMaskA.png"},
    {P::ReelLampMaskB, "Reel#LampMaskB.png"},
    {P::ReelLampMaskC, "Reel#LampMaskC.png"},
    {P::ReelLampMaskOff, "Reel#LampMaskOff.png"},
    {P::AlphaBack, "AlphaBack.png"},
    {P::AlphaBack2, "AlphaBack2.png"},
    {P::AlphaGlass, "AlphaGlass.png"},
    {P::AlphaSegDot, "AlphaSegDot.png"},
    {P::AlphaSegComma, "AlphaSegComma.png"},
    {P::AlphaSeg, "AlphaSeg#.png"},
    {P::SegBack, "SegBack.png"},
    {P::SegGlass, "SegGlass.png"},
    {P::Seg, "Seg#.png"},
    {P::PrismFirst, "Prism#0.png"},
    {P::PrismSecond, "Prism#1.png"},
    {P::MeterNumbers, "MeterNumbers.png"},
    {P::LoadBack, "LoadBack.png"},
    {P::LoadBar, "LoadBar.png"},
};

// Every family once, in the order of LayoutPicture, so that a family is its own index.
constexpr bool InFamilyOrder()
{
    for (size_t i = 0; i < std::size(kFiles); ++i)
        if (size_t(kFiles[i].picture) != i) return false;
    return std::size(kFiles) == size_t(P::LoadBar) + 1;
}
static_assert(InFamilyOrder());

}  // namespace layout_picture

// `text` with its first '#' replaced by `number`.
inline std::string Numbered(std::string_view text, int number)
{
    const size_t mark = text.find('#');
    if (mark == std::string_view::npos) return std::string(text);
    std::string result(text.substr(0, mark));
    result += std::to_string(number);
    result += text.substr(mark + 1);
    return result;
}

// The file name of picture `number` of a family: "LampsOff.png", "LampsOn3.png", "Reel2LampMaskA.png",
// "Prism51.png" (prism 5's second picture). A family of one picture takes no number.
inline std::string PictureName(LayoutPicture picture, int number = 0)
{
    return Numbered(layout_picture::kFiles[size_t(picture)].name, number);
}
