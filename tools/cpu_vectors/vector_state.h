// What a test vector holds, as the departures read it: the instruction's words, the registers and
// memory before it runs, the operands its effective addresses name, and the chip's final state.
#pragma once

#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

class vector_state {
public:
    explicit vector_state(const nlohmann::json& vector);

    uint32_t pc() const;  // the opcode's address
    uint32_t opcode() const { return word(0); }
    // Word n of the instruction: 0 the opcode, 1 and 2 the prefetched words, then memory.
    uint32_t word(int n) const;
    // Bits 11-9 of the opcode (the data register of most two-operand forms), and the mode and
    // register fields of its effective address.
    uint32_t register_field() const { return (opcode() >> 9) & 7; }
    uint32_t mode_field() const { return (opcode() >> 3) & 7; }
    uint32_t reg_field() const { return opcode() & 7; }

    // Before the instruction: D0-D7 and A0-A7 (A7 the stack pointer of the mode), the SR, and
    // memory (0 where the vector lists nothing).
    uint32_t reg(uint32_t n) const;
    uint32_t data(uint32_t n) const { return reg(n & 7); }
    uint32_t sr() const;
    uint32_t byte(uint32_t address) const;

    // The address that the opcode's effective address names for an operand of `size` bytes
    // (after the step of -(An)), and the operand there or in the register it names, read before
    // the instruction runs. `operand` reads immediates too.
    uint32_t operand_address(uint32_t size) const;
    uint32_t operand(uint32_t size) const;
    // The words of the instruction: the opcode and the extension words of its effective address
    // (an immediate counts one word: the departures read byte and word operands only).
    uint32_t length_in_words() const;

    // After the instruction, as the chip left it.
    uint32_t final_sr() const;
    uint32_t final_ssp() const;
    uint32_t final_byte(uint32_t address) const;
    int chip_cycles() const;

private:
    uint32_t index_address(uint32_t base, uint32_t extension) const;
    uint32_t read(uint32_t address, uint32_t size) const;

    const nlohmann::json& vector;
    const nlohmann::json& initial;
    std::map<uint32_t, uint8_t> memory, final_memory;
};
