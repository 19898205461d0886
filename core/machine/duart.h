// One MC68681 dual UART with its counter/timer, modelled as far as the machine's program uses it:
// the register file, the counter that makes the periodic interrupt, transmitter ready and empty
// timing, local-loopback reception, the interrupt status and mask, and the output port with its set
// and reset commands. Nothing is connected to the serial lines.
#pragma once

#include <cstdint>

class Duart68681 {
public:
    // Status register bits (SRA, SRB).
    static constexpr uint8_t sr_rx_ready = 0x01;
    static constexpr uint8_t sr_fifo_full = 0x02;
    static constexpr uint8_t sr_tx_ready = 0x04;
    static constexpr uint8_t sr_tx_empty = 0x08;
    // Interrupt status bits.
    static constexpr uint8_t isr_tx_ready_a = 0x01;
    static constexpr uint8_t isr_rx_ready_a = 0x02;
    static constexpr uint8_t isr_break_a = 0x04;
    static constexpr uint8_t isr_counter_ready = 0x08;
    static constexpr uint8_t isr_tx_ready_b = 0x10;
    static constexpr uint8_t isr_rx_ready_b = 0x20;
    static constexpr uint8_t isr_break_b = 0x40;
    static constexpr uint8_t isr_input_change = 0x80;

    static constexpr int tx_log_size = 61;
    static constexpr uint8_t tx_busy_calls = 100;

    // Device reset (every machine initialise).
    void Reset();
    // Register access; the register is the address offset within the DUART shifted right by one.
    uint8_t Read(unsigned reg);
    void Write(unsigned reg, uint8_t value);
    // Once per CPU instruction with that instruction's ticks (one tick per 4 CPU cycles). The
    // transmitters count calls, not ticks: `calls` instructions can be clocked in one call, with
    // their ticks together, where the machine has shown that the counter gives the same result.
    void Clock(uint32_t ticks, uint32_t calls = 1);

    bool InterruptAsserted() const { return (isr & imr) != 0; }
    // True when a clock call would change transmitter state.
    bool TransmitterBusy() const;
    // True when the transmitters' interrupt bits can raise the interrupt.
    bool TransmitterInterruptsEnabled() const { return (imr & (isr_tx_ready_a | isr_tx_ready_b)) != 0; }
    // Ticks until the counter next reaches zero and sets counter ready; 0 when it is not running.
    uint32_t TicksToCounterReady() const;

    bool operator==(const Duart68681&) const = default;

    // Fields in the order the machine state writes them.
    uint8_t mr1a = 0, mr1b = 0, sra = 0, srb = 0, mr2a = 0, mr2b = 0;
    uint8_t ipcr = 0, opcr = 0, csra = 0, csrb = 0, cra = 0, crb = 0;
    uint32_t prescaler = 0;  // divide-by-16 prescaler of the counter
    uint8_t reserved1 = 0;
    uint32_t last_ticks = 0;  // ticks of the last clock call
    uint8_t rx_enabled_a = 0, rx_enabled_b = 0, tx_enabled_a = 0, tx_enabled_b = 0;
    uint8_t acr = 0;
    uint8_t ctur = 0, ctlr = 0;  // counter preset, upper and lower byte
    uint8_t isr = 0, imr = 0, ivr = 0;
    uint8_t ip = 0;       // input port
    uint8_t op_pins = 0;  // complement of op
    uint8_t op = 0;       // output port register
    uint8_t thra = 0, thrb = 0, rhra = 0, rhrb = 0;
    uint8_t op_changed = 0;  // op bits changed by the last register write
    uint16_t counter = 0;
    uint8_t tx_log_a[tx_log_size] = {};
    uint8_t rx_area_a[60] = {};
    uint8_t tx_log_b[tx_log_size] = {};
    uint8_t rx_area_b[60] = {};
    uint8_t tx_empty_a = 0, tx_empty_b = 0;
    uint8_t mr_pointer_a = 0, mr_pointer_b = 0;  // 0: the next mode access reaches MR1, 1: MR2
    uint8_t counter_started = 0;
    uint8_t reserved2[4] = {};
    uint8_t tx_flag_a = 0, tx_flag_b = 0;
    uint8_t tx_delay_a = 0, tx_delay_b = 0;  // transmitter busy countdown in clock calls
    uint8_t tx_log_pos_a = 0;
    uint8_t reserved3[3] = {};
    uint8_t tx_log_pos_b = 0;
    uint8_t reserved4[3] = {};
    uint8_t spare_a[41] = {}, spare_b[41] = {};

private:
    // The fields of one channel, so that channels A and B share their code.
    struct Channel {
        uint8_t &mr1, &mr2, &sr, &thr, &rhr, &rx_enabled, &tx_enabled, &tx_empty, &mr_pointer, &tx_flag,
            &tx_delay, &tx_log_pos;
        uint8_t* tx_log;
        uint8_t isr_tx, isr_rx, isr_break;
    };
    Channel ChannelA();
    Channel ChannelB();

    uint8_t ReadMode(Channel c);
    void WriteMode(Channel c, uint8_t value);
    uint8_t ReadReceiver(Channel c);
    void WriteTransmitter(Channel c, uint8_t value);
    void Command(Channel c, uint8_t value);
    void ClockTransmitter(Channel c, uint32_t calls);
    void StepTransmitter(Channel c);
    void ClockCounter(uint32_t ticks);
    bool CounterRuns() const { return (acr & 0x30) == 0x30 || (acr & 0x60) == 0x60; }
    bool Prescaled() const { return (acr & 0x10) != 0; }
    uint16_t Preset() const { return uint16_t(ctur * 256 + ctlr); }
    void AdvanceCounter(uint32_t ticks);
};
