// Model selection, reset, the execute loop and SR packing.
#include "mc68000.h"

#include <cstring>

#include "cpu_tables.h"
#include "execute_loop.h"
#include "opcode_table.h"

namespace {

// The words that follow from the selected model. Only the 68000 row is ever selected by the
// machine; the other rows serve states restored with another model (their cycle words are
// estimates: nothing in the system times those models).
struct model_words {
    uint32_t cpu_type;
    uint32_t address_mask;
    uint32_t sr_mask;
    int32_t bcc_b_not_taken, bcc_w_not_taken, dbcc_not_expired, dbcc_expired, scc_true;
    int32_t movem_w, movem_l, shift, reset;
};

constexpr model_words model_table[] = {
    {M68000, 0x00FFFFFF, 0xA71F, -2, 2, -2, 2, 2, 2, 3, 1, 132},
    {M68010, 0x00FFFFFF, 0xA71F, -2, 2, -2, 2, 2, 2, 3, 1, 130},
    {M68EC020, 0x00FFFFFF, 0xF71F, -2, 0, -2, 4, 0, 2, 2, 0, 518},
    {M68020, 0xFFFFFFFF, 0xF71F, -2, 0, -2, 4, 0, 2, 2, 0, 518},
};

// The row of a model; anything that is not one of the four models reads as the 68000.
const model_words& words_of(uint32_t cpu_type)
{
    for (const model_words& m : model_table)
        if (m.cpu_type == cpu_type) return m;
    return model_table[0];
}

}  // namespace

mc68000::mc68000()
{
    const opcode_tables& tables = shared_opcode_tables();
    op_jump_table = tables.jump;
    op_cycle_table = tables.cycles;
    cyc_instruction = op_cycle_table[0];
    cyc_exception = exception_cycle_table[0];
}

void mc68000::apply_model_words()
{
    const model_words& m = words_of(cpu_type);
    cpu_type = m.cpu_type;
    address_mask = m.address_mask;
    sr_mask = m.sr_mask;
    cyc_bcc_b_not_taken = m.bcc_b_not_taken;
    cyc_bcc_w_not_taken = m.bcc_w_not_taken;
    cyc_dbcc_not_expired = m.dbcc_not_expired;
    cyc_dbcc_expired = m.dbcc_expired;
    cyc_scc_true = m.scc_true;
    cyc_movem_w = m.movem_w;
    cyc_movem_l = m.movem_l;
    cyc_shift = m.shift;
    cyc_reset = m.reset;
    // Every model is timed with the 68000's costs; the later models pay their own cost only for
    // the opcodes that the 68000 lacks.
    cyc_instruction = charged_cycles(cpu_type);
    cyc_exception = exception_cycle_table[0];
}

void mc68000::set_cpu_type(uint32_t model)
{
    cpu_type = model;
    apply_model_words();
}

void mc68000::pulse_reset()
{
    if (!first_reset_done) {
        // The first reset starts from a clean register file and flag set.
        cpu_type = 0;
        std::memset(reg_da, 0, sizeof reg_da);
        reg_ppc = reg_pc = 0;
        std::memset(sp_bank, 0, sizeof sp_bank);
        reg_vbr = reg_sfc = reg_dfc = reg_cacr = reg_caar = reg_ir = 0;
        flag_t1 = flag_t0 = flag_s = flag_m = 0;
        flag_x = flag_n = flag_not_z = flag_v = flag_c = 0;
        int_mask = int_level = int_cycles = stopped = 0;
        prefetch_addr = prefetch_data = 0;
        address_mask = sr_mask = 0;
        cyc_bcc_b_not_taken = cyc_bcc_w_not_taken = cyc_dbcc_not_expired = cyc_dbcc_expired = 0;
        cyc_scc_true = cyc_movem_w = cyc_movem_l = cyc_shift = cyc_reset = 0;
        first_reset_done = true;
    }
    if (cpu_type == 0) set_cpu_type(M68000);

    stopped = 0;
    cycles_left = 0;
    flag_t1 = flag_t0 = 0;
    int_mask = 0x700;
    reg_vbr = 0;

    // Supervisor mode on the interrupt stack.
    sp_bank[sp_index()] = reg_da[15];
    flag_s = 4;
    flag_m = 0;
    reg_da[15] = sp_bank[4];

    reg_pc = 0;
    reg_da[15] = read_imm_32();
    reg_pc = read_imm_32();
}

int mc68000::execute(int cycles)
{
    return execute_loop(*this, cycles);
}

uint32_t mc68000::get_sr() const
{
    return flag_t1 | flag_t0 | ((flag_s | flag_m) << 11) | int_mask | ((flag_x & 0x100) >> 4) |
           ((flag_n & 0x80) >> 4) | ((flag_not_z == 0) << 2) | ((flag_v & 0x80) >> 6) |
           ((flag_c & 0x100) >> 8);
}

void mc68000::set_ccr(uint32_t value)
{
    flag_x = (value & 0x10) << 4;
    flag_n = (value & 8) << 4;
    flag_not_z = (value & 4) == 0;
    flag_v = (value & 2) << 6;
    flag_c = (value & 1) << 8;
}
