// The demo layout's data stream "TestSave.tst", as the game screen's save would write it for the demo
// layout as placed, with the core holding the demo's hopper settings.
#pragma once

#include <cstdint>
#include <vector>

namespace demogen {

std::vector<uint8_t> demoLayoutStream();

}  // namespace demogen
