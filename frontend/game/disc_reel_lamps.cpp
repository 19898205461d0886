/*
 * Holds the fixed lamp-number table for disc reels and copies it into the record of every shown
 * disc reel, overwriting whatever lamp numbers the layout gave.
 */
#include "frontend/game/disc_reel_lamps.h"

#include <algorithm>

// One entry per light, in light order; its size is kReelLampNumbers, the count std::copy writes
// into each reel's lampNumbers.
const std::array<uint16_t, kReelLampNumbers> kDiscReelLampTable{
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38,  // 0 to 8
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,  // 9 to 17
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,  // 18 to 26
    0x63,                                                  // 27
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,              // 28 to 34
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4,                          // 35 to 39
    0x67,                                                  // 40
    0x70, 0x71, 0x72, 0x73, 0x74,                          // 41 to 45
    0x60, 0x61, 0x62,                                      // 46 to 48
    0x64, 0x65, 0x66,                                      // 49 to 51
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05,                    // 52 to 57
    0x10, 0x11, 0x12,                                      // 58 to 60
    0xC4, 0xC5, 0xC6,                                      // 61 to 63
};

void KeepDiscReelLamps(LayoutRecords& records)
{
    // Hidden reels and reels of other types keep their own lamp numbers; every call goes over all
    // reels, so running it again after an edit restores the table.
    for (ReelRecord& reel : records.reels)
        if (reel.shown != 0 && reel.type == kDiscReel)
            std::copy(kDiscReelLampTable.begin(), kDiscReelLampTable.end(), reel.lampNumbers);
}
