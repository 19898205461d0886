// Branches, DBcc, jumps, subroutine calls and returns.
#include "conditions.h"
#include "opcode_table.h"
#include "operand.h"

namespace {

// A BRA or JMP to itself is a wait loop: the rest of the time slice goes to the machine at once.
void end_slice_on_self_jump(mc68000& c)
{
    // Call this only after reg_pc holds the target, because the check compares it with reg_ppc.
    // Zeroing cycles_left makes the rest of the slice pass at once.
    if (c.reg_pc == c.reg_ppc) c.cycles_left = 0;
}

// reg_pc past a 16-bit displacement: the target is the extension word's address + d16.
void branch_16(mc68000& c)
{
    // reg_pc is already 2 past the extension word, so 2 is taken off. With the opcode at 0x1000
    // and d16 = 0xFFFE, the target is 0x1004 - 2 - 2 = 0x1000, which is a branch to itself.
    // Wrapping unsigned addition handles backward displacements.
    uint32_t d16 = sext16(c.read_imm_16());
    c.reg_pc += d16 - 2;
}

// This is the long form of branch_16: after the read, reg_pc is 4 past the displacement, so 4 is
// taken off.
void branch_32(mc68000& c)
{
    uint32_t d32 = c.read_imm_32();
    c.reg_pc += d32 - 4;
}

// The 8-bit displacement is the low byte of reg_ir, added to reg_pc, which already points past the
// opcode. A branch that is not taken also subtracts cyc_bcc_b_not_taken.
template <int CC>
void op_b_s(mc68000& c)
{
    if (condition_holds<CC>(c))
        c.reg_pc += sext8(c.reg_ir);
    else
        c.cycles_left -= c.cyc_bcc_b_not_taken;
}

template <int CC>
void op_b_w(mc68000& c)
{
    if (condition_holds<CC>(c)) {
        branch_16(c);
    } else {
        // When the branch is not taken, the displacement word is skipped without being read.
        c.reg_pc += 2;
        c.cycles_left -= c.cyc_bcc_w_not_taken;
    }
}

template <int CC>
void op_b_l(mc68000& c)
{
    // Models before the 68020 take the illegal-instruction exception before any extension word is
    // read, which matches the 0 in the first two cycle columns of the record.
    if (!c.model_68020_up()) {
        c.exception_illegal();
        return;
    }
    if (condition_holds<CC>(c))
        branch_32(c);
    else
        c.reg_pc += 4;
}

void op_bra_s(mc68000& c)
{
    c.reg_pc += sext8(c.reg_ir);
    end_slice_on_self_jump(c);
}

void op_bra_w(mc68000& c)
{
    branch_16(c);
    end_slice_on_self_jump(c);
}

void op_bra_l(mc68000& c)
{
    if (!c.model_68020_up()) {
        c.exception_illegal();
        return;
    }
    branch_32(c);
    end_slice_on_self_jump(c);
}

// The pushed return address is reg_pc, which is already past the opcode, so RTS resumes at the
// next instruction.
void op_bsr_s(mc68000& c)
{
    c.push_32(c.reg_pc);
    c.reg_pc += sext8(c.reg_ir);
}

void op_bsr_w(mc68000& c)
{
    // The displacement is read before the push, so the return address lies past the extension
    // word.
    uint32_t d16 = sext16(c.read_imm_16());
    c.push_32(c.reg_pc);
    c.reg_pc += d16 - 2;
}

void op_bsr_l(mc68000& c)
{
    if (!c.model_68020_up()) {
        c.exception_illegal();
        return;
    }
    uint32_t d32 = c.read_imm_32();
    c.push_32(c.reg_pc);
    c.reg_pc += d32 - 4;
}

// Decrements the low word of the DBcc counter; true while it has not expired (reached 0xFFFF).
bool count_down(mc68000& c)
{
    // Bits 2-0 of the opcode select the data register. Only its low word counts down: 0x00010000
    // becomes 0x0001FFFF, and the function returns false because the counter has expired.
    uint32_t& dn = c.reg_da[c.reg_ir & 7];
    uint32_t low = (dn - 1) & 0xFFFF;
    dn = (dn & 0xFFFF0000) | low;
    return low != 0xFFFF;
}

template <int CC>
void op_db(mc68000& c)
{
    // For CC 0 the loop ends at once: the displacement is skipped, and the counter is never
    // touched.
    if constexpr (CC == 0) {
        c.reg_pc += 2;
    } else if constexpr (CC == 1) {
        // DBF costs its table cycles on both paths.
        if (count_down(c))
            branch_16(c);
        else
            c.reg_pc += 2;
    } else {
        // When the condition holds, the loop ends without decrementing the counter.
        if (condition_holds<CC>(c)) {
            c.reg_pc += 2;
        } else if (count_down(c)) {
            branch_16(c);
            c.cycles_left -= c.cyc_dbcc_not_expired;
        } else {
            c.reg_pc += 2;
            c.cycles_left -= c.cyc_dbcc_expired;
        }
    }
}

template <mode M>
void op_jmp(mc68000& c)
{
    c.reg_pc = operand<M, 4>::address(c);
    end_slice_on_self_jump(c);
}

template <mode M>
void op_jsr(mc68000& c)
{
    // The target is computed first, because computing it can read extension words and advance
    // reg_pc. The pushed return address then lies past those words.
    uint32_t target = operand<M, 4>::address(c);
    c.push_32(c.reg_pc);
    c.reg_pc = target;
}

void op_rts(mc68000& c)
{
    c.reg_pc = c.pull_32();
}

void op_rtr(mc68000& c)
{
    // The CCR word is pulled first, then the return address, as they lie on the stack.
    c.set_ccr(c.pull_16());
    c.reg_pc = c.pull_32();
}

void op_rtd(mc68000& c)
{
    if (!c.model_68010_up()) {
        c.exception_illegal();
        return;
    }
    // The return address is pulled first. Then the sign-extended immediate is added to A7, which
    // releases that many more bytes. The immediate is read before reg_pc is replaced, because
    // reading it uses the current reg_pc.
    uint32_t new_pc = c.pull_32();
    c.reg_da[15] += sext16(c.read_imm_16());
    c.reg_pc = new_pc;
}

// 68000 cycles of JMP and JSR by mode (JMP (d8,An,Xn) is charged 12, two less than the chip).
constexpr int jmp_cycles(mode m)
{
    switch (m) {
        case mode::ind:
            return 8;
        case mode::disp:
        case mode::absw:
        case mode::pcdisp:
            return 10;
        case mode::index:
        case mode::absl:
            return 12;
        default:
            return 14;  // pcindex
    }
}

constexpr int jsr_cycles(mode m)
{
    switch (m) {
        case mode::ind:
            return 16;
        case mode::disp:
        case mode::absw:
        case mode::pcdisp:
            return 18;
        case mode::absl:
            return 20;
        default:
            return 22;  // index, pcindex
    }
}

}  // namespace

void add_flow_records(op_record_list& out)
{
    for_each_index<16>([&]<int CC>() {
        const std::string cc = condition_names[CC];
        const uint16_t base = uint16_t(0x6000 | CC << 8);
        // Bcc is built only for CC 2 and above, because 0x60xx and 0x61xx are BRA and BSR, whose
        // records are added below.
        if constexpr (CC >= 2) {
            add_record(out, op_b_s<CC>, 0xFF00, base, {8, 8, 6}, "op_b" + cc + "_s");
            add_record(out, op_b_w<CC>, 0xFFFF, base, {10, 10, 6}, "op_b" + cc + "_w");
            // A displacement byte of 0xFF selects the long form, and 0x00 selects the word form.
            // Both forms use a full-word mask.
            add_record(out, op_b_l<CC>, 0xFFFF, base | 0xFF, {0, 0, 6}, "op_b" + cc + "_l");
        }
        // op_db subtracts no extra cycles for CC 1, so its 14 covers both outcomes. The other
        // conditions get 12 plus what op_db subtracts.
        const uint8_t db = CC == 1 ? 14 : 12;
        add_record(out, op_db<CC>, 0xFFF8, uint16_t(0x50C8 | CC << 8), {db, db, 6}, "op_db" + cc);
    });

    add_record(out, op_bra_s, 0xFF00, 0x6000, {10, 10, 10}, "op_bra_s");
    add_record(out, op_bra_w, 0xFFFF, 0x6000, {10, 10, 10}, "op_bra_w");
    add_record(out, op_bra_l, 0xFFFF, 0x60FF, {0, 0, 10}, "op_bra_l");
    add_record(out, op_bsr_s, 0xFF00, 0x6100, {18, 18, 7}, "op_bsr_s");
    add_record(out, op_bsr_w, 0xFFFF, 0x6100, {18, 18, 7}, "op_bsr_w");
    add_record(out, op_bsr_l, 0xFFFF, 0x61FF, {0, 0, 7}, "op_bsr_l");

    for_each_mode(control_modes{}, [&]<mode M>() {
        const uint8_t ea020 = uint8_t(ea_cycles_68020(M));
        const uint8_t jmp = uint8_t(jmp_cycles(M)), jsr = uint8_t(jsr_cycles(M));
        add_record(out, op_jmp<M>, ea_record_mask(M), uint16_t(0x4EC0 | mode_field(M)),
                   {jmp, jmp, uint8_t(1 + ea020)}, std::string("op_jmp_") + mode_name(M));
        add_record(out, op_jsr<M>, ea_record_mask(M), uint16_t(0x4E80 | mode_field(M)),
                   {jsr, jsr, uint8_t(4 + ea020)}, std::string("op_jsr_") + mode_name(M));
    });

    add_record(out, op_rts, 0xFFFF, 0x4E75, {16, 16, 10}, "op_rts");
    add_record(out, op_rtr, 0xFFFF, 0x4E77, {20, 20, 14}, "op_rtr");
    add_record(out, op_rtd, 0xFFFF, 0x4E74, {0, 16, 10}, "op_rtd");
}
