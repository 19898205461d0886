// The fixed lamps of a disc reel.
#pragma once

#include <array>
#include <cstdint>

#include "frontend/game/layout_records.h"

// The lamps a disc reel's 64 lights are taken from, in light order.
extern const std::array<uint16_t, kReelLampNumbers> kDiscReelLampTable;

// Every shown disc reel gets the table as its lamp numbers, whatever the layout file or the editor gave it: its
// fields show the table's and a save stores them.
void KeepDiscReelLamps(LayoutRecords& records);
