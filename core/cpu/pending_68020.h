// Handler of the forms that only the 68EC020 and 68020 have (CAS, CAS2, PACK, UNPK, CHK.L, CHK2,
// CMP2, the long multiplies and divides) while their 68020 bodies are still to be written. Every
// model takes the illegal-instruction exception before anything past the opcode is read, which
// is what the 68000 and 68010 must do anyway; on the 68020 models it stands in for the body.
#pragma once

#include "mc68000.h"

inline void op_68020_pending(mc68000& c)
{
    c.exception_illegal();
}
