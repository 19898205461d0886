/*
 * Fills a set of layout records from the demo placement tables. Each fill function writes only the
 * record slots that the placement names, by lamp, coin, meter, reel or display number, and leaves
 * every other record as it was. Small templates set the fields that many record types share, such
 * as position, shown, colour and light centre, by field name, so any record type with those fields
 * can use them. The view rectangle is set last, straight from the cabinet's face.
 */
#include "demo_records.h"

#include "demo_placement.h"

namespace demogen {

namespace {

using demo_layout::LampPlace;
using demo_layout::PlainPlace;

// The lamp shown on the Reels tab for a reel whose symbol lamps are matrix lamps.
constexpr uint8_t kMatrixLamps = 1;

template <class Record>
void place(Record& record, const demo_layout::Rect& rect)
{
    // Marks the record as shown and gives it the rectangle in layout units.
    record.shown = 1;
    record.x = rect.x;
    record.y = rect.y;
    record.w = rect.w;
    record.h = rect.h;
}

template <class Record>
void paint(Record& record, const demo_layout::Rgb& colour)
{
    record.red = colour.r;
    record.green = colour.g;
    record.blue = colour.b;
}

// Every lamp of the face is on lit-artwork layer 0, which the zeroed records already name.
template <class Record>
void placeLamp(Record& record, const demo_layout::Rect& rect, const demo_layout::Rgb& colour)
{
    place(record, rect);
    paint(record, colour);
}

template <class Record>
void centreLight(Record& record)
{
    // 0.5 on both axes puts the light centre in the middle of the lamp's rectangle.
    record.lightCentreX = demo_layout::kLightCentre;
    record.lightCentreY = demo_layout::kLightCentre;
}

void fillLamps(LayoutRecords& r)
{
    for (const LampPlace& p : demo_layout::kLamps) {
        // Records are indexed by the core's lamp number, not by position in kLamps, so a number
        // listed twice would overwrite its earlier entry.
        LampRecord& lamp = r.lamps[p.lamp];
        placeLamp(lamp, p.rect, p.colour);
        centreLight(lamp);
        lamp.isSwitchButton = p.switchButton;
        lamp.switchNumber = p.switchNumber;
        lamp.hasKey = p.hasKey;
        lamp.keyCode = p.keyCode;
    }
    const PlainPlace& lit = demo_layout::kAlwaysLit;
    placeLamp(r.alwaysLitLamps[0], lit.rect, lit.colour);
    centreLight(r.alwaysLitLamps[0]);

    FloTubeRecord& tube = r.floTubes[0];
    placeLamp(tube, demo_layout::kFloTube.rect, demo_layout::kFloTube.colour);
    tube.end1X = demo_layout::kFloEnd1X;
    tube.end1Y = demo_layout::kFloEnd1Y;
    tube.end2X = demo_layout::kFloEnd2X;
    tube.end2Y = demo_layout::kFloEnd2Y;

    PrismRecord& prism = r.prisms[0];
    // The prism gets a position but no colour of its own; lamps A and B, the win and start lamps,
    // are the ones that light it.
    place(prism, demo_layout::kPrism.rect);
    prism.lampA = demo_layout::kPrismLampA;
    prism.lampB = demo_layout::kPrismLampB;

    const PlainPlace& segment = demo_layout::kSegmentLamp;
    // The segment lamp is stored at index 16, its core segment number, just past the 0 to 15 used
    // by the two digits.
    placeLamp(r.segmentLamps[demo_layout::kSegmentLampNumber], segment.rect, segment.colour);
}

void fillCoins(LayoutRecords& r)
{
    CoinMechRecord& mech = r.coinMechs[demo_layout::kCoinMech];
    mech.commStyle = demo_layout::kCommStyleParallel;
    mech.cycles = demo_layout::kCoinCycles;
    for (int k = 0; k < demo_layout::kMechSlots; ++k) {
        mech.coinEnable[k] = 1;
        // Slot k takes code k + 1, except the token slot: slot 2 gets code 3, while slot 4, the
        // second coin slot, gets 11.
        mech.coinValue[k] = demo_layout::CoinCode(k);
        mech.lockoutValue[k] = demo_layout::LockoutBit(k);
    }
    // Each mechanism lamp output must match exactly one coin slot place, so the loop below fills
    // every output.
    static_assert(demo_layout::kCoinSlots.size() == std::size(CoinMechRecord{}.lampEnable));
    for (size_t output = 0; output < demo_layout::kCoinSlots.size(); ++output) {
        const demo_layout::CoinSlotPlace& p = demo_layout::kCoinSlots[output];
        mech.lampEnable[output] = 1;
        // Output i lights the coin lamp its place names, so the slot plate glows while that output
        // is on.
        mech.lampGroup[output] = p.coinLamp;

        CoinLampRecord& lamp = r.coinLamps[p.coinLamp];
        placeLamp(lamp, p.rect, p.colour);
        centreLight(lamp);
        // The slot of mechanism 0 that clicking or the key inserts into: 2 for the 20p plate, 4
        // for the £1 plate.
        lamp.coin = p.slot;
        lamp.hasKey = 1;
        lamp.keyCode = p.keyCode;
    }
}

void fillMeters(LayoutRecords& r)
{
    for (const demo_layout::MeterPlace& p : demo_layout::kMeters) {
        MeterRecord& meter = r.meters[p.meter];
        // The meter record gets one digit's size, 22 x 36, not the eight-digit width.
        place(meter, {p.x, p.y, p.w, p.h});
        meter.enabled = 1;
    }
}

void fillReels(LayoutRecords& r)
{
    for (const demo_layout::ReelPlace& p : demo_layout::kReels) {
        ReelRecord& reel = r.reels[p.reel];
        place(reel, p.rect);
        reel.type = kBandReel;
        reel.offset = demo_layout::kReelOffset;
        reel.symbols = demo_layout::kReelSymbols;
        reel.steps = demo_layout::kReelSteps;
        reel.lampKind = kMatrixLamps;
        // All three entries, top, middle and bottom, get the reel's single win lamp.
        for (size_t i = 0; i < p.lamps.size(); ++i) reel.lampNumbers[i] = p.lamps[i];
        reel.optoStart = demo_layout::kOptoStart;
        reel.optoEnd = demo_layout::kOptoEnd;
    }
}

template <class Display, class Place>
void placeDisplay(Display& display, const Place& p)
{
    // Shared by the alpha and dot displays, which are placed by origin alone; their size follows
    // from their character or dot dimensions.
    display.shown = 1;
    display.x = p.x;
    display.y = p.y;
    paint(display, p.colour);
    display.glassLevel = p.glassLevel;
    display.backLevel = p.backLevel;
}

void fillDisplays(LayoutRecords& r)
{
    const demo_layout::AlphaPlace& a = demo_layout::kAlpha;
    AlphaDisplayRecord& alpha = r.alphaDisplays[0];
    placeDisplay(alpha, a);
    alpha.charWidth = a.charWidth;
    alpha.charHeight = a.charHeight;
    alpha.glassExtendX = a.glassExtendX;
    alpha.glassExtendY = a.glassExtendY;

    const demo_layout::DotPlace& d = demo_layout::kDotDisplay;
    DotAlphaRecord& dots = r.dotAlphas[0];
    placeDisplay(dots, d);
    dots.dotWidth = d.dotWidth;
    dots.dotHeight = d.dotHeight;
    // Must follow placeDisplay, which sets shown to 1.
    dots.shown = 0;  // nothing on this board drives it: the editor finds it, play leaves it out

    for (size_t i = 0; i < demo_layout::kDigits.size(); ++i) {
        const demo_layout::DigitPlace& p = demo_layout::kDigits[i];
        // Digit record i follows the order of kDigits, so the two tables have to stay in step.
        SegmentDigitRecord& digit = r.segmentDigits[i];
        placeLamp(digit, p.rect, p.colour);
        digit.glassLevel = p.glassLevel;
        digit.backLevel = p.backLevel;
        digit.glassTop = p.glassTop;
        digit.glassRight = p.glassRight;
        digit.glassBottom = p.glassBottom;
        digit.glassLeft = p.glassLeft;
    }
}

}  // namespace

void fillDemoRecords(LayoutRecords& records)
{
    fillLamps(records);
    fillCoins(records);
    fillMeters(records);
    fillReels(records);
    fillDisplays(records);
    const demo_layout::Rect& view = demo_layout::kViewRect;
    // Copied field by field from the placement's Rect into the record's own type.
    records.viewRect = {view.x, view.y, view.w, view.h};
}

}  // namespace demogen
