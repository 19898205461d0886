// The execute loop as a template over the class that runs it. mc68000::execute runs it through the
// ten virtual operations. A machine class whose bus operations are final runs it for itself
// (execute_loop(*this, cycles)): its opcode fetches then call its SetFc and Read16 directly, and
// inline them, while the handlers reach it through the virtual operations as before.
#pragma once

#include "mc68000.h"

template <class Machine>
int execute_loop(Machine& m, int cycles)
{
    if (m.stopped) {
        // No instruction runs, but the machine's time passes so that an interrupt can end a STOP.
        m.cycles_left = 0;
        m.int_cycles = 0;
        m.Clock(cycles);
        return cycles;
    }

    // Cycle arithmetic wraps instead of overflowing whatever a restored state holds.
    m.cycles_left = int32_t(uint32_t(cycles) - m.int_cycles);
    m.int_cycles = 0;
    int32_t reported = cycles;
    do {
        m.reg_ppc = m.reg_pc;
        m.address_space = 1;
        // The opcode fetch, as read_imm_16 makes it.
        m.SetFc(m.flag_s | 2);
        m.reg_pc += 2;
        m.SetFc(m.flag_s | 2);
        const uint32_t opcode = m.Read16((m.reg_pc - 2) & m.address_mask) & 0xFFFF;
        m.reg_ir = opcode;
        m.op_jump_table[opcode](m);
        m.cycles_left -= m.cyc_instruction[opcode];
        m.Clock(int32_t(uint32_t(reported) - uint32_t(m.cycles_left)));
        reported = m.cycles_left;
    } while (m.cycles_left > 0);

    m.reg_ppc = m.reg_pc;
    m.cycles_left = int32_t(uint32_t(m.cycles_left) - m.int_cycles);
    m.int_cycles = 0;
    return int32_t(uint32_t(cycles) - uint32_t(m.cycles_left));
}
