/*
 * Backs a CPU with a 16 MB zero-filled memory and logs each bus call it makes. The CPU's Read and
 * Write overrides go through peek and poke, which wrap addresses to 24 bits and assemble words
 * big-endian from single bytes. poke8 remembers every address it stores, so wipe_written zeroes
 * only those bytes. start writes the reset vectors and program, resets, and empties the log, so a
 * test sees only its own instructions' bus traffic.
 */
#include "test_bus.h"

#include <cstdlib>
#include <new>

void test_bus::free_memory::operator()(uint8_t* p) const
{
    std::free(p);
}

// calloc reports failure with a null pointer rather than throwing, so the constructor turns that
// into bad_alloc instead of leaving a null memory.
test_bus::test_bus() : memory(static_cast<uint8_t*>(std::calloc(memory_size, 1)))
{
    if (!memory) throw std::bad_alloc();
}

uint16_t test_bus::peek16(uint32_t address) const
{
    // The lower address is the high byte: bytes 0x12 at a and 0x34 at a+1 give 0x1234. peek8 masks
    // each address, so a word at 0xFFFFFF takes its low byte from 0.
    return uint16_t(peek8(address) << 8 | peek8(address + 1));
}

uint32_t test_bus::peek32(uint32_t address) const
{
    return uint32_t(peek16(address)) << 16 | peek16(address + 2);
}

void test_bus::poke8(uint32_t address, uint32_t value)
{
    // Masking before the store and the record keeps every entry of written a valid index for
    // wipe_written.
    address &= memory_size - 1;
    memory[address] = uint8_t(value);
    // Repeated writes to one address add duplicate entries; the list grows until the next wipe.
    written.push_back(address);
}

void test_bus::poke16(uint32_t address, uint32_t value)
{
    // High byte first; poke8 keeps only the low 8 bits of the value it gets.
    poke8(address, value >> 8);
    poke8(address + 1, value);
}

void test_bus::poke32(uint32_t address, uint32_t value)
{
    poke16(address, value >> 16);
    poke16(address + 2, value);
}

void test_bus::load_words(uint32_t address, std::initializer_list<uint16_t> words)
{
    for (uint16_t w : words) {
        poke16(address, w);
        address += 2;
    }
}

void test_bus::wipe_written()
{
    for (uint32_t a : written) memory[a] = 0;
    written.clear();
}

void test_bus::start(uint32_t pc, std::initializer_list<uint16_t> program, uint32_t ssp)
{
    // Long 0 is the initial SSP and long 4 the initial PC, the 68000 reset vectors.
    poke32(0, ssp);
    poke32(4, pc);
    load_words(pc, program);
    pulse_reset();
    // Clearing after the reset drops the reset's own bus traffic from the log.
    clear_log();
}

std::vector<bus_event> test_bus::accesses() const
{
    std::vector<bus_event> out;
    for (const bus_event& e : log)
        if (e.op != bus_op::set_fc) out.push_back(e);
    return out;
}

void test_bus::record(bus_op op, uint32_t address, uint32_t value)
{
    // Each event carries the function code in force, as last set by SetFc.
    if (logging) log.push_back({op, address, fc, value});
}

int test_bus::IntAck(int level)
{
    int_ack_levels.push_back(level);
    int_level = 0;  // as the machine does
    if (int_ack_answers.empty()) return -1;
    int answer = int_ack_answers.front();
    int_ack_answers.pop_front();
    return answer;
}

void test_bus::SetFc(unsigned code)
{
    fc = code;
    record(bus_op::set_fc, 0, 0);
}

void test_bus::Clock(int cycles)
{
    clock_calls.push_back(cycles);
    // The cycles are noted first, so an on_clock action already sees this call in clock_calls.
    if (on_clock) on_clock(*this, cycles);
}

void test_bus::ResetOut()
{
    ++reset_out_calls;
}

unsigned test_bus::Read8(unsigned address)
{
    uint32_t v = peek8(address);
    record(bus_op::read8, address, v);
    return v;
}

unsigned test_bus::Read16(unsigned address)
{
    uint32_t v = peek16(address);
    record(bus_op::read16, address, v);
    return v;
}

unsigned test_bus::Read32(unsigned address)
{
    uint32_t v = peek32(address);
    record(bus_op::read32, address, v);
    return v;
}

void test_bus::Write8(unsigned address, unsigned value)
{
    // The log holds the value cut to the access size, matching what poke8 stores.
    record(bus_op::write8, address, value & 0xFF);
    poke8(address, value);
}

void test_bus::Write16(unsigned address, unsigned value)
{
    record(bus_op::write16, address, value & 0xFFFF);
    poke16(address, value);
}

void test_bus::Write32(unsigned address, unsigned value)
{
    record(bus_op::write32, address, value);
    poke32(address, value);
}
