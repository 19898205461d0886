// The 68000-family processor core: register file, unpacked condition flags, interrupt and timing
// state, and the execute loop. It never touches memory itself: every bus access goes through the
// ten virtual operations that the machine class derived from it supplies.
#pragma once

#include <cstdint>

class mc68000;

// One instruction handler. Handlers are plain functions taking the core, so that dispatch is a
// single indirect call through the 65,536-entry table.
using m68k_handler = void (*)(mc68000&);

// Model bit values held in cpu_type.
enum : uint32_t {
    M68000 = 1,
    M68010 = 2,
    M68EC020 = 4,
    M68020 = 8,
};

class mc68000 {
public:
    // Number of 32-bit words a saved machine state carries for the core.
    static constexpr int state_word_count = 57;

    mc68000();
    virtual ~mc68000() = default;
    mc68000(const mc68000&) = delete;
    mc68000& operator=(const mc68000&) = delete;

    // The machine's interface to the core.
    void set_cpu_type(uint32_t model);  // selects a model; the machine always passes M68000
    void pulse_reset();       // reset sequence: supervisor mode, mask 7, SSP and PC from vectors 0 and 1
    int execute(int cycles);  // runs instructions for a cycle budget; returns the cycles used
    void exception_interrupt(
        uint32_t level);  // takes an interrupt of level 1..7 at once (others are clamped)

    // The 57 state words in saved-state order. restore_state_words masks every word to its legal
    // bits and recomputes the words derived from the model, so that no saved file can make the
    // core index outside its tables or hang.
    void save_state_words(uint32_t words[state_word_count]) const;
    void restore_state_words(const uint32_t words[state_word_count]);

    // Packed status register (read side of the unpacked flags).
    uint32_t get_sr() const;

    // ---- Services the instruction handlers share. ----
    // Model tests.
    bool model_68010_up() const { return (cpu_type & 0xE) != 0; }  // 68010, 68EC020, 68020
    bool model_68020_up() const { return (cpu_type & 0xC) != 0; }  // 68EC020, 68020

    // Instruction stream: program-space reads at reg_pc, which they advance.
    uint32_t read_imm_16();
    uint32_t read_imm_32();
    // Effective addresses that need an extension word: (d16,PC) and the index modes.
    uint32_t ea_pcdisp();
    uint32_t ea_index(uint32_t base);

    // Operand reads use the function code flag_s | address_space (program space after a
    // PC-relative address), writes flag_s | 1. Every address is masked at the access.
    uint32_t read_8(uint32_t address);
    uint32_t read_16(uint32_t address);
    uint32_t read_32(uint32_t address);
    void write_8(uint32_t address, uint32_t value);
    void write_16(uint32_t address, uint32_t value);
    void write_32(uint32_t address, uint32_t value);
    uint32_t read_8_fc(uint32_t address, uint32_t fc);
    uint32_t read_16_fc(uint32_t address, uint32_t fc);
    uint32_t read_32_fc(uint32_t address, uint32_t fc);

    // Stack: pushes write with the data code, pulls read with flag_s | address_space.
    void push_16(uint32_t value);
    void push_32(uint32_t value);
    uint32_t pull_16();
    uint32_t pull_32();

    // Status register writes. set_ccr changes the five condition flags only; set_sr_no_int
    // writes the whole SR (switching stacks); set_sr then takes a pending interrupt above the mask.
    void set_ccr(uint32_t value);
    void set_sr_no_int(uint32_t value);
    void set_sr(uint32_t value);

    // Exception processing.
    uint32_t init_exception();
    void stack_frame_3word(uint32_t pc, uint32_t sr);
    void stack_frame_0000(uint32_t pc, uint32_t sr, uint32_t vector);
    void stack_frame_0001(uint32_t pc, uint32_t sr, uint32_t vector);
    void stack_frame_0010(uint32_t sr, uint32_t vector);
    void exception_trap(uint32_t vector);    // 5, 6, 7: cost added to the instruction's
    void exception_trap_n(uint32_t vector);  // TRAP #n: 32..47
    void exception_illegal();                // these five replace the instruction's cost
    void exception_privilege();
    void exception_1010();
    void exception_1111();
    void exception_format_error();

    // Index of sp_bank that holds the stack pointer of the current mode while it is inactive.
    uint32_t sp_index() const { return flag_s | ((flag_s >> 1) & flag_m); }

    // ---- The ten virtual bus operations, in slot order. ----
    virtual int IntAck(int level) = 0;
    virtual void SetFc(unsigned fc) = 0;
    virtual void Clock(int cycles) = 0;
    virtual void ResetOut() = 0;
    virtual unsigned Read8(unsigned address) = 0;
    virtual unsigned Read16(unsigned address) = 0;
    virtual unsigned Read32(unsigned address) = 0;
    virtual void Write8(unsigned address, unsigned value) = 0;
    virtual void Write16(unsigned address, unsigned value) = 0;
    virtual void Write32(unsigned address, unsigned value) = 0;

    // ---- State words, in declaration order. ----
    uint32_t cpu_type = 0;
    uint32_t reg_da[16] = {};  // D0-D7, A0-A7; A7 is the active stack pointer
    uint32_t reg_ppc = 0;
    uint32_t reg_pc = 0;
    uint32_t sp_bank[7] = {};  // inactive stack pointers: 0 USP, 4 ISP, 6 MSP
    uint32_t reg_vbr = 0;
    uint32_t reg_sfc = 0;
    uint32_t reg_dfc = 0;
    uint32_t reg_cacr = 0;
    uint32_t reg_caar = 0;
    uint32_t reg_ir = 0;
    uint32_t flag_t1 = 0;
    uint32_t flag_t0 = 0;
    uint32_t flag_s = 0;      // 0 or 4
    uint32_t flag_m = 0;      // 0 or 2
    uint32_t flag_x = 0;      // bit 8
    uint32_t flag_n = 0;      // bit 7
    uint32_t flag_not_z = 0;  // 0 means Z set
    uint32_t flag_v = 0;      // bit 7
    uint32_t flag_c = 0;      // bit 8
    uint32_t int_mask = 0;    // level << 8
    uint32_t int_level = 0;   // pending level << 8, written by the machine
    uint32_t int_cycles = 0;
    uint32_t stopped = 0;  // bit 0 STOP, bit 1 halted
    uint32_t prefetch_addr = 0;
    uint32_t prefetch_data = 0;
    uint32_t address_mask = 0;
    uint32_t sr_mask = 0;
    int32_t cyc_bcc_b_not_taken = 0;
    int32_t cyc_bcc_w_not_taken = 0;
    int32_t cyc_dbcc_not_expired = 0;
    int32_t cyc_dbcc_expired = 0;
    int32_t cyc_scc_true = 0;
    int32_t cyc_movem_w = 0;
    int32_t cyc_movem_l = 0;
    int32_t cyc_shift = 0;
    int32_t cyc_reset = 0;
    const uint8_t* cyc_instruction = nullptr;  // the cycle column charged (charged_cycles)
    const uint8_t* cyc_exception = nullptr;    // the selected model's exception cycle table
    uint32_t address_space = 1;                // 1 data, 2 program
    int32_t cycles_left = 0;

    // The dispatch and cycle tables are built once per process and shared by every object.
    const m68k_handler* op_jump_table = nullptr;
    const uint8_t (*op_cycle_table)[65536] = nullptr;

private:
    // Sets the words that follow from the model: address_mask, sr_mask, the nine cycle words and
    // the two cycle tables.
    void apply_model_words();
    // A new vector read for every exception but the interrupt.
    void take_vector(uint32_t vector);
    // Entry of the exceptions whose cost replaces the instruction's table cost.
    void replacing_exception(uint32_t vector, uint32_t stacked_pc);

    bool first_reset_done = false;
};

// ---- Bus helpers, inline: every instruction runs through them. ----

inline uint32_t mc68000::read_imm_16()
{
    SetFc(flag_s | 2);
    reg_pc += 2;
    SetFc(flag_s | 2);
    return Read16((reg_pc - 2) & address_mask) & 0xFFFF;
}

inline uint32_t mc68000::read_imm_32()
{
    SetFc(flag_s | 2);
    reg_pc += 4;
    SetFc(flag_s | 2);
    return Read32((reg_pc - 4) & address_mask);
}

inline uint32_t mc68000::ea_pcdisp()
{
    uint32_t base = reg_pc;
    address_space = 2;
    return base + uint32_t(int32_t(int16_t(read_imm_16())));
}

inline uint32_t mc68000::read_8(uint32_t address)
{
    SetFc(flag_s | address_space);
    return Read8(address & address_mask) & 0xFF;
}

inline uint32_t mc68000::read_16(uint32_t address)
{
    SetFc(flag_s | address_space);
    return Read16(address & address_mask) & 0xFFFF;
}

inline uint32_t mc68000::read_32(uint32_t address)
{
    SetFc(flag_s | address_space);
    return Read32(address & address_mask);
}

inline void mc68000::write_8(uint32_t address, uint32_t value)
{
    SetFc(flag_s | 1);
    Write8(address & address_mask, value);
}

inline void mc68000::write_16(uint32_t address, uint32_t value)
{
    SetFc(flag_s | 1);
    Write16(address & address_mask, value);
}

inline void mc68000::write_32(uint32_t address, uint32_t value)
{
    SetFc(flag_s | 1);
    Write32(address & address_mask, value);
}

inline void mc68000::push_16(uint32_t value)
{
    reg_da[15] -= 2;
    write_16(reg_da[15], value);
}

inline void mc68000::push_32(uint32_t value)
{
    reg_da[15] -= 4;
    write_32(reg_da[15], value);
}

inline uint32_t mc68000::pull_16()
{
    reg_da[15] += 2;
    return read_16(reg_da[15] - 2);
}

inline uint32_t mc68000::pull_32()
{
    reg_da[15] += 4;
    return read_32(reg_da[15] - 4);
}
