// Status register writes, exception frames and entries, and the interrupt entry.
#include "cpu_tables.h"
#include "mc68000.h"

namespace {

// An inclusive range of vector numbers, all with the same cycle count.
struct vector_range {
    int first, last, cycles;
};

// One row per model group, filled by make_rows: 68000, 68010 and 68020.
struct exception_rows {
    uint8_t rows[3][256];
};

// Fills one row from ranges of vectors; vectors that no range names cost 4.
template <int N>
constexpr void fill_row(uint8_t (&row)[256], const vector_range (&ranges)[N])
{
    // The default is written first, so any vector a range names overwrites it. If ranges
    // overlapped, the later one would win.
    for (uint8_t& cycles : row) cycles = 4;
    for (const vector_range& r : ranges)
        for (int v = r.first; v <= r.last; ++v) row[v] = uint8_t(r.cycles);
}

constexpr vector_range cycles_68000[] = {
    {2, 3, 50}, {4, 4, 34}, {5, 5, 38}, {6, 6, 40}, {7, 9, 34}, {15, 15, 44}, {24, 31, 44}, {32, 47, 34},
};
constexpr vector_range cycles_68010[] = {
    {2, 3, 126}, {4, 4, 38}, {5, 6, 44}, {7, 7, 34}, {8, 9, 38}, {15, 15, 44}, {24, 31, 46}, {32, 47, 38},
};
constexpr vector_range cycles_68020[] = {
    {2, 3, 50}, {4, 4, 20},   {5, 5, 38},   {6, 6, 40},   {7, 7, 20},   {8, 8, 34},
    {9, 9, 25}, {10, 11, 20}, {15, 15, 30}, {24, 31, 30}, {32, 47, 20},
};

constexpr exception_rows make_rows()
{
    exception_rows r{};
    fill_row(r.rows[0], cycles_68000);
    fill_row(r.rows[1], cycles_68010);
    fill_row(r.rows[2], cycles_68020);
    return r;
}

// Computed at compile time, so the table is ready before any code runs.
constexpr exception_rows rows = make_rows();

}  // namespace

// A reference exposes the rows as a plain array without copying them.
const uint8_t (&exception_cycle_table)[3][256] = rows.rows;

void mc68000::set_sr_no_int(uint32_t value)
{
    value &= sr_mask;
    flag_t1 = value & 0x8000;
    flag_t0 = value & 0x4000;
    int_mask = value & 0x700;
    set_ccr(value);
    // The current stack pointer is saved to the bank slot chosen under the old S and M flags
    // before they change, then reloaded from the slot chosen under the new ones. Reversing the
    // order would file it under the new mode's slot.
    sp_bank[sp_index()] = reg_da[15];
    // S (bit 13) lands on bit 2 as 4 and M (bit 12) on bit 1 as 2. For example SR 0x2700 gives
    // flag_s 4, flag_m 0 and int_mask 0x700.
    flag_s = (value >> 11) & 4;
    flag_m = (value >> 11) & 2;
    reg_da[15] = sp_bank[sp_index()];
}

void mc68000::set_sr(uint32_t value)
{
    set_sr_no_int(value);
    // int_level and int_mask are both kept shifted left by 8. For example level 0x500 against mask
    // 0x300 enters interrupt 5.
    if (int_level > int_mask) exception_interrupt(int_level >> 8);
}

uint32_t mc68000::init_exception()
{
    uint32_t sr = get_sr();
    flag_t1 = flag_t0 = 0;
    sp_bank[sp_index()] = reg_da[15];
    flag_s = 4;
    // Slot 6 is chosen when M is set, and slot 4 otherwise.
    reg_da[15] = sp_bank[4 | (flag_m & 2)];
    return sr;
}

void mc68000::stack_frame_3word(uint32_t pc, uint32_t sr)
{
    push_32(pc);
    push_16(sr);
}

void mc68000::stack_frame_0000(uint32_t pc, uint32_t sr, uint32_t vector)
{
    // The 68000 frame has no format/vector word. The others push it first, since the stack grows
    // down, so SR ends up at the lowest address. For example vector 4 gives a word of 0x0010.
    if (cpu_type == M68000) {
        stack_frame_3word(pc, sr);
        return;
    }
    push_16((vector * 4) & 0xFFFF);
    push_32(pc);
    push_16(sr);
}

void mc68000::stack_frame_0001(uint32_t pc, uint32_t sr, uint32_t vector)
{
    // Format 1 goes in the top nibble with the vector offset below it.
    push_16((0x1000 | (vector * 4)) & 0xFFFF);
    push_32(pc);
    push_16(sr);
}

void mc68000::stack_frame_0010(uint32_t sr, uint32_t vector)
{
    // The format 2 frame additionally stacks reg_ppc above the format word.
    push_32(reg_ppc);
    push_16((0x2000 | (vector * 4)) & 0xFFFF);
    push_32(reg_pc);
    push_16(sr);
}

void mc68000::take_vector(uint32_t vector)
{
    // The vector is read with function code flag_s | 1, which is supervisor data since flag_s is 4
    // here.
    reg_pc = reg_vbr + 4 * vector;
    SetFc(flag_s | 1);
    reg_pc = Read32(reg_pc & address_mask);
}

void mc68000::exception_trap(uint32_t vector)
{
    uint32_t sr = init_exception();
    // When either of the low two bits of cpu_type is set, a format 0 frame is used; otherwise a
    // format 2 frame carrying reg_ppc.
    if (cpu_type & 3)
        stack_frame_0000(reg_pc, sr, vector);
    else
        stack_frame_0010(sr, vector);
    take_vector(vector);
    cycles_left -= cyc_exception[vector];
}

void mc68000::exception_trap_n(uint32_t vector)
{
    uint32_t sr = init_exception();
    stack_frame_0000(reg_pc, sr, vector);
    take_vector(vector);
    cycles_left -= cyc_exception[vector];
}

// Shared body of the exceptions whose cost replaces the instruction's table cost.
void mc68000::replacing_exception(uint32_t vector, uint32_t stacked_pc)
{
    uint32_t sr = init_exception();
    stack_frame_0000(stacked_pc, sr, vector);
    take_vector(vector);
    // The execute loop subtracts cyc_instruction[reg_ir] after the handler returns, so adding it
    // back here leaves a net cost of cyc_exception[vector]. For example an instruction cost of 4
    // with an exception cost of 34 gives +4-34, then -4, for a total of -34.
    cycles_left += cyc_instruction[reg_ir] - cyc_exception[vector];
}

void mc68000::exception_illegal()
{
    replacing_exception(4, reg_ppc);
}

void mc68000::exception_privilege()
{
    replacing_exception(8, reg_ppc);
}

void mc68000::exception_1010()
{
    // The opcode fetch already moved reg_pc past the opcode, so reg_pc - 2 is the opcode's
    // address.
    replacing_exception(10, reg_pc - 2);
}

void mc68000::exception_1111()
{
    replacing_exception(11, reg_pc - 2);
}

void mc68000::exception_format_error()
{
    replacing_exception(14, reg_pc);
}

void mc68000::exception_interrupt(uint32_t level)
{
    // A level outside 1..7 would index past the vector and cycle tables; clamp it.
    if (level < 1) level = 1;
    if (level > 7) level = 7;

    // Clears bit 0 of stopped; if any other bit stays set, the interrupt is not taken.
    stopped &= ~1u;
    if (stopped) return;

    // -1 selects the autovector 24 + level and -2 selects vector 24. Any other negative value
    // becomes greater than 255 as unsigned and also returns without an entry.
    int acknowledged = IntAck(int(level));
    uint32_t vector;
    if (acknowledged == -1)
        vector = 24 + level;
    else if (acknowledged == -2)
        vector = 24;
    else if (uint32_t(acknowledged) > 255)
        return;
    else
        vector = uint32_t(acknowledged);

    uint32_t sr = init_exception();
    // The new mask is the level shifted into place. For example level 3 gives 0x300.
    int_mask = level << 8;

    SetFc(flag_s | 1);
    uint32_t new_pc = Read32((reg_vbr + 4 * vector) & address_mask);
    // A zero vector falls back to the long at VBR + 0x3C, vector 15.
    if (new_pc == 0) {
        SetFc(flag_s | 1);
        new_pc = Read32((reg_vbr + 0x3C) & address_mask);
    }

    // The frame is pushed after the vector is read, onto the stack init_exception selected.
    stack_frame_0000(reg_pc, sr, vector);
    if ((cpu_type & 0xC) && flag_m) {
        // 68020 with the master stack: a throwaway frame on the interrupt stack.
        sp_bank[6] = reg_da[15];
        flag_m = 0;
        reg_da[15] = sp_bank[4];
        stack_frame_0001(reg_pc, sr | 0x2000, vector);
    }
    reg_pc = new_pc;
    // The cost goes to int_cycles, which the execute loop subtracts from its budget at the start
    // and end of a run.
    int_cycles += cyc_exception[vector];
}
