// Disassembles instruction words placed at an address, for the disassembler's tests.
#pragma once

#include "m68k_disasm.h"

#include <cstdint>
#include <map>
#include <vector>

// Words laid out from an address; every other address reads 0xFFFF, which no instruction of the
// tests takes as an extension word by mistake without the test noticing.
inline dasm_result disassemble_words(const std::vector<uint16_t>& words, uint32_t model,
                                     uint32_t address = 0x1000)
{
    std::map<uint32_t, uint16_t> memory;
    for (size_t i = 0; i < words.size(); i++) memory[address + 2 * static_cast<uint32_t>(i)] = words[i];
    dasm_fetch fetch = [&memory](uint32_t at) -> uint16_t {
        auto found = memory.find(at);
        return found == memory.end() ? 0xFFFF : found->second;
    };
    return m68k_disassemble(fetch, address, model);
}
