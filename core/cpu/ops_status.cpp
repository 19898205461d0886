// Instructions on SR, CCR, USP and the control registers, and RTE, STOP and RESET.
#include "opcode_table.h"
#include "operand.h"
#include "ops_logical.h"

namespace {

using logical_family::combine;
using logical_family::logic;

// The privileged instructions raise a privilege violation in user mode before reading anything.
bool privilege_violated(mc68000& c)
{
    // Supervisor mode passes; in user mode the exception is raised here, and each caller returns
    // at once without touching its operands.
    if (c.flag_s) return false;
    c.exception_privilege();
    return true;
}

template <logic Op>
void op_logic_ccr(mc68000& c)
{
    // CCR is the low five bits of SR, and the immediate word is combined with them with no
    // privilege check. Example: ANDI with 0xFB on a CCR of 0x1F gives 0x1B, clearing 0x04.
    c.set_ccr(combine<Op>(c.get_sr() & 0x1F, c.read_imm_16()));
}

template <logic Op>
void op_logic_sr(mc68000& c)
{
    // The check comes before read_imm_16, so a user-mode attempt leaves the immediate word unread.
    if (privilege_violated(c)) return;
    c.set_sr(combine<Op>(c.get_sr(), c.read_imm_16()));
}

template <mode M>
void op_move_from_ccr(mc68000& c)
{
    // This form exists from the 68010 on; the 68000 takes the illegal-instruction exception before
    // its operand address is worked out.
    if (!c.model_68010_up()) {
        c.exception_illegal();
        return;
    }
    operand<M, 2>::write(c, c.get_sr() & 0x1F);
}

template <mode M>
void op_move_to_ccr(mc68000& c)
{
    // A word operand goes whole to set_ccr; unlike MOVE to SR, this form has no privilege check.
    c.set_ccr(operand<M, 2>::read(c));
}

template <mode M>
void op_move_from_sr(mc68000& c)
{
    // Not privileged on the 68000 alone.
    if (c.cpu_type != M68000 && privilege_violated(c)) return;
    operand<M, 2>::write(c, c.get_sr());
}

template <mode M>
void op_move_to_sr(mc68000& c)
{
    if (privilege_violated(c)) return;
    // The operand is read only after the check, so in user mode its address and memory access are
    // skipped.
    c.set_sr(operand<M, 2>::read(c));
}

void op_move_l_an_usp(mc68000& c)
{
    if (privilege_violated(c)) return;
    // sp_bank[0] holds the user stack pointer while in supervisor mode. The low three opcode bits
    // choose An, reg_da[8..15].
    c.sp_bank[0] = c.reg_da[8 + (c.reg_ir & 7)];
}

void op_move_l_usp_an(mc68000& c)
{
    if (privilege_violated(c)) return;
    c.reg_da[8 + (c.reg_ir & 7)] = c.sp_bank[0];
}

// The storage of a control register code, or nullptr for a code the model does not have.
uint32_t* control_register(mc68000& c, uint32_t code)
{
    switch (code) {
        case 0x000:
            return &c.reg_sfc;
        case 0x001:
            return &c.reg_dfc;
        case 0x800:
            return &c.sp_bank[0];
        case 0x801:
            return &c.reg_vbr;
        default:
            break;
    }
    // Below the 68020 models any other code is unknown, and op_movec raises the
    // illegal-instruction exception.
    if (!c.model_68020_up()) return nullptr;
    switch (code) {
        case 0x002:
            return &c.reg_cacr;
        case 0x802:
            return &c.reg_caar;
        case 0x803:
            // When M is set the MSP is the live A7, reg_da[15]; when M is clear it is held in
            // sp_bank[6]. ISP below is the reverse, with sp_bank[4].
            return c.flag_m ? &c.reg_da[15] : &c.sp_bank[6];  // MSP
        case 0x804:
            return c.flag_m ? &c.sp_bank[4] : &c.reg_da[15];  // ISP
        default:
            return nullptr;
    }
}

template <bool ToControl>
void op_movec(mc68000& c)
{
    // The model is tested before privilege, so a 68000 takes illegal instruction even in user
    // mode; the extension word is read only after both checks.
    if (!c.model_68010_up()) {
        c.exception_illegal();
        return;
    }
    if (privilege_violated(c)) return;
    const uint32_t word = c.read_imm_16();
    // Bits 11-0 choose the control register, and bits 15-12 index reg_da 0-15 (D0-D7, then A0-A7).
    // Example: word 0x8801 pairs A0 with VBR.
    const uint32_t code = word & 0xFFF;
    uint32_t* control = control_register(c, code);
    if (!control) {
        c.exception_illegal();
        return;
    }
    uint32_t& general = c.reg_da[word >> 12];
    if constexpr (ToControl)
        *control = (code <= 0x001) ? general & 7 : general;  // SFC and DFC keep 3 bits
    else
        general = *control;
}

// Format of the frame at A7: bits 15-12 of the format/vector word at A7 + 6.
uint32_t frame_format(mc68000& c)
{
    // The format/vector word follows the 2-byte SR and 4-byte PC, hence A7 + 6. The read does not
    // move A7.
    return c.read_16(c.reg_da[15] + 6) >> 12;
}

// Pops the SR and PC of a frame, drops the frame's `rest` bytes and resumes there.
void return_from_frame(mc68000& c, uint32_t rest)
{
    // SR is pulled first but set last, once A7 is past the whole frame, so any stack switch in
    // set_sr starts from the frame's end.
    uint32_t sr = c.pull_16();
    c.reg_pc = c.pull_32();
    c.reg_da[15] += rest;
    c.set_sr(sr);
}

void op_rte(mc68000& c)
{
    if (privilege_violated(c)) return;
    if (c.cpu_type == M68000) {
        return_from_frame(c, 0);
        return;
    }
    if (c.cpu_type & 3) {  // 68010
        // Only format 0 is taken here; rest 2 drops its format/vector word, 8 bytes in all.
        if (frame_format(c) != 0)
            c.exception_format_error();
        else
            return_from_frame(c, 2);
        return;
    }
    for (;;) {  // 68EC020, 68020: unwind throwaway frames until a normal one
        switch (frame_format(c)) {
            case 0:
                return_from_frame(c, 2);
                return;
            case 1: {
                uint32_t sr = c.pull_16();
                // Format 1: SR is taken, the PC and format word (6 bytes) are dropped, and the
                // next pass reads the format at A7 as set_sr_no_int leaves it.
                c.reg_da[15] += 6;
                c.set_sr_no_int(sr);
                break;
            }
            case 2:
                // Format 2 drops the format word and four more bytes, so the frame is 12 bytes.
                return_from_frame(c, 6);
                return;
            default:
                c.exception_format_error();
                return;
        }
    }
}

void op_stop(mc68000& c)
{
    if (privilege_violated(c)) return;
    uint32_t sr = c.read_imm_16();
    c.stopped |= 1;
    c.set_sr(sr);
    // Zeroing cycles_left leaves no budget for more instructions in this run.
    c.cycles_left = 0;
}

void op_reset(mc68000& c)
{
    if (privilege_violated(c)) return;
    c.ResetOut();
    // The time comes from cyc_reset, so the table's counts for RESET are all 0.
    c.cycles_left -= c.cyc_reset;
}

}  // namespace

void add_status_records(op_record_list& out)
{
    // Each record gives the handler, opcode mask, match value, three cycle counts and a name; mask
    // 0xFFFF matches one exact opcode.
    add_record(out, op_logic_ccr<logic::and_>, 0xFFFF, 0x023C, {20, 16, 12}, "op_andi_b_ccr");
    add_record(out, op_logic_ccr<logic::or_>, 0xFFFF, 0x003C, {20, 16, 12}, "op_ori_b_ccr");
    add_record(out, op_logic_ccr<logic::eor>, 0xFFFF, 0x0A3C, {20, 16, 12}, "op_eori_b_ccr");
    add_record(out, op_logic_sr<logic::and_>, 0xFFFF, 0x027C, {20, 16, 12}, "op_andi_w_sr");
    add_record(out, op_logic_sr<logic::or_>, 0xFFFF, 0x007C, {20, 16, 12}, "op_ori_w_sr");
    add_record(out, op_logic_sr<logic::eor>, 0xFFFF, 0x0A7C, {20, 16, 12}, "op_eori_w_sr");

    for_each_mode(data_alterable_modes{}, [&]<mode M>() {
        // MOVE SR,<ea>: 6 into a register, else 8 + the address time (-(An) as a source).
        const uint8_t from = uint8_t(M == mode::dn ? 6 : 8 + ea_cycles(M, 2));
        const uint8_t from_ccr = uint8_t(M == mode::dn ? 4 : 8 + ea_cycles(M, 2));
        const uint8_t from020 = uint8_t(M == mode::dn ? 8 : 12 + ea_cycles_68020(M));
        add_record(out, op_move_from_ccr<M>, ea_record_mask(M), uint16_t(0x42C0 | mode_field(M)),
                   {0, from_ccr, from020}, op_name("move", 2, {"ccr", mode_name(M)}));
        add_record(out, op_move_from_sr<M>, ea_record_mask(M), uint16_t(0x40C0 | mode_field(M)),
                   {from, from, from020}, op_name("move", 2, {"sr", mode_name(M)}));
    });
    for_each_mode(word_data_modes{}, [&]<mode M>() {
        const uint8_t to = uint8_t(12 + ea_cycles(M, 2));
        const uint8_t to020 = uint8_t(12 + ea_cycles_68020(M));
        add_record(out, op_move_to_ccr<M>, ea_record_mask(M), uint16_t(0x44C0 | mode_field(M)),
                   {to, to, to020}, op_name("move", 2, {mode_name(M), "ccr"}));
        add_record(out, op_move_to_sr<M>, ea_record_mask(M), uint16_t(0x46C0 | mode_field(M)),
                   {to, to, to020}, op_name("move", 2, {mode_name(M), "sr"}));
    });

    // Mask 0xFFF8 leaves the low three bits free for the address register number.
    add_record(out, op_move_l_an_usp, 0xFFF8, 0x4E60, {4, 6, 4}, "op_move_l_an_usp");
    add_record(out, op_move_l_usp_an, 0xFFF8, 0x4E68, {4, 6, 4}, "op_move_l_usp_an");
    // The template flag sets the direction: 0x4E7A reads a control register, and 0x4E7B writes
    // one.
    add_record(out, op_movec<false>, 0xFFFF, 0x4E7A, {0, 12, 6}, "op_movec_l_cr_rn");
    add_record(out, op_movec<true>, 0xFFFF, 0x4E7B, {0, 10, 12}, "op_movec_l_rn_cr");
    add_record(out, op_rte, 0xFFFF, 0x4E73, {20, 24, 20}, "op_rte");
    add_record(out, op_stop, 0xFFFF, 0x4E72, {4, 4, 8}, "op_stop");
    add_record(out, op_reset, 0xFFFF, 0x4E70, {0, 0, 0}, "op_reset");
}
