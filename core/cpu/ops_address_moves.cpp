// LEA, PEA, LINK, UNLK, EXG, SWAP, EXT, EXTB, MOVEQ and CLR.
#include "flag_rules.h"
#include "opcode_table.h"
#include "operand.h"

namespace {

// reg_da holds D0-D7 then A0-A7, so `bank` 0 picks a data register and 8 an address register; this
// one takes its number from opcode bits 11-9.
uint32_t& register_x(mc68000& c, int bank)
{
    return c.reg_da[bank + ((c.reg_ir >> 9) & 7)];
}

// Same as register_x, but the register number comes from opcode bits 2-0.
uint32_t& register_y(mc68000& c, int bank)
{
    return c.reg_da[bank + (c.reg_ir & 7)];
}

constexpr int data = 0, address = 8;

template <mode M>
void op_lea(mc68000& c)
{
    // LEA stores the effective address itself and reads no memory.
    register_x(c, address) = operand<M, 4>::address(c);
}

template <mode M>
void op_pea(mc68000& c)
{
    c.push_32(operand<M, 4>::address(c));
}

// LINK An (Reg7 for the A7 record, which writes the already decremented A7).
template <int Bytes, bool Reg7>
void op_link(mc68000& c)
{
    // LINK.L exists only from the 68020 on; earlier models take the illegal-instruction exception
    // before the stack changes.
    if constexpr (Bytes == 4) {
        if (!c.model_68020_up()) {
            c.exception_illegal();
            return;
        }
    }
    uint32_t& an = Reg7 ? c.reg_da[15] : register_y(c, address);
    // Example: A7 = 0x1000 and LINK A6,#-8 gives [0xFFC] = old A6, A6 = 0xFFC, A7 = 0xFF4.
    c.reg_da[15] -= 4;
    c.write_32(c.reg_da[15], an);
    an = c.reg_da[15];
    // The displacement is a sign-extended word or a long, added to A7 after An already holds the
    // frame pointer.
    c.reg_da[15] += Bytes == 4 ? c.read_imm_32() : sext16(c.read_imm_16());
}

template <bool Reg7>
void op_unlk(mc68000& c)
{
    uint32_t& an = Reg7 ? c.reg_da[15] : register_y(c, address);
    // The frame is saved first because, when Reg7 is set, `an` is A7 and the next line changes it.
    const uint32_t frame = an;
    c.reg_da[15] = frame + 4;
    // For UNLK A7 this load overwrites the frame + 4 just stored, so A7 ends up with the long read
    // from the frame.
    an = c.read_32(frame);
}

template <int BankX, int BankY>
void op_exg(mc68000& c)
{
    // The Dn,An form takes the data register from bits 11-9 and the address register from bits
    // 2-0.
    std::swap(register_x(c, BankX), register_y(c, BankY));
}

void op_swap_w_dn(mc68000& c)
{
    uint32_t& dn = register_y(c, data);
    dn = dn << 16 | dn >> 16;
    // The flags come from all 32 bits after the halves are exchanged.
    set_logic_flags<4>(c, dn);
}

void op_ext_w_dn(mc68000& c)
{
    uint32_t& dn = register_y(c, data);
    // Only the low word changes: e.g. 0x123456F0 becomes 0x1234FFF0.
    dn = (dn & 0xFFFF0000) | (sext8(dn) & 0xFFFF);
    // Shifting right by 8 puts bit 15 of the word result in bit 7 of flag_n, and Z looks only at
    // the low word.
    c.flag_n = dn >> 8;
    c.flag_not_z = dn & 0xFFFF;
    c.flag_v = 0;
    c.flag_c = 0;
}

void op_ext_l_dn(mc68000& c)
{
    uint32_t& dn = register_y(c, data);
    dn = sext16(dn);
    set_logic_flags<4>(c, dn);
}

void op_extb_l_dn(mc68000& c)
{
    if (!c.model_68020_up()) {
        c.exception_illegal();
        return;
    }
    uint32_t& dn = register_y(c, data);
    dn = sext8(dn);
    set_logic_flags<4>(c, dn);
}

void op_moveq_l_q_dn(mc68000& c)
{
    uint32_t& dn = register_x(c, data);
    // MOVEQ sign-extends the opcode's low byte, e.g. 0x70FF gives 0xFFFFFFFF.
    dn = sext8(c.reg_ir);
    set_logic_flags<4>(c, dn);
}

template <int Bytes, mode M>
void op_clr(mc68000& c)
{
    // CLR writes 0 without reading the destination first; X is left unchanged.
    operand<M, Bytes>::write(c, 0);
    c.flag_n = 0;
    c.flag_not_z = 0;
    c.flag_v = 0;
    c.flag_c = 0;
}

// 68000 cycles of LEA and PEA by mode (PEA (An) is charged 10, two less than the chip).
constexpr int lea_cycles(mode m)
{
    switch (m) {
        case mode::ind:
            return 4;
        case mode::disp:
        case mode::absw:
        case mode::pcdisp:
            return 8;
        default:
            return 12;  // index, absl, pcindex
    }
}

template <int Bytes>
void add_clr_records(op_record_list& out, uint16_t base)
{
    auto add = [&]<mode M>() {
        // CLR.B and CLR.W: 4 into a register, else 8 + the address time; CLR.L: 6, else 12 + it.
        const int reg = Bytes == 4 ? 6 : 4, mem = Bytes == 4 ? 12 : 8;
        // CLR.W D3 takes 4 cycles, and CLR.L to memory takes 12 plus the operand's address time.
        const uint8_t cycles = uint8_t(M == mode::dn ? reg : mem + ea_cycles(M, Bytes));
        const uint8_t cycles020 = uint8_t(M == mode::dn ? 2 : 4 + ea_cycles_68020(M));
        add_record(out, op_clr<Bytes, M>, ea_record_mask(M), uint16_t(base | mode_field(M)),
                   {cycles, cycles, cycles020}, op_name("clr", Bytes, {mode_name(M)}));
    };
    if constexpr (Bytes == 1)
        for_each_mode(byte_data_alterable_modes{}, add);
    else
        for_each_mode(data_alterable_modes{}, add);
}

}  // namespace

void add_address_moves_records(op_record_list& out)
{
    // Only control modes are used: each has an address, and none steps a register.
    for_each_mode(control_modes{}, [&]<mode M>() {
        const uint8_t lea = uint8_t(lea_cycles(M));
        // PEA costs 8 more than LEA, except for (An), which costs 10.
        const uint8_t pea = uint8_t(M == mode::ind ? 10 : lea + 8);
        const uint8_t ea020 = uint8_t(ea_cycles_68020(M));
        add_record(out, op_lea<M>, ea_record_mask(M, 0x0E00), uint16_t(0x41C0 | mode_field(M)),
                   {lea, lea, uint8_t(2 + ea020)}, op_name("lea", 4, {mode_name(M), "an"}));
        add_record(out, op_pea<M>, ea_record_mask(M), uint16_t(0x4840 | mode_field(M)),
                   {pea, pea, uint8_t(5 + ea020)}, op_name("pea", 4, {mode_name(M)}));
    });
    // Three MOVEA forms do exactly what a LEA does and carry MOVEA's cycles.
    add_record(out, op_lea<mode::ind>, 0xF1F8, 0x2048, {4, 4, 2}, "op_lea_l_ind_an");      // MOVEA.L An,An
    // The absolute-word address is the sign-extended extension word, which matches the result of
    // MOVEA.W of an immediate.
    add_record(out, op_lea<mode::absw>, 0xF1FF, 0x307C, {8, 8, 4}, "op_lea_l_absw_an");    // MOVEA.W #,An
    add_record(out, op_lea<mode::absl>, 0xF1FF, 0x207C, {12, 12, 6}, "op_lea_l_absl_an");  // MOVEA.L #,An

    add_record(out, op_link<2, false>, 0xFFF8, 0x4E50, {16, 16, 5}, "op_link_w_an");
    add_record(out, op_link<2, true>, 0xFFFF, 0x4E57, {16, 16, 5}, "op_link_w_a7");
    // The 68000 columns are 0 because these handlers raise the illegal exception on that model.
    add_record(out, op_link<4, false>, 0xFFF8, 0x4808, {0, 0, 6}, "op_link_l_an");
    add_record(out, op_link<4, true>, 0xFFFF, 0x480F, {0, 0, 6}, "op_link_l_a7");
    add_record(out, op_unlk<false>, 0xFFF8, 0x4E58, {12, 12, 6}, "op_unlk_l_an");
    add_record(out, op_unlk<true>, 0xFFFF, 0x4E5F, {12, 12, 6}, "op_unlk_l_a7");

    add_record(out, op_exg<data, data>, 0xF1F8, 0xC140, {6, 6, 2}, "op_exg_l_dn_dn");
    add_record(out, op_exg<address, address>, 0xF1F8, 0xC148, {6, 6, 2}, "op_exg_l_an_an");
    add_record(out, op_exg<data, address>, 0xF1F8, 0xC188, {6, 6, 2}, "op_exg_l_dn_an");
    add_record(out, op_swap_w_dn, 0xFFF8, 0x4840, {4, 4, 4}, "op_swap_w_dn");
    add_record(out, op_ext_w_dn, 0xFFF8, 0x4880, {4, 4, 4}, "op_ext_w_dn");
    add_record(out, op_ext_l_dn, 0xFFF8, 0x48C0, {4, 4, 4}, "op_ext_l_dn");
    add_record(out, op_extb_l_dn, 0xFFF8, 0x49C0, {0, 0, 4}, "op_extb_l_dn");
    // The mask leaves the register bits and the data byte free, and bit 8 must be 0.
    add_record(out, op_moveq_l_q_dn, 0xF100, 0x7000, {4, 4, 2}, "op_moveq_l_q_dn");

    add_clr_records<1>(out, 0x4200);
    add_clr_records<2>(out, 0x4240);
    add_clr_records<4>(out, 0x4280);
}
