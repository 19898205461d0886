#include "frontend/game/emulation_step.h"

#include <algorithm>

#include "frontend/game/drawn_lamps.h"
#include "frontend/game/tech_class.h"

namespace {

constexpr float kByteScale = 1.0f / 255.0f;
constexpr float kAlphaBrightScale = 1.0f / 31.0f;  // the display's brightest level is 31
constexpr float kDotBrightScale = 1.0f / 16.0f;
constexpr int kDotBrightOffset = 8;
constexpr int kSegmentsPerDigit = 16;  // a digit reads the first eight of its sixteen segments
constexpr int kDigitSegments = 8;

void PollLampFamily(const TechClass& tech, LayoutRecords& records)
{
    for (int i = 0; i < kLampCount; ++i) {
        records.lamps[i].on = tech.GetLampOn(static_cast<uint16_t>(i));
        records.lamps[i].brightness = tech.GetLampBright(static_cast<uint16_t>(i)) * kByteScale;
    }
    // Lit whatever the core says.
    for (AlwaysLitLampRecord& lamp : records.alwaysLitLamps) {
        lamp.brightness = 1.0f;
        lamp.on = 1;
    }
    for (FloTubeRecord& tube : records.floTubes) {
        tube.brightness = 1.0f;
        tube.on = 1;
    }
}

void PollReels(const TechClass& tech, LayoutRecords& records)
{
    for (int r = 0; r < kReelCount; ++r) {
        ReelRecord& reel = records.reels[r];
        // A reel without steps has no positions; the renderer divides the ring by its steps.
        if (reel.steps == 0) continue;
        const int32_t p = static_cast<int16_t>(tech.GetPosOut(static_cast<uint8_t>(r)));
        reel.position = reel.reversed ? int32_t(reel.steps) - p - 1 : p;
    }
}

void PollDisplays(const TechClass& tech, LayoutRecords& records)
{
    // The core has one display of each kind: both records show it, each in its own place and colours.
    for (AlphaDisplayRecord& display : records.alphaDisplays) {
        for (int c = 0; c < kDisplayCharacters; ++c) {
            display.segments[c] = static_cast<uint16_t>(tech.GetAlphaSegments(static_cast<uint8_t>(c)));
            display.dotComma[c] = tech.GetAlphaDotComma(static_cast<uint8_t>(c));
        }
        display.brightness = static_cast<int8_t>(tech.GetAlphaBright()) * kAlphaBrightScale;
    }
    for (DotAlphaRecord& display : records.dotAlphas) {
        for (int c = 0; c < kDisplayCharacters; ++c) {
            for (int k = 0; k < kDotColumns; ++k)
                display.columns[c][k] = tech.GetAlphaDots(static_cast<uint8_t>(c), static_cast<uint8_t>(k));
            display.dotComma[c] = tech.GetAlphaDDotComma(static_cast<uint8_t>(c));
        }
        display.brightness =
            (static_cast<int8_t>(tech.GetAlphaDBright()) + kDotBrightOffset) * kDotBrightScale;
    }
}

void PollSegments(const TechClass& tech, LayoutRecords& records)
{
    for (int d = 0; d < kSegmentDigitCount; ++d) {
        // Core segment 16 d + 7 - s lands in bit s.
        uint8_t mask = 0;
        for (int b = 0; b < kDigitSegments; ++b)
            mask = static_cast<uint8_t>((mask << 1) +
                                        tech.GetSegOn(static_cast<uint16_t>(kSegmentsPerDigit * d + b)));
        records.segmentDigits[d].mask = mask;
        // The brightness is read with the digit's own number.
        records.segmentDigits[d].brightness = tech.GetSegBright(static_cast<uint16_t>(d)) * kByteScale;
    }
    for (int s = 0; s < kSegmentLampCount; ++s) {
        records.segmentLamps[s].on = tech.GetSegOn(static_cast<uint16_t>(s));
        records.segmentLamps[s].brightness = tech.GetSegBright(static_cast<uint16_t>(s)) * kByteScale;
    }
}

// Taken before the on flags are read again, so that it sees the coin lamps as the drawn frame did.
void KeepDrawnCoinLampsLit(LayoutRecords& records)
{
    for (CoinLampRecord& lamp : records.coinLamps)
        if (IsDrawnLamp(lamp) && InsideView(records.viewRect, lamp.x, lamp.y)) lamp.brightness = 1.0f;
}

void PollCoinLamps(const TechClass& tech, LayoutRecords& records)
{
    // The last enabled mechanism output that names a coin lamp wins; an unnamed lamp keeps its state.
    for (int c = 0; c < kCoinLampCount; ++c) {
        for (int m = 0; m < kCoinMechCount; ++m) {
            const CoinMechRecord& mech = records.coinMechs[m];
            for (int k = 0; k < 2; ++k) {
                if (mech.lampEnable[k] && mech.lampGroup[k] == c)
                    records.coinLamps[c].on =
                        tech.GetLampOnOff(static_cast<uint8_t>(m), static_cast<uint8_t>(k));
            }
        }
    }
}

}  // namespace

void EmulationStep::Run(TechClass& tech)
{
    if (tech.Run.IsBound()) {
        const int64_t frame = tech.CyclesPerFrame();
        cycleBudget_ += frame;
        tech.SetLastRun(tech.Run(static_cast<int32_t>(cycleBudget_)));
        cycleBudget_ = std::clamp(cycleBudget_ - tech.LastRun(), -frame, frame);
    }
    tech.UpdateLamps();
    tech.UpdateSegs();
}

void PollCoreOutputs(const TechClass& tech, LayoutRecords& records, uint8_t& statusLed,
                     bool drawnSinceLastPoll)
{
    if (drawnSinceLastPoll) KeepDrawnCoinLampsLit(records);
    PollLampFamily(tech, records);
    PollReels(tech, records);
    PollDisplays(tech, records);
    PollSegments(tech, records);
    PollCoinLamps(tech, records);
    for (int i = 0; i < kMeterCount; ++i)
        records.meters[i].counter = tech.GetMeterCounter(static_cast<uint8_t>(i));
    statusLed = tech.GetStatusLED();
}
