// A CPU on a flat 16 MB memory that logs every bus call, for the CPU tests and tools.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "mc68000.h"

enum class bus_op : uint8_t { set_fc, read8, read16, read32, write8, write16, write32 };

struct bus_event {
    bus_op op;
    uint32_t address;  // 0 for set_fc
    uint32_t fc;       // the code of set_fc, or the code in force at the access
    uint32_t value;    // value read or written (0 for set_fc)
    bool operator==(const bus_event&) const = default;
};

class test_bus : public mc68000 {
public:
    static constexpr uint32_t memory_size = 1u << 24;

    test_bus();

    // Memory, big-endian; addresses wrap at 16 MB.
    uint8_t peek8(uint32_t address) const { return memory[address & (memory_size - 1)]; }
    uint16_t peek16(uint32_t address) const;
    uint32_t peek32(uint32_t address) const;
    void poke8(uint32_t address, uint32_t value);
    void poke16(uint32_t address, uint32_t value);
    void poke32(uint32_t address, uint32_t value);
    // Stores words from an address on: a program, a vector table.
    void load_words(uint32_t address, std::initializer_list<uint16_t> words);
    // Zeroes every byte written since the last wipe (by poke or by the CPU).
    void wipe_written();

    // Reset vectors, reset, and a program at `pc` in one step: SSP `ssp`, supervisor mode.
    void start(uint32_t pc, std::initializer_list<uint16_t> program, uint32_t ssp = 0x10000);

    // Bus calls since the last clear_log, when logging is on.
    std::vector<bus_event> log;
    bool logging = true;
    void clear_log() { log.clear(); }
    // The reads and writes of the log, without the SetFc calls.
    std::vector<bus_event> accesses() const;

    // IntAck answers in order; once they run out it asks for the autovector (-1).
    std::deque<int> int_ack_answers;
    std::vector<int> int_ack_levels;
    // Cycles passed to each Clock call, and an optional action run inside it (e.g. to interrupt).
    std::vector<int> clock_calls;
    std::function<void(test_bus&, int)> on_clock;
    int reset_out_calls = 0;

    int IntAck(int level) override;
    void SetFc(unsigned fc) override;
    void Clock(int cycles) override;
    void ResetOut() override;
    unsigned Read8(unsigned address) override;
    unsigned Read16(unsigned address) override;
    unsigned Read32(unsigned address) override;
    void Write8(unsigned address, unsigned value) override;
    void Write16(unsigned address, unsigned value) override;
    void Write32(unsigned address, unsigned value) override;

private:
    void record(bus_op op, uint32_t address, uint32_t value);

    // Zeroed lazily by the system, so that a test touches only the pages it uses.
    struct free_memory {
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t[], free_memory> memory;
    std::vector<uint32_t> written;
    uint32_t fc = 0;
};
