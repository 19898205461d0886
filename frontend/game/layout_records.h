// The layout's component records: one fixed array per kind of component, indexed by the core's output number.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Positions and sizes are layout units (the full artwork is 4096 x 4096 of them), y growing downwards.
// Colour bytes and levels are 0..255; brightness is 0.0..1.0; flags are 0 or 1. Light positions inside a
// lamp are fractions of its w and h. Live fields (brightness, on, masks, segments) are refreshed from the
// core every frame and never saved; the rest is placement, edited and saved with the layout.

constexpr int kLampCount = 512;
constexpr int kAlwaysLitLampCount = 32;
constexpr int kFloTubeCount = 4;
constexpr int kPrismCount = 16;
constexpr int kReelCount = 8;
constexpr int kAlphaDisplayCount = 2;
constexpr int kDotAlphaCount = 2;
constexpr int kSegmentDigitCount = 40;
constexpr int kSegmentLampCount = 512;
constexpr int kCoinLampCount = 10;
constexpr int kCoinMechCount = 8;
constexpr int kMeterCount = 6;
constexpr int kDipCount = 16;
constexpr int kDipNameMaxLength = 150;
constexpr int kDisplayCharacters = 16;
constexpr int kDotColumns = 5;
constexpr int kCoinSlots = 6;
constexpr int kLampLayers = 8;        // LampsOn0..7 and LampsMap0..7
constexpr int kReelLampNumbers = 64;  // a disc reel's lamps; a band reel uses the first three
constexpr float kLayoutSize = 4096.0f;

// A matrix lamp.
struct LampRecord {
    float brightness = 0;  // the core's lamp brightness / 255 (live)
    uint8_t on = 0;        // the core's lamp state (live)
    uint8_t shown = 0;
    float x = 0, y = 0, w = 0, h = 0;
    float shaderColour[4] = {};  // passed to the lamp shaders in the order [3], [0], [1], [2]
    float lightCentreX = 0, lightCentreY = 0;
    float reserved0 = 0, reserved1 = 0;  // always 0; passed with the light centre
    uint8_t onImage = 0;                 // lit-artwork image and lamp-map layer 0..7
    uint8_t isSwitchButton = 0;          // clicking the lamp presses machine switch switchNumber
    uint8_t switchNumber = 0;
    uint8_t hasKey = 0;   // a keyboard key presses the switch
    uint8_t keyCode = 0;  // DirectInput scan code of that key
    uint8_t red = 0, green = 0, blue = 0;
};

// A lamp lit all the time.
struct AlwaysLitLampRecord {
    float brightness = 0;
    uint8_t on = 0;
    uint8_t shown = 0;
    float x = 0, y = 0, w = 0, h = 0;
    float shaderColour[4] = {};
    float lightCentreX = 0, lightCentreY = 0;
    float reserved0 = 0, reserved1 = 0;
    uint8_t onImage = 0;
    uint8_t red = 0, green = 0, blue = 0;
    uint8_t option = 0;  // shown and saved, no other use
};

// A "Flo Tube" lamp, always lit, with its two end points as fractions of w and h.
struct FloTubeRecord {
    float brightness = 0;
    uint8_t on = 0;
    uint8_t shown = 0;
    float x = 0, y = 0, w = 0, h = 0;
    float shaderColour[4] = {};
    float end1X = 0, end1Y = 0, end2X = 0, end2Y = 0;
    uint8_t onImage = 0;
    uint8_t red = 0, green = 0, blue = 0;
};

// A prism lit by two lamps.
struct PrismRecord {
    uint8_t shown = 0;
    float x = 0, y = 0, w = 0, h = 0;
    uint16_t lampA = 0, lampB = 0;  // lamps 0..511
    uint8_t prismFlag = 0;          // passed to the prism shader
};

// A lamp lit by a coin mechanism's lamp output; pressing its key or clicking it inserts a coin.
struct CoinLampRecord {
    float brightness = 0;  // 1.0 from the first drawn frame that showed it inside the view rectangle
    uint8_t on = 0;        // live, and saved
    uint8_t shown = 0;
    float x = 0, y = 0, w = 0, h = 0;
    uint8_t onImage = 0;
    uint8_t coin = 0;  // coin slot 0..5 of the mechanism
    float shaderColour[4] = {};
    float lightCentreX = 0, lightCentreY = 0;
    float reserved0 = 0, reserved1 = 0;
    uint8_t red = 0, green = 0, blue = 0;
    uint8_t hasKey = 0;
    uint8_t keyCode = 0;
};

// A seven-segment digit drawn from the eight images "Seg0.png".."Seg7.png".
struct SegmentDigitRecord {
    float brightness = 0;  // live
    uint8_t mask = 0;      // bit s = segment image s lit (live)
    float x = 0, y = 0, w = 0, h = 0;
    uint8_t shown = 0;
    uint8_t red = 0, green = 0, blue = 0;
    uint8_t glassLevel = 0, backLevel = 0;
    uint32_t glassTop = 0, glassRight = 0, glassBottom = 0, glassLeft = 0;  // glass beyond each side
};

// One LED segment used as a lamp.
struct SegmentLampRecord {
    float brightness = 0;
    uint8_t on = 0;
    uint8_t shown = 0;
    float x = 0, y = 0, w = 0, h = 0;
    uint8_t onImage = 0;
    uint8_t red = 0, green = 0, blue = 0;
};

// Reel types: 0 band reel, 2 disc reel; 1 and 3 can be chosen but draw nothing.
constexpr uint32_t kBandReel = 0;
constexpr uint32_t kDiscReel = 2;

struct ReelRecord {
    int32_t position = 0;  // current step from the core, mirrored when reversed (live, and saved)
    float x = 0, y = 0, w = 0, h = 0;
    uint32_t type = 0;
    uint8_t shown = 0;
    int32_t offset = 0;                           // steps added to the position when drawing
    uint8_t symbols = 0;                          // symbols on the band
    uint8_t horizontal = 0;                       // the band runs along the texture's u axis
    uint16_t steps = 0;                           // steps per turn; the core receives the low 8 bits
    uint8_t lampKind = 0;                         // 0 "Off", 1 "Matrix", 2 "Flo Tube"
    uint16_t lampNumbers[kReelLampNumbers] = {};  // band: top, middle, bottom symbol lamps; disc: 64 lamps
    uint32_t reserved2 = 0, reserved3 = 0;
    uint8_t optoStart = 0, optoEnd = 0, optoInvert = 0;
    uint8_t reversed = 0;  // position = steps - core position - 1
};

// A 16-character sixteen-segment display.
struct AlphaDisplayRecord {
    float brightness = 0;                        // live
    uint16_t segments[kDisplayCharacters] = {};  // bit s = "AlphaSeg<s>.png" (live)
    uint8_t dotComma[kDisplayCharacters] = {};   // live
    float x = 0, y = 0;                          // top-left of character 0
    float charWidth = 0, charHeight = 0;
    uint8_t shown = 0;
    uint8_t reversed = 0;  // cell c shows character 15 - c
    uint8_t red = 0, green = 0, blue = 0;
    uint8_t glassLevel = 0, backLevel = 0;
    uint32_t glassExtendX = 0, glassExtendY = 0;
};

// A 16-character display of 5 x 7 dots; a character cell is 12 dots wide and 15 high.
struct DotAlphaRecord {
    float brightness = 0;                                   // live
    uint8_t columns[kDisplayCharacters][kDotColumns] = {};  // bit r = dot row r (live)
    uint8_t dotComma[kDisplayCharacters] = {};              // bit 0 dot, bit 1 comma (live)
    float x = 0, y = 0;
    float dotWidth = 0, dotHeight = 0;
    uint8_t shown = 0;
    uint8_t reversed = 0;
    uint8_t red = 0, green = 0, blue = 0;
    uint8_t glassLevel = 0, backLevel = 0;
    uint32_t glassExtendX = 0, glassExtendY = 0;
};

// A coin or note mechanism: placement only, applied to the core at load and from the Coins tab.
struct CoinMechRecord {
    uint8_t commStyle = 0;  // 0 "Parallel", 1 "BCD", 2 "Serial"
    uint8_t commInvert = 0;
    uint32_t cycles = 0;
    uint8_t edcEnable = 0;
    uint8_t coinEnable[kCoinSlots] = {};
    uint8_t coinValue[kCoinSlots] = {};  // coin code per slot
    uint8_t lockoutValue[kCoinSlots] = {};
    uint8_t lockoutInvert[kCoinSlots] = {};
    uint8_t lampEnable[2] = {};  // lamp output k drives a coin lamp
    uint16_t lampGroup[2] = {};  // the coin lamp (0..9) that lamp output k drives
    uint8_t unused[2] = {};
    uint8_t optionFlag = 0;
    uint8_t mechType = 0;  // 0 "EL Coin", 1 "EL Note", 2 "EM Coin"
};

// An electromechanical meter drawn as eight digits; w and h are one digit's size.
struct MeterRecord {
    float x = 0, y = 0, w = 0, h = 0;
    uint32_t counter = 0;  // live, and saved
    uint8_t shown = 0;
    uint8_t enabled = 0;
    uint8_t litByLamp = 0;  // the digits take the brightness of lamp lampNumber
    uint8_t lampNumber = 0;
};

struct LayoutRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Layout point to screen: screen = (layout + pan) * scale + origin; sizes scale alone.
struct ViewTransform {
    float originX = 0, originY = 0;  // screen pixels
    float scale = 0;
    float panX = 0, panY = 0;  // layout units

    float ToScreenX(float x) const { return (x + panX) * scale + originX; }
    float ToScreenY(float y) const { return (y + panY) * scale + originY; }
    float ToScreenSize(float size) const { return size * scale; }
};

// Every record array and the layout-wide settings of one layout.
struct LayoutRecords {
    std::array<LampRecord, kLampCount> lamps{};
    std::array<AlwaysLitLampRecord, kAlwaysLitLampCount> alwaysLitLamps{};
    std::array<FloTubeRecord, kFloTubeCount> floTubes{};
    std::array<PrismRecord, kPrismCount> prisms{};
    std::array<ReelRecord, kReelCount> reels{};
    std::array<AlphaDisplayRecord, kAlphaDisplayCount> alphaDisplays{};
    std::array<DotAlphaRecord, kDotAlphaCount> dotAlphas{};
    std::array<SegmentDigitRecord, kSegmentDigitCount> segmentDigits{};
    std::array<SegmentLampRecord, kSegmentLampCount> segmentLamps{};
    std::array<CoinLampRecord, kCoinLampCount> coinLamps{};
    std::array<CoinMechRecord, kCoinMechCount> coinMechs{};
    std::array<MeterRecord, kMeterCount> meters{};

    uint8_t dipStates[kDipCount] = {};
    std::array<std::string, kDipCount> dipNames;  // at most kDipNameMaxLength characters each
    uint8_t switch60On = 0;
    uint8_t percentIndex = 0;  // 0..16
    uint8_t stakeIndex = 0;    // 0..8
    uint8_t prizeIndex = 0;    // 0..16
    LayoutRect viewRect;       // the machine's visible area
    uint8_t scaling = 0;       // "../Config.txt" SCALING; 0 forces the view scale to 1.0 at load
    ViewTransform view;        // not saved
};
