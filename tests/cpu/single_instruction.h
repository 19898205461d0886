// A core on the test bus that runs one instruction at a time from 0x1000, in supervisor mode
// with A7 = 0x8000. Registers, flags and memory carry over from one run to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "test_bus.h"

// Condition code bits as the packed status register holds them.
constexpr uint32_t ccr_x = 0x10, ccr_n = 0x08, ccr_z = 0x04, ccr_v = 0x02, ccr_c = 0x01;

class single_instruction_cpu : public test_bus {
public:
    static constexpr uint32_t program = 0x1000;

    single_instruction_cpu() { start(program, {}, 0x8000); }

    // Stores the instruction's words at 0x1000 and runs it; returns its cycles.
    int run(const std::vector<uint16_t>& words)
    {
        uint32_t address = program;
        for (uint16_t w : words) {
            poke16(address, w);
            address += 2;
        }
        reg_pc = program;
        clear_log();
        return execute(0);
    }

    uint32_t ccr() const { return get_sr() & 0x1F; }
    uint32_t& d(int n) { return reg_da[n]; }
    uint32_t& a(int n) { return reg_da[8 + n]; }
};
