// The frame of a trap exception (CHK, CHK2, TRAPV, TRAPcc, zero divide) on the 68EC020 and 68020.
#pragma once

#include "single_instruction.h"

// The last run took the trap `vector`: a format 2 frame below the stack top (SR, the next
// instruction's address, the format/vector word, the trapping instruction's address), the
// handler as the next PC.
inline void expect_trap_frame_68020(single_instruction& c, uint32_t vector, uint32_t stacked_pc,
                                    uint32_t stacked_sr)
{
    EXPECT_EQ(c.reg_pc, handler_of(vector));
    EXPECT_EQ(c.a(7), stack_top - 12);
    EXPECT_EQ(c.peek16(stack_top - 12), stacked_sr);
    EXPECT_EQ(c.peek32(stack_top - 10), stacked_pc);
    EXPECT_EQ(c.peek16(stack_top - 6), 0x2000 | vector * 4);
    EXPECT_EQ(c.peek32(stack_top - 4), program_start);
}
