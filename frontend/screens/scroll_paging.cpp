/*
 * Moves the layout table's first visible row by one page and sets the scroll buttons' states,
 * disabling a button once its end of the table is reached.
 */
#include "frontend/screens/scroll_paging.h"

#include "frontend/controls/mouse_state.h"

void ScrollDown(uint32_t& position, uint8_t& downState, uint8_t& upState, uint32_t layoutCount)
{
    if (position + kPageRows < layoutCount) {
        position += kPageRows;
        upState = mouse_state::kIdle;
    } else if (position < layoutCount) {
        // This clamps to the last full page. For example, 25 layouts at position 20 give position
        // 15, which shows rows 15 to 24; fewer than 10 layouts give 0.
        position = layoutCount >= kPageRows ? layoutCount - kPageRows : 0;
        downState = mouse_state::kDisabled;
        upState = mouse_state::kIdle;
    } else {
        downState = mouse_state::kDisabled;
    }
}

void ScrollUp(uint32_t& position, uint8_t& downState, uint8_t& upState, uint32_t layoutCount)
{
    if (position == 0) {
        upState = mouse_state::kDisabled;
        downState = layoutCount <= kPageRows ? mouse_state::kDisabled : mouse_state::kIdle;
    } else {
        upState = mouse_state::kIdle;
    }
    position = position >= kPageRows ? position - kPageRows : 0;
}
