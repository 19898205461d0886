// The demo layout's placement: where every component of the demo machine stands on the 4096 x 4096 layout
// and how it is wired to the demo program's lamps, switches, coins, reels and meters. The artwork generator
// paints from it and the layout data writer records it, so the picture and the layout always agree.
// Positions are layout units (x right, y down); the machine's face is the view rectangle.
#pragma once

#include <array>
#include <cstdint>

#include "demo_numbers.h"

namespace demo_layout {

struct Rect {
    float x, y, w, h;
};

struct Rgb {
    uint8_t r, g, b;
};

constexpr int kLayoutSize = 4096;

// The cabinet, 1536 x 2048, stands right of the layout's left edge, so that a 16:10 window shows it in the
// middle; every component of the face is placed relative to its top-left corner.
constexpr float kCabinetX = 768;
constexpr Rect OnCabinet(float x, float y, float w, float h)
{
    return {kCabinetX + x, y, w, h};
}
constexpr Rect kViewRect = OnCabinet(0, 0, 1536, 2048);

// DirectInput scan codes of the keys the layout gives its buttons.
constexpr uint8_t kKeySpace = 0x39, kKey5 = 0x06, kKey6 = 0x07;

// How a lamp looks on the glass.
enum class LampLook {
    Button,   // a push button with its label (the start button)
    Insert,   // a coloured panel with its label
    PayLine,  // a pay table line: its three symbols and its prize
    Bulb,     // a round bulb
};

struct LampPlace {
    uint16_t lamp;  // the core's lamp number
    Rect rect;
    Rgb colour;  // the lit colour
    LampLook look;
    const char* label;  // Button and Insert
    bool switchButton;  // clicking the lamp holds a machine switch
    uint8_t switchNumber;
    bool hasKey;
    uint8_t keyCode;
};

// The three reels: band reels of 12 symbols on 96 steps. The band's cell j holds stop (12 - j) mod 12, so
// that with the offset the stop the program names stands in the middle of the window (the window shows 3/16
// of the band, and a reel's rectangle has the window's shape: 128 x 288 band pixels).
struct ReelPlace {
    uint8_t reel;
    Rect rect;
    std::array<uint16_t, 3> lamps;  // top, middle, bottom: the reel's win lamp lights its window
};
constexpr int kReelSteps = demo::reel_steps;
constexpr int kReelOffset = 91;
// The opto window: the steps 0 to 3 on which the reel's opto is lit.
constexpr uint8_t kOptoStart = demo::opto_start, kOptoEnd = demo::opto_end;
constexpr int kReelSymbols = demo::band_stops;
constexpr int kBandWidth = 128, kBandCell = 128, kBandHeight = kBandCell * kReelSymbols;
constexpr ReelPlace ReelAt(int reel, float x)
{
    const uint16_t lamp = uint16_t(demo::lamp_reel_win_first + reel);
    return {uint8_t(reel), OnCabinet(x, 940, 280, 630), {lamp, lamp, lamp}};
}
constexpr std::array<ReelPlace, demo::reel_count> kReels{{ReelAt(0, 238), ReelAt(1, 628), ReelAt(2, 1018)}};

// Every lamp's light centre stands in the middle of its rectangle (fractions of its size).
constexpr float kLightCentre = 0.5f;

// Lamps with a label: the start button (which holds the start switch while pressed) and the inserts.
constexpr LampPlace Labelled(uint16_t lamp, Rect rect, Rgb colour, LampLook look, const char* label)
{
    return {lamp, rect, colour, look, label, false, 0, false, 0};
}

// Lamp 3 + r: the bulb under reel r, lit while the reel shows a symbol of the win being paid.
constexpr LampPlace ReelWinBulb(int reel)
{
    const Rect& r = kReels[reel].rect;
    return {uint16_t(demo::lamp_reel_win_first + reel),
            {r.x + r.w / 2 - 25, r.y + r.h + 16, 50, 50},
            {255, 200, 60},
            LampLook::Bulb,
            nullptr,
            false,
            0,
            false,
            0};
}

constexpr float kPayLineTop = 372, kPayLinePitch = 58, kPayLineHeight = 50;

// Lamp 8 + i: pay table line i, in the order of the pay table.
constexpr LampPlace PayLineLamp(int line)
{
    return Labelled(uint16_t(demo::lamp_pay_line_first + line),
                    OnCabinet(268, kPayLineTop + kPayLinePitch * line, 1000, kPayLineHeight), {255, 214, 90},
                    LampLook::PayLine, nullptr);
}

constexpr LampPlace StartButton()
{
    LampPlace start =
        Labelled(demo::lamp_start, OnCabinet(1040, 1822, 400, 168), {80, 230, 90}, LampLook::Button, "START");
    start.switchButton = true;
    start.switchNumber = demo::start_switch;
    start.hasKey = true;
    start.keyCode = kKeySpace;
    return start;
}

// Every matrix lamp of the face, all on lit-artwork layer 0.
constexpr std::array<LampPlace, 15> kLamps{{
    StartButton(),
    Labelled(demo::lamp_insert_coin, OnCabinet(560, 1812, 420, 62), {255, 150, 40}, LampLook::Insert,
             "INSERT COIN"),
    Labelled(demo::lamp_win, OnCabinet(1318, 1130, 160, 250), {255, 60, 60}, LampLook::Insert, "WIN"),
    ReelWinBulb(0),
    ReelWinBulb(1),
    ReelWinBulb(2),
    PayLineLamp(0),
    PayLineLamp(1),
    PayLineLamp(2),
    PayLineLamp(3),
    PayLineLamp(4),
    PayLineLamp(5),
    PayLineLamp(6),
    PayLineLamp(7),
    PayLineLamp(8),
}};
static_assert(demo::pay_line_count == 9);

// The band cell that holds a stop, and the stop in a cell.
constexpr int CellOfStop(int stop)
{
    return (kReelSymbols - stop) % kReelSymbols;
}
constexpr int StopOfCell(int cell)
{
    return (kReelSymbols - cell) % kReelSymbols;
}

// The alphanumeric display: 16 characters.
struct AlphaPlace {
    float x, y, charWidth, charHeight;
    uint32_t glassExtendX, glassExtendY;
    Rgb colour;
    uint8_t glassLevel, backLevel;
};
constexpr AlphaPlace kAlpha = {kCabinetX + 288, 1652, 60, 96, 12, 8, {80, 200, 255}, 255, 255};

// Seven-segment digits 0 and 1 (core segments 0 to 15), which the demo program does not drive.
struct DigitPlace {
    Rect rect;
    Rgb colour;
    uint32_t glassTop, glassRight, glassBottom, glassLeft;
    uint8_t glassLevel, backLevel;
};
constexpr std::array<DigitPlace, 2> kDigits{{
    {OnCabinet(1290, 1658, 50, 84), {255, 40, 40}, 4, 2, 4, 2, 255, 255},
    {OnCabinet(1344, 1658, 50, 84), {255, 40, 40}, 4, 2, 4, 2, 255, 255},
}};

// Meters 0 to 3: eight digits of w x h each.
struct MeterPlace {
    uint8_t meter;
    float x, y, w, h;
    const char* label;
};
constexpr std::array<MeterPlace, 4> kMeters{{
    {demo::meter_coins_in, kCabinetX + 580, 1904, 22, 36, "COINS IN"},
    {demo::meter_coins_out, kCabinetX + 790, 1904, 22, 36, "COINS OUT"},
    {demo::meter_games, kCabinetX + 580, 1958, 22, 36, "GAMES"},
    {demo::meter_wins, kCabinetX + 790, 1958, 22, 36, "WINS"},
}};
constexpr int kMeterDigits = 8;

// Coin slots: coin lamps 0 and 1, each inserting one slot of coin mechanism 0 by click or key. Coin slot i
// is lit by the mechanism's lamp output i: output 0 while it takes cash coins, output 1 while it takes tokens.
// The second slot takes £1 tokens, so both slots light while the machine takes coins.
struct CoinSlotPlace {
    uint8_t coinLamp;
    Rect rect;
    uint8_t slot;  // coin slot of mechanism 0
    uint8_t keyCode;
    const char* label;
    Rgb colour;
};
constexpr std::array<CoinSlotPlace, 2> kCoinSlots{{
    {0, OnCabinet(90, 1810, 200, 190), 2, kKey5, "20p", {120, 220, 255}},
    {1,
     OnCabinet(320, 1810, 200, 190),
     4,
     kKey6,
     "\xA3"
     "1",
     {120, 220, 255}},
}};

// Coin mechanism 0 as the demo program wants it: every slot fitted, slot k taking coin code k + 1 and
// opened by lockout bit k.
constexpr uint8_t kCoinMech = 0;
constexpr uint8_t kCommStyleParallel = 0;
constexpr uint32_t kCoinCycles = demo::accept_cycles;
constexpr int kMechSlots = demo::coin_slots;
// Coin codes 1 to 6 are the cash coins of 5 to 200, code 11 the token of 100. The program credits a slot by
// its line alone; the code decides what the core counts and which of its accept lamps the slot lights.
constexpr uint8_t kPoundToken = 11;
constexpr uint8_t CoinCode(int slot)
{
    return slot == kCoinSlots[1].slot ? kPoundToken : uint8_t(slot + 1);
}
constexpr uint8_t LockoutBit(int slot)
{
    return uint8_t(slot);
}

// Hopper 0, enabled: coins of 10; wins beyond its level go to the credits. No payout tube is fitted.
constexpr uint8_t kHopper = 0;
constexpr uint8_t kHopperCoin = demo::hopper_coin_code;
constexpr uint32_t kHopperLevel = 100, kHopperFullLevel = 500;
static_assert(kHopperLevel < kHopperFullLevel, "a full hopper takes no coins");

// One of each kind the demo program does not drive, so that every kind has a place on the layout.
struct PlainPlace {
    Rect rect;
    Rgb colour;
};
// An always-lit lamp behind the title sign.
constexpr PlainPlace kAlwaysLit = {OnCabinet(168, 70, 1200, 220), {255, 240, 200}};
// A Flo tube along the top: its ends as fractions of its rectangle.
constexpr PlainPlace kFloTube = {OnCabinet(120, 18, 1296, 28), {255, 80, 200}};
constexpr float kFloEnd1X = 0.02f, kFloEnd1Y = 0.5f, kFloEnd2X = 0.98f, kFloEnd2Y = 0.5f;
// A prism beside the pay table, lit by the win and start lamps.
constexpr PlainPlace kPrism = {OnCabinet(70, 560, 140, 200), {255, 255, 255}};
constexpr uint16_t kPrismLampA = demo::lamp_win, kPrismLampB = demo::lamp_start;
// An LED segment lamp (core segment 16) beside the digits.
constexpr PlainPlace kSegmentLamp = {OnCabinet(1420, 1688, 24, 24), {255, 40, 40}};
constexpr uint16_t kSegmentLampNumber = 16;
// A dot-matrix display, fed only by other cores, off the machine's face.
struct DotPlace {
    float x, y, dotWidth, dotHeight;
    Rgb colour;
    uint8_t glassLevel, backLevel;
};
constexpr DotPlace kDotDisplay = {2360, 1700, 4, 4, {255, 120, 0}, 255, 255};

// The loading screen: LoadBack.png's size, its transparent bar slot (the bar grows from the slot's left
// edge) and the stage text's place, in LoadBack pixels; the machine file gives the same numbers.
constexpr int kLoadBackWidth = 1280, kLoadBackHeight = 800;
constexpr Rect kLoadBar = {240, 640, 800, 28};
constexpr float kLoadTextX = 240, kLoadTextY = 684;

}  // namespace demo_layout
