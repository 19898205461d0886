// Forms that only the 68EC020 and 68020 have (CAS, CAS2, PACK, UNPK, CHK.L, CHK2, CMP2, the long
// multiplies and divides): the 68000 and 68010 take the illegal-instruction exception before
// anything past the opcode is read.
#pragma once

#include "mc68000.h"

template <m68k_handler Body>
void only_on_68020(mc68000& c)
{
    if (!c.model_68020_up()) {
        c.exception_illegal();
        return;
    }
    Body(c);
}
