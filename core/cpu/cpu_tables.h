// Static cycle tables of the exception processing and of the 68020 index extension word.
#pragma once

#include <cstdint>

// Cycles of each exception vector; rows 68000, 68010, 68020. Only the 68000 row is selected.
extern const uint8_t (&exception_cycle_table)[3][256];

// Extra cycles of a 68020 full-format index word, indexed by its bits 5-0.
extern const uint8_t index_ea_cycle_table[64];
