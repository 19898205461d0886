// A core that runs single instructions for the instruction-family tests: the program at
// 0x1000 in supervisor mode with A7 = 0x8000, the condition codes clear, and every exception
// vector v from 2 to 255 pointing at 0x10000 + 0x100 * v. Registers, flags and memory carry
// over from one run to the next.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "opcode_table.h"
#include "test_bus.h"

// Condition-code bits of the SR.
constexpr uint32_t ccr_c = 0x01, ccr_v = 0x02, ccr_z = 0x04, ccr_n = 0x08, ccr_x = 0x10;

constexpr uint32_t program_start = 0x1000;
constexpr uint32_t stack_top = 0x8000;

constexpr uint32_t handler_of(uint32_t vector)
{
    return 0x10000 + 0x100 * vector;
}

// What an opcode that the 68000 lacks costs on a later model: the model's own column.
inline int own_cost(uint16_t opcode, uint32_t model = M68020)
{
    return shared_opcode_tables().cycles[model == M68010 ? 1 : 2][opcode];
}

struct single_instruction : test_bus {
    explicit single_instruction(std::initializer_list<uint16_t> program = {}, uint32_t model = M68000)
    {
        for (uint32_t v = 2; v < 256; ++v) poke32(4 * v, handler_of(v));
        start(program_start, program, stack_top);
        set_cpu_type(model);
        set_ccr(0);
    }

    uint32_t& d(int n) { return reg_da[n]; }
    uint32_t& a(int n) { return reg_da[8 + n]; }
    uint32_t ccr() const { return get_sr() & 0x1F; }

    // Runs the instruction at the program's start (again), with the state as it stands; returns
    // its cycles.
    int run()
    {
        reg_pc = program_start;
        clear_log();
        return execute(0);
    }

    // Stores the instruction's words at the program's start and runs it.
    int run(const std::vector<uint16_t>& words)
    {
        uint32_t address = program_start;
        for (uint16_t w : words) {
            poke16(address, w);
            address += 2;
        }
        return run();
    }

    // The accesses of the last run of one kind.
    long count(bus_op op) const
    {
        const auto a = accesses();
        return std::count_if(a.begin(), a.end(), [op](const bus_event& e) { return e.op == op; });
    }
};

// The last run took the trap exception `vector` on the 68000: a short frame below the stack top
// holding `stacked_sr` and `stacked_pc`, the handler as the next PC, and supervisor mode.
inline void expect_trap_frame(single_instruction& c, uint32_t vector, uint32_t stacked_pc,
                              uint32_t stacked_sr)
{
    EXPECT_EQ(c.reg_pc, handler_of(vector));
    EXPECT_EQ(c.a(7), stack_top - 6);
    EXPECT_EQ(c.peek16(stack_top - 6), stacked_sr);
    EXPECT_EQ(c.peek32(stack_top - 4), stacked_pc);
}

// A form that the 68000 and 68010 lack: the illegal-instruction exception, 34 cycles in all, with
// nothing read beyond the opcode (the extension words below it hold bait that must stay unread).
inline void expect_illegal_before_operands(uint16_t opcode, uint32_t model)
{
    single_instruction c({opcode, 0x0000, 0x0000, 0x0000}, model);
    EXPECT_EQ(c.run(), 34) << std::hex << opcode;
    EXPECT_EQ(c.reg_pc, handler_of(4)) << std::hex << opcode;
    EXPECT_EQ(c.count(bus_op::read16), 1) << std::hex << opcode;  // the opcode
    EXPECT_EQ(c.count(bus_op::read8), 0) << std::hex << opcode;
    EXPECT_EQ(c.count(bus_op::read32), 1) << std::hex << opcode;  // the vector
    EXPECT_EQ(c.peek32(c.a(7) + 2), program_start) << std::hex << opcode;
}
