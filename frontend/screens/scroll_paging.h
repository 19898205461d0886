// Paging of the layout picker's table with its scroll buttons.
#pragma once

#include <cstdint>

constexpr uint32_t kPageRows = 10;

// One page down or up, with the scroll buttons' mouse states (idle, or disabled at the ends).
void ScrollDown(uint32_t& position, uint8_t& downState, uint8_t& upState, uint32_t layoutCount);
void ScrollUp(uint32_t& position, uint8_t& downState, uint8_t& upState, uint32_t layoutCount);
