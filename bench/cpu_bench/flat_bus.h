// The plainest bus the CPU can have: 16 MB of memory, readable and writable everywhere, no
// devices, no interrupts. Clock only counts the instructions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mc68000.h"

class flat_bus final : public mc68000 {
public:
    static constexpr uint32_t memory_size = 1u << 24;

    flat_bus();

    // Copies an image to address 0.
    void load(const std::vector<uint8_t>& image);
    uint32_t peek32(uint32_t address) const;

    long long instructions = 0;  // Clock calls: one per instruction run

    int IntAck(int) override { return -1; }
    void SetFc(unsigned) override {}
    void Clock(int) override { ++instructions; }
    void ResetOut() override {}
    unsigned Read8(unsigned address) override { return byte(address); }
    unsigned Read16(unsigned address) override { return byte(address) << 8 | byte(address + 1); }
    unsigned Read32(unsigned address) override { return Read16(address) << 16 | Read16(address + 2); }
    void Write8(unsigned address, unsigned value) override { byte(address) = uint8_t(value); }
    void Write16(unsigned address, unsigned value) override
    {
        byte(address) = uint8_t(value >> 8);
        byte(address + 1) = uint8_t(value);
    }
    void Write32(unsigned address, unsigned value) override
    {
        Write16(address, value >> 16);
        Write16(address + 2, value);
    }

private:
    uint8_t& byte(uint32_t address) { return memory[address & (memory_size - 1)]; }
    uint8_t byte(uint32_t address) const { return memory[address & (memory_size - 1)]; }

    std::unique_ptr<uint8_t[]> memory;
};
