/*
 * Collects the layout's pictures into one array in a fixed loading order and releases them
 * together with the loading screen's pictures, the lamp editor's outline and crosshair, and the
 * meter digits.
 */
#include "frontend/render/layout_graphics.h"

#include "frontend/render/meters.h"

LayoutGraphics::LayoutGraphics() = default;

LayoutGraphics::~LayoutGraphics() = default;

std::array<Bitmap*, kLayoutImageCount> LayoutGraphics::InLoadOrder()
{
    std::array<Bitmap*, kLayoutImageCount> order{};
    size_t next = 0;
    // `at` checks the index, so adding more bitmaps than kLayoutImageCount throws
    // std::out_of_range instead of writing past the array.
    auto add = [&](Bitmap& bitmap) { order.at(next++) = &bitmap; };
    auto addAll = [&](auto& bitmaps) {
        for (Bitmap& bitmap : bitmaps) add(bitmap);
    };
    add(lampsOff);
    addAll(lampsOn);
    addAll(bands);
    addAll(maskBackBands);
    for (Bitmap* bitmap : {&alphaBack, &alphaBack2, &alphaGlass, &alphaSegDot, &alphaSegComma}) add(*bitmap);
    addAll(alphaSegments);
    add(segBack);
    add(segGlass);
    addAll(digitSegments);
    // All the prisms' first pictures come before any prism's second picture, not pair by pair.
    for (int image = 0; image < 2; ++image)
        for (auto& prism : prisms) add(prism[image]);
    return order;
}

void LayoutGraphics::Shutdown()
{
    for (Bitmap* bitmap : InLoadOrder()) bitmap->Shutdown();
    loadBack.Shutdown();
    loadBar.Shutdown();
    lampsFrame.Shutdown();
    lampsCrosshair.Shutdown();
    // meterDigits may never have been created; reset leaves it null afterwards.
    if (meterDigits) meterDigits->Shutdown();
    meterDigits.reset();
}
