// Scc, NOP, the trap instructions and the handlers of opcodes without an instruction of their own.
#include "conditions.h"
#include "opcode_table.h"
#include "operand.h"

void op_illegal(mc68000& c)
{
    c.exception_illegal();
}

namespace {

template <int CC, mode M>
void op_s(mc68000& c)
{
    operand<M, 1>::write(c, condition_holds<CC>(c) ? 0xFF : 0);
}

void op_nop(mc68000&) {}

void op_trap(mc68000& c)
{
    c.exception_trap_n(32 + (c.reg_ir & 15));
}

void op_trapv(mc68000& c)
{
    if (overflow_set(c)) c.exception_trap(7);
}

// TRAPcc with no operand (Skip 0) or with a word (2) or long (4) operand that is skipped unread.
template <int CC, int Skip>
void op_trapcc(mc68000& c)
{
    if (!c.model_68020_up()) {
        c.exception_illegal();
        return;
    }
    c.reg_pc += Skip;
    if (condition_holds<CC>(c)) c.exception_trap(7);
}

void op_line1010(mc68000& c)
{
    c.exception_1010();
}

void op_line1111(mc68000& c)
{
    c.exception_1111();
}

// No coprocessor exists: on the 68020 models the opcode does nothing and leaves its words unread.
void op_coprocessor(mc68000& c)
{
    if (!c.model_68020_up()) c.exception_1111();
}

}  // namespace

void add_scc_traps_records(op_record_list& out)
{
    add_record(out, op_line1010, 0xF000, 0xA000, {4, 4, 4}, "op_line1010");
    add_record(out, op_line1111, 0xF000, 0xF000, {4, 4, 4}, "op_line1111");
    add_record(out, op_coprocessor, 0xF180, 0xF080, {0, 0, 4}, "op_coprocessor");  // cpBcc
    add_record(out, op_coprocessor, 0xF1C0, 0xF000, {0, 0, 4}, "op_coprocessor");  // cpGEN
    add_record(out, op_coprocessor, 0xF1C0, 0xF040, {0, 0, 4}, "op_coprocessor");  // cpScc
    add_record(out, op_coprocessor, 0xF1F8, 0xF048, {0, 0, 4}, "op_coprocessor");  // cpDBcc
    add_record(out, op_coprocessor, 0xF1F8, 0xF078, {0, 0, 4}, "op_coprocessor");  // cpTRAPcc

    for_each_index<16>([&]<int CC>() {
        const std::string cc = condition_names[CC];
        const uint16_t scc = uint16_t(0x50C0 | CC << 8);
        for_each_mode(byte_data_alterable_modes{}, [&]<mode M>() {
            // The register form costs 4 whatever the outcome, ST 6; memory forms 8 + the address time.
            const uint8_t cycles = uint8_t(M == mode::dn ? (CC == 0 ? 6 : 4) : 8 + ea_cycles(M, 1));
            const uint8_t cycles020 = uint8_t(M == mode::dn ? 4 : 6 + ea_cycles_68020(M));
            add_record(out, op_s<CC, M>, ea_record_mask(M), uint16_t(scc | mode_field(M)),
                       {cycles, cycles, cycles020}, op_name(("s" + cc).c_str(), 1, {mode_name(M)}));
        });
        // All 48 TRAPcc records are this family's, TRAPF (0x51FC) and TRAPF.W (0x51FA) included.
        add_record(out, op_trapcc<CC, 0>, 0xFFFF, uint16_t(0x50FC | CC << 8), {0, 0, 4}, "op_trap" + cc);
        add_record(out, op_trapcc<CC, 2>, 0xFFFF, uint16_t(0x50FA | CC << 8), {0, 0, 6},
                   "op_trap" + cc + "_w");
        add_record(out, op_trapcc<CC, 4>, 0xFFFF, uint16_t(0x50FB | CC << 8), {0, 0, 8},
                   "op_trap" + cc + "_l");
    });

    add_record(out, op_nop, 0xFFFF, 0x4E71, {4, 4, 2}, "op_nop");
    add_record(out, op_trap, 0xFFF0, 0x4E40, {4, 4, 4}, "op_trap");
    add_record(out, op_trapv, 0xFFFF, 0x4E76, {4, 4, 4}, "op_trapv");
    add_record(out, op_illegal, 0xFFFF, 0x4AFC, {4, 4, 4}, "op_illegal");
    add_record(out, op_illegal, 0xFFF8, 0x4848, {0, 10, 10}, "op_illegal");  // BKPT #n
}
