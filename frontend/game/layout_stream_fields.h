// The field list of the layout data stream "TestSave.tst", walked by its writer and its reader
// (layout_stream.h), with the core calls the load makes and the loading frames it draws.
//
// `Core` is the core binding: the guarded calls named after the core's entries (SetDIP, GetEnable/SetEnable
// ...), each doing nothing, or giving 0, when the core lacks the entry. Indexes read from the stream are held
// to what they select, as the editor holds typed values.
#pragma once

#include <cstdint>
#include <functional>

#include "frontend/game/layout_records.h"
#include "frontend/game/machine_info.h"

// The coins pop-up's coin code of one item (coin slot 0..5); follows coin mechanism 0's coin values.
using CoinCodeSink = std::function<void(int item, uint8_t code)>;

namespace layout_stream {

// The reader clamps onImage to this, so an image number of 9 read from the stream becomes 7.
constexpr uint8_t kLastLampImage = kLampLayers - 1;
// Lamp numbers of prisms and reels above this are clamped, so a stored 600 loads as lamp 511.
constexpr uint16_t kLastLamp = kLampCount - 1;
constexpr uint32_t kLastReelType = 3;
constexpr uint8_t kLastLampKind = 2;   // "Off", "Matrix", "Flo Tube"
constexpr uint8_t kLastMechType = 2;   // "EL Coin", "EL Note", "EM Coin"
constexpr uint8_t kLastCommStyle = 2;  // "Parallel", "BCD", "Serial"
// Clamped on read only: a stored coin code of 20 loads as 12, and the writer saves whatever the
// record holds.
constexpr uint8_t kLastCoinCode = 12;
constexpr uint8_t kLastLockoutValue = 8;
// The switches the EPOCH core needs on at every load.
constexpr uint8_t kEpochLoadSwitches[] = {55, 56};

// Four floats in x, y, w, h order; each float takes five bytes in the stream, so a rectangle takes
// 20. Any record with these four members can use it.
template <class W, class R>
void Rect(W& w, R& r)
{
    w.Float(r.x);
    w.Float(r.y);
    w.Float(r.w);
    w.Float(r.h);
}

// Stored in the order the shaders receive them.
template <class W>
void ShaderColour(W& w, float (&colour)[4])
{
    // The reader fills the same slots it was written from, so the array keeps its in-memory order.
    for (int i : {3, 0, 1, 2}) w.Float(colour[i]);
}

// Red, green, blue, one byte each; the display and segment digit groups write their colours blue
// first instead.
template <class W, class R>
void Colour(W& w, R& r)
{
    w.Field(r.red);
    w.Field(r.green);
    w.Field(r.blue);
}

// Impact passes the three indexes as stored. Epoch passes the stake one lower, so 3 becomes 2 and
// 0 stays 0, and turns switches 55 and 56 on at every load. Any other core type gets none of these
// calls.
template <class Core>
void ApplySetup(Core& core, const LayoutRecords& r, uint8_t coreType)
{
    if (coreType == kCoreImpact) {
        core.SetPercent(r.percentIndex);
        core.SetStake(r.stakeIndex);
        core.SetPrize(r.prizeIndex);
    } else if (coreType == kCoreEpoch) {
        core.SetPercent(r.percentIndex);
        core.SetPrize(r.prizeIndex);
        core.SetStake(uint8_t(r.stakeIndex == 0 ? 0 : r.stakeIndex - 1));
        for (uint8_t number : kEpochLoadSwitches) core.TurnSwitchOn(number);
    }
}

template <class W, class Core>
void Settings(W& w, LayoutRecords& r, Core& core, uint8_t coreType)
{
    // Each DIP switch is its name text then its state byte. Its SetDIP call comes after both, and
    // OnLoad runs only while nothing has been cut off, so a switch whose bytes ran short is never
    // sent.
    for (uint8_t i = 0; i < kDipCount; ++i) {
        w.Text(r.dipNames[i]);
        w.Field(r.dipStates[i]);
        w.OnLoad([&] { core.SetDIP(i, r.dipStates[i]); });
    }
    w.Step();
    w.Field(r.switch60On);
    w.Field(r.percentIndex);
    w.Field(r.prizeIndex);
    w.Field(r.stakeIndex);
    // Placed after all three indexes, so the core only gets them once every one of them was read
    // in full.
    w.OnLoad([&] { ApplySetup(core, r, coreType); });
    w.Step();
}

template <class W, class Core>
void Meters(W& w, LayoutRecords& r, Core& core)
{
    // Each meter takes 28 bytes: four flag and lamp bytes, a 20-byte rectangle and a four-byte
    // counter.
    for (uint8_t m = 0; m < kMeterCount; ++m) {
        MeterRecord& meter = r.meters[m];
        w.Field(meter.enabled);
        w.Field(meter.shown);
        w.Field(meter.litByLamp);
        w.Field(meter.lampNumber);
        Rect(w, meter);
        w.Field(meter.counter);
        w.OnLoad([&] {
            core.SetMeterEnable(m, meter.enabled);
            core.SetMeterCounter(m, meter.counter);
        });
    }
    w.Step();
}

// A setting of device `index` that the core holds, saved from its getter and loaded through its setter.
template <class W, class Core, class Get, class Set>
void Held(W& w, Core& core, uint8_t index, Get get, Set set)
{
    // The getter's return type sets the field width for both walkers: the writer stores get()'s
    // value, and the reader reads that many bytes and hands them to the setter. The lambdas
    // capture by reference, which holds because the walkers call them at once.
    w.Device([&] { return (core.*get)(index); }, [&](auto value) { (core.*set)(index, value); });
}

// These settings live only in the core, with no record: eight tubes of 15 values each, then one
// loading frame.
template <class W, class Core>
void PayoutTubes(W& w, Core& core)
{
    for (uint8_t t = 0; t < 8; ++t) {
        Held(w, core, t, &Core::GetEnable, &Core::SetEnable);
        Held(w, core, t, &Core::GetCounterIn, &Core::SetCounterIn);
        Held(w, core, t, &Core::GetCounterOut, &Core::SetCounterOut);
        Held(w, core, t, &Core::GetPortIndex, &Core::SetPortIndex);
        Held(w, core, t, &Core::GetCoin, &Core::SetCoin);
        Held(w, core, t, &Core::GetLevel, &Core::SetLevel);
        Held(w, core, t, &Core::GetFullLevel, &Core::SetFullLevel);
        Held(w, core, t, &Core::GetLoEnable, &Core::SetLoEnable);
        Held(w, core, t, &Core::GetLoSwitch, &Core::SetLoSwitch);
        Held(w, core, t, &Core::GetLoInvert, &Core::SetLoInvert);
        Held(w, core, t, &Core::GetLoLevel, &Core::SetLoLevel);
        Held(w, core, t, &Core::GetHiEnable, &Core::SetHiEnable);
        Held(w, core, t, &Core::GetHiSwitch, &Core::SetHiSwitch);
        Held(w, core, t, &Core::GetHiInvert, &Core::SetHiInvert);
        Held(w, core, t, &Core::GetHiLevel, &Core::SetHiLevel);
    }
    w.Step();
}

template <class W, class Core>
void Hoppers(W& w, Core& core)
{
    // Two hoppers of 20 core-held values each, with a loading frame after each hopper.
    for (uint8_t h = 0; h < 2; ++h) {
        Held(w, core, h, &Core::GetHopperEnable, &Core::SetHopperEnable);
        Held(w, core, h, &Core::GetHopperCoinsIn, &Core::SetHopperCoinsIn);
        Held(w, core, h, &Core::GetHopperCoinsOut, &Core::SetHopperCoinsOut);
        Held(w, core, h, &Core::GetHopperOptoEnable, &Core::SetHopperOptoEnable);
        Held(w, core, h, &Core::GetHopperOptoReturn, &Core::SetHopperOptoReturn);
        Held(w, core, h, &Core::GetHopperMotorEnable, &Core::SetHopperMotorEnable);
        Held(w, core, h, &Core::GetHopperCoin, &Core::SetHopperCoin);
        Held(w, core, h, &Core::GetHopperLevel, &Core::SetHopperLevel);
        Held(w, core, h, &Core::GetHopperFullLevel, &Core::SetHopperFullLevel);
        Held(w, core, h, &Core::GetHopperLoEnable, &Core::SetHopperLoEnable);
        Held(w, core, h, &Core::GetHopperLoSwitch, &Core::SetHopperLoSwitch);
        Held(w, core, h, &Core::GetHopperLoInvert, &Core::SetHopperLoInvert);
        Held(w, core, h, &Core::GetHopperLoLevel, &Core::SetHopperLoLevel);
        Held(w, core, h, &Core::GetHopperHiEnable, &Core::SetHopperHiEnable);
        Held(w, core, h, &Core::GetHopperHiSwitch, &Core::SetHopperHiSwitch);
        Held(w, core, h, &Core::GetHopperHiInvert, &Core::SetHopperHiInvert);
        Held(w, core, h, &Core::GetHopperHiLevel, &Core::SetHopperHiLevel);
        Held(w, core, h, &Core::GetHopperLoIndicator, &Core::SetHopperLoIndicator);
        Held(w, core, h, &Core::GetHopperHiIndicator, &Core::SetHopperHiIndicator);
        Held(w, core, h, &Core::GetHopperCoinsRefilled, &Core::SetHopperCoinsRefilled);
        w.Step();
    }
}

template <class W, class Core>
void CoinMechs(W& w, LayoutRecords& r, Core& core, const CoinCodeSink& setCoinCode)
{
    // Each mechanism stores six fields and sends four of them to the core, then six slots of four
    // fields, each slot sent as soon as it has been read.
    for (uint8_t m = 0; m < kCoinMechCount; ++m) {
        CoinMechRecord& mech = r.coinMechs[m];
        w.Field(mech.optionFlag);
        w.Index(mech.mechType, kLastMechType);
        w.Field(mech.cycles);
        w.Field(mech.edcEnable);
        w.Field(mech.commInvert);
        w.Index(mech.commStyle, kLastCommStyle);
        w.OnLoad([&] {
            core.SetCommInvert(m, mech.commInvert);
            core.SetCommStyle(m, mech.commStyle);
            core.SetCycles(m, mech.cycles);
            core.SetEDCEnable(m, mech.edcEnable);
        });
        for (uint8_t k = 0; k < kCoinSlots; ++k) {
            w.Field(mech.coinEnable[k]);
            w.Index(mech.lockoutValue[k], kLastLockoutValue);
            w.Field(mech.lockoutInvert[k]);
            w.Index(mech.coinValue[k], kLastCoinCode);
            w.OnLoad([&] {
                core.SetCoinEnable(m, k, mech.coinEnable[k]);
                core.SetCoinValue(m, k, mech.coinValue[k]);
                core.SetLockoutVal(m, k, mech.lockoutValue[k]);
                core.SetLockoutInvert(m, k, mech.lockoutInvert[k]);
                // Every mechanism's pass reports mechanism 0's code for slot k, so the pop-up
                // follows mechanism 0 alone. An empty sink is skipped.
                if (setCoinCode) setCoinCode(k, r.coinMechs[0].coinValue[k]);
            });
        }
        // Lamp outputs are stored with no clamp and no core call.
        for (int k = 0; k < 2; ++k) {
            w.Field(mech.lampEnable[k]);
            w.Field(mech.lampGroup[k]);
        }
    }
    w.Step();
}

template <class W>
void CoinLamps(W& w, LayoutRecords& r)
{
    for (CoinLampRecord& lamp : r.coinLamps) {
        w.Field(lamp.shown);
        w.Field(lamp.on);
        w.Index(lamp.onImage, kLastLampImage);
        w.Field(lamp.coin);  // a coin slot above 5 inserts nothing
        Rect(w, lamp);
        Colour(w, lamp);
        ShaderColour(w, lamp.shaderColour);
        w.Float(lamp.lightCentreX);
        w.Float(lamp.lightCentreY);
        w.Field(lamp.hasKey);
        w.Field(lamp.keyCode);
    }
    w.Step();
}

template <class W, class Core>
void Reels(W& w, LayoutRecords& r, Core& core)
{
    // Each reel's core calls sit right after the fields they send, so a cut-off stream stops the
    // calls at the first missing field.
    for (uint8_t n = 0; n < kReelCount; ++n) {
        ReelRecord& reel = r.reels[n];
        w.Field(reel.horizontal);
        w.Field(reel.reserved2);
        w.Field(reel.reserved3);
        // Only the three band-reel lamp numbers are stored; the rest of lampNumbers stays as it
        // was.
        for (int i = 0; i < 3; ++i) w.Index(reel.lampNumbers[i], kLastLamp);
        w.Index(reel.lampKind, kLastLampKind);
        w.Field(reel.offset);
        w.Float(reel.x);
        w.Float(reel.y);
        w.Field(reel.position);
        w.Float(reel.w);
        w.Float(reel.h);
        // Stored as two bytes in full: steps 300 is saved as 300, though the core is told 44.
        w.Field(reel.steps);
        // The core takes the low 8 bits; it keeps a reel of 0 steps per turn where it stands.
        w.OnLoad([&] { core.SetSteps(n, uint8_t(reel.steps)); });
        w.Field(reel.symbols);
        w.Index(reel.type, kLastReelType);
        w.Field(reel.shown);
        w.Field(reel.optoInvert);
        w.OnLoad([&] { core.SetOptoInvert(n, reel.optoInvert); });
        w.Field(reel.optoStart);
        w.OnLoad([&] { core.SetOptoStart(n, reel.optoStart); });
        w.Field(reel.optoEnd);
        w.OnLoad([&] { core.SetOptoEnd(n, reel.optoEnd); });
        w.Field(reel.reversed);
    }
    w.Step();
}

// Both display kinds have these members under the same names. The caller passes their cell size
// (character size or dot size), which is the only field that differs. Colour is blue first, and
// the glass extent is Y before X.
template <class W, class D>
void Display(W& w, D& d, float& cellWidth, float& cellHeight)
{
    w.Field(d.shown);
    w.Field(d.backLevel);
    w.Field(d.blue);
    w.Field(d.green);
    w.Field(d.red);
    w.Field(d.glassLevel);
    w.Field(d.glassExtendY);
    w.Field(d.glassExtendX);
    w.Float(d.x);
    w.Float(d.y);
    w.Field(d.reversed);
    w.Float(cellWidth);
    w.Float(cellHeight);
}

template <class W>
void Displays(W& w, LayoutRecords& r)
{
    // Two sixteen-segment displays, then two dot displays. Only placement is stored; live segments
    // and columns never are.
    for (AlphaDisplayRecord& d : r.alphaDisplays) Display(w, d, d.charWidth, d.charHeight);
    for (DotAlphaRecord& d : r.dotAlphas) Display(w, d, d.dotWidth, d.dotHeight);
    w.Step();
}

template <class W>
void SegmentDigits(W& w, LayoutRecords& r)
{
    // Forty digits. The glass margins go right, top, bottom, left, which is not the member order.
    for (SegmentDigitRecord& digit : r.segmentDigits) {
        w.Field(digit.shown);
        w.Field(digit.backLevel);
        w.Field(digit.blue);
        w.Field(digit.green);
        w.Field(digit.red);
        w.Field(digit.glassLevel);
        w.Field(digit.glassRight);
        w.Field(digit.glassTop);
        w.Field(digit.glassBottom);
        w.Field(digit.glassLeft);
        Rect(w, digit);
    }
    w.Step();
}

// What lamps, always-lit lamps, Flo tubes and LED segments store first.
template <class W, class R>
void LampPlacement(W& w, R& lamp)
{
    w.Index(lamp.onImage, kLastLampImage);
    Rect(w, lamp);
    w.Field(lamp.shown);
    Colour(w, lamp);
}

template <class W>
void Lamps(W& w, LayoutRecords& r)
{
    // Five groups, each followed by a loading frame: 512 lamps, 32 always-lit lamps, 4 Flo tubes,
    // 16 prisms and 512 LED segments. Every group except the prisms starts with LampPlacement, and
    // reserved0/reserved1 are never stored.
    for (LampRecord& lamp : r.lamps) {
        LampPlacement(w, lamp);
        w.Field(lamp.hasKey);
        w.Field(lamp.keyCode);
        w.Field(lamp.isSwitchButton);
        w.Field(lamp.switchNumber);
        ShaderColour(w, lamp.shaderColour);
        w.Float(lamp.lightCentreX);
        w.Float(lamp.lightCentreY);
    }
    w.Step();
    for (AlwaysLitLampRecord& lamp : r.alwaysLitLamps) {
        LampPlacement(w, lamp);
        ShaderColour(w, lamp.shaderColour);
        w.Float(lamp.lightCentreX);
        w.Float(lamp.lightCentreY);
        w.Field(lamp.option);
    }
    w.Step();
    for (FloTubeRecord& tube : r.floTubes) {
        LampPlacement(w, tube);
        ShaderColour(w, tube.shaderColour);
        // Stored as end1X, end1Y, end2X, end2Y.
        for (float* end : {&tube.end1X, &tube.end1Y, &tube.end2X, &tube.end2Y}) w.Float(*end);
    }
    w.Step();
    for (PrismRecord& prism : r.prisms) {
        Rect(w, prism);
        w.Field(prism.shown);
        w.Index(prism.lampA, kLastLamp);
        w.Index(prism.lampB, kLastLamp);
        w.Field(prism.prismFlag);
    }
    w.Step();
    for (SegmentLampRecord& segment : r.segmentLamps) LampPlacement(w, segment);
    w.Step();
}

}  // namespace layout_stream

// The whole stream, groups 1 to 18. The writer needs no core type and no coin code sink.
template <class W, class Core>
void WalkLayoutStream(W& w, LayoutRecords& r, Core& core, uint8_t coreType, const CoinCodeSink& setCoinCode)
{
    using namespace layout_stream;
    // The reader takes these four bytes into this local, so they never reach the records.
    uint32_t header = 0;  // written as 0, not used
    w.Field(header);
    w.Step();
    // This call order is the stream's byte layout for both walkers; the walk makes eighteen Step
    // calls in all.
    Settings(w, r, core, coreType);
    Meters(w, r, core);
    PayoutTubes(w, core);
    Hoppers(w, core);
    CoinMechs(w, r, core, setCoinCode);
    CoinLamps(w, r);
    Reels(w, r, core);
    Displays(w, r);
    SegmentDigits(w, r);
    Lamps(w, r);
    // The view rectangle is the last field, after the segment lamps' loading frame.
    Rect(w, r.viewRect);
    w.Step();
}
