// MOVES (68010 on), and CALLM and RTM (68EC020 and 68020), which exist as opcodes only: no module
// descriptor is read and nothing is stacked. TRAPF and TRAPF.W, which share the CALLM (An) and
// RTM handlers' effect, are registered with the other TRAPcc forms.
#include "opcode_table.h"
#include "operand.h"

namespace {

// MOVES <ea>,Rn and MOVES Rn,<ea>: the one instruction whose accesses carry a function code taken
// from a register (SFC for reads, DFC for writes), never ORed with the supervisor bit.
template <int Bytes, mode M>
void op_moves(mc68000& c)
{
    if (!c.model_68010_up()) {
        c.exception_illegal();
        return;
    }
    if (!c.flag_s) {
        c.exception_privilege();
        return;
    }
    const uint32_t word = c.read_imm_16();
    // (An)+ and -(An) step here, before the register below is taken: MOVES.B A0,(A0)+ writes
    // the low byte of the advanced A0.
    const uint32_t address = operand<M, Bytes>::address(c);
    uint32_t& rn = c.reg_da[word >> 12];
    const bool to_memory = word & 0x800;
    if (to_memory) {
        c.SetFc(c.reg_dfc);
        const uint32_t value = rn & size_mask<Bytes>;
        if constexpr (Bytes == 1)
            c.Write8(address & c.address_mask, value);
        else if constexpr (Bytes == 2)
            c.Write16(address & c.address_mask, value);
        else
            c.Write32(address & c.address_mask, value);
    } else {
        uint32_t value;
        if constexpr (Bytes == 1)
            value = c.read_8_fc(address, c.reg_sfc);
        else if constexpr (Bytes == 2)
            value = c.read_16_fc(address, c.reg_sfc);
        else
            value = c.read_32_fc(address, c.reg_sfc);
        if (word & 0x8000)  // an address register takes the value sign-extended
            rn = Bytes == 1 ? sext8(value) : Bytes == 2 ? sext16(value) : value;
        else
            rn = (rn & ~size_mask<Bytes>) | value;
    }
    // The 68020 models take two cycles more for a long, and for a read into a register.
    if (c.model_68020_up() && (Bytes == 4 || !to_memory)) c.cycles_left -= 2;
}

// CALLM #<data>,<ea>: the effective address is formed on the words after the opcode and thrown
// away, then one more word is skipped.
template <mode M>
void op_callm(mc68000& c)
{
    if (!c.model_68020_up()) {
        c.exception_illegal();
        return;
    }
    if constexpr (M != mode::ind) (void)operand<M, 4>::address(c);
    c.reg_pc += 2;
}

void op_rtm(mc68000& c)
{
    if (!c.model_68020_up()) c.exception_illegal();
}

// Estimates of the 68010's and the 68020's times (neither column is ever selected for timing).
constexpr uint8_t moves_cycles_68010(int bytes, mode m)
{
    return uint8_t(14 + ea_cycles(m, bytes));
}

constexpr uint8_t moves_cycles_68020(mode m)
{
    return uint8_t(5 + ea_cycles_68020(m));
}

template <int Bytes>
void add_moves_records(op_record_list& out, uint16_t base)
{
    auto add = [&]<mode M>() {
        add_record(out, op_moves<Bytes, M>, ea_record_mask(M), uint16_t(base | mode_field(M)),
                   {0, moves_cycles_68010(Bytes, M), moves_cycles_68020(M)},
                   op_name("moves", Bytes, {mode_name(M)}));
    };
    for_each_mode(modes_for_size<Bytes, byte_memory_alterable_modes, memory_alterable_modes>{}, add);
}

}  // namespace

void add_moves_callm_records(op_record_list& out)
{
    add_moves_records<1>(out, 0x0E00);
    add_moves_records<2>(out, 0x0E40);
    add_moves_records<4>(out, 0x0E80);

    for_each_mode(control_modes{}, [&]<mode M>() {
        // (xxx).W reads one word and drops it, as (d16,An) does: the (d16,An) handler serves it.
        constexpr mode handler_mode = M == mode::absw ? mode::disp : M;
        add_record(out, op_callm<handler_mode>, ea_record_mask(M), uint16_t(0x06C0 | mode_field(M)),
                   {0, 0, uint8_t(60 + ea_cycles_68020(M))},
                   std::string("op_callm_") + mode_name(handler_mode));
    });
    add_record(out, op_rtm, 0xFFF0, 0x06C0, {0, 0, 19}, "op_rtm");  // RTM Dn and RTM An
}
