// The demo layout's component records and machine settings, made from its placement (demo_placement.h):
// what the layout data stream "TestSave.tst" holds besides the core's payout tubes and hoppers.
#pragma once

#include "frontend/game/layout_records.h"

namespace demogen {

// Fills fresh (zeroed) records with every component the placement defines, shown but for the dot display,
// and the settings of coin mechanism 0 and the reels; everything else stays hidden and zero.
void fillDemoRecords(LayoutRecords& records);

}  // namespace demogen
