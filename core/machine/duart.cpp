#include "duart.h"

void Duart68681::Reset()
{
    mr1a = mr1b = sra = srb = mr2a = mr2b = 0;
    csra = csrb = 0;
    prescaler = 0;
    last_ticks = 0;
    rx_enabled_a = rx_enabled_b = tx_enabled_a = tx_enabled_b = 0;
    acr = isr = imr = op = 0;
    counter = 0;
    tx_empty_a = tx_empty_b = 0;
    mr_pointer_a = mr_pointer_b = 0;
    counter_started = 0;
    tx_delay_a = tx_delay_b = 0;
    tx_log_pos_a = tx_log_pos_b = 0;
    ivr = 0x0F;
    ip = 0x20;
    op_pins = 0xFF;
}

Duart68681::Channel Duart68681::ChannelA()
{
    return {mr1a,           mr2a,         sra,       thra,       rhra,         rx_enabled_a, tx_enabled_a,
            tx_empty_a,     mr_pointer_a, tx_flag_a, tx_delay_a, tx_log_pos_a, tx_log_a,     isr_tx_ready_a,
            isr_rx_ready_a, isr_break_a};
}

Duart68681::Channel Duart68681::ChannelB()
{
    return {mr1b,           mr2b,         srb,       thrb,       rhrb,         rx_enabled_b, tx_enabled_b,
            tx_empty_b,     mr_pointer_b, tx_flag_b, tx_delay_b, tx_log_pos_b, tx_log_b,     isr_tx_ready_b,
            isr_rx_ready_b, isr_break_b};
}

uint8_t Duart68681::Read(unsigned reg)
{
    switch (reg & 15) {
        case 0:
            return ReadMode(ChannelA());
        case 1:
            return sra;
        case 3:
            return ReadReceiver(ChannelA());
        case 4:
            isr &= uint8_t(~isr_input_change);
            return ipcr;
        case 5:
            return isr;
        case 6:
            return uint8_t(counter >> 8);
        case 7:
            return uint8_t(counter);
        case 8:
            return ReadMode(ChannelB());
        case 9:
            return srb;
        case 11:
            return ReadReceiver(ChannelB());
        case 12:
            return ivr;
        case 13:
            return ip;
        case 14:  // start counter
            counter = Preset();
            counter_started = 1;
            return 0;
        case 15:  // stop counter: acknowledges counter ready
            isr &= uint8_t(~isr_counter_ready);
            return 0;
        default:
            return 0;  // registers 2 and 10
    }
}

void Duart68681::Write(unsigned reg, uint8_t value)
{
    op_changed = 0;
    switch (reg & 15) {
        case 0:
            WriteMode(ChannelA(), value);
            break;
        case 1:
            csra = value;
            break;
        case 2:
            cra = value;
            Command(ChannelA(), value);
            break;
        case 3:
            WriteTransmitter(ChannelA(), value);
            break;
        case 4:
            acr = value;
            break;
        case 5:
            imr = value;
            break;
        case 6:
            ctur = value;
            break;
        case 7:
            ctlr = value;
            break;
        case 8:
            WriteMode(ChannelB(), value);
            break;
        case 9:
            csrb = value;
            break;
        case 10:
            crb = value;
            Command(ChannelB(), value);
            break;
        case 11:
            WriteTransmitter(ChannelB(), value);
            break;
        case 12:
            ivr = value;
            break;
        case 13:
            opcr = value;
            break;
        case 14:
        case 15: {
            uint8_t old = op;
            op = (reg & 15) == 14 ? uint8_t(op | value) : uint8_t(op & ~value);
            op_changed = op ^ old;
            op_pins = uint8_t(~op);
            break;
        }
    }
}

uint8_t Duart68681::ReadMode(Channel c)
{
    uint8_t value = c.mr_pointer == 0 ? c.mr1 : c.mr2;
    c.mr_pointer = 1;
    return value;
}

void Duart68681::WriteMode(Channel c, uint8_t value)
{
    (c.mr_pointer == 0 ? c.mr1 : c.mr2) = value;
    c.mr_pointer = 1;
}

uint8_t Duart68681::ReadReceiver(Channel c)
{
    isr &= uint8_t(~c.isr_rx);
    c.sr &= uint8_t(~(sr_rx_ready | sr_fifo_full));
    return c.rhr;
}

void Duart68681::WriteTransmitter(Channel c, uint8_t value)
{
    c.thr = value;
    if (c.mr2 & 0x80) {  // local loopback: the character arrives at the receiver at once
        c.sr |= sr_rx_ready | sr_fifo_full;
        isr |= c.isr_rx;
        c.rhr = value;
    } else {
        c.sr &= uint8_t(~(sr_tx_ready | sr_tx_empty));
        isr &= uint8_t(~c.isr_tx);
    }
}

void Duart68681::Command(Channel c, uint8_t value)
{
    auto disable_transmitter = [&] {
        isr &= uint8_t(~c.isr_tx);
        c.sr &= uint8_t(~(sr_tx_ready | sr_tx_empty));
        c.tx_enabled = 0;
    };
    if (value & 0x01) c.rx_enabled = 1;
    if (value & 0x02) c.rx_enabled = 0;
    if (value & 0x04) {
        isr |= c.isr_tx;
        c.sr |= sr_tx_ready | sr_tx_empty;
        c.tx_enabled = 1;
    }
    if (value & 0x08) disable_transmitter();
    switch ((value >> 4) & 7) {
        case 1:
            c.mr_pointer = 0;
            break;
        case 2:
            c.rx_enabled = 0;
            break;
        case 3:
            disable_transmitter();
            break;
        case 4:
            c.sr &= 0x0F;
            break;
        case 5:
            isr &= uint8_t(~c.isr_break);
            break;
        default:
            break;
    }
}

namespace {
bool TransmitterActive(uint8_t delay, uint8_t sr, uint8_t enabled)
{
    return delay != 0 || (!(sr & Duart68681::sr_tx_ready) && enabled);
}
}  // namespace

void Duart68681::Clock(uint32_t ticks, uint32_t calls)
{
    last_ticks = ticks;
    if (ticks != 0 && CounterRuns()) ClockCounter(ticks);
    if (TransmitterActive(tx_delay_a, sra, tx_enabled_a)) ClockTransmitter(ChannelA(), calls);
    if (TransmitterActive(tx_delay_b, srb, tx_enabled_b)) ClockTransmitter(ChannelB(), calls);
}

// The transmitter step of `calls` clock calls: calls that only count the busy delay down are
// skipped over; the others are stepped one by one; once idle, further calls change nothing.
void Duart68681::ClockTransmitter(Channel c, uint32_t calls)
{
    while (calls != 0) {
        if (c.tx_delay > 1) {
            uint8_t quiet = uint8_t(calls < uint32_t(c.tx_delay - 1) ? calls : c.tx_delay - 1u);
            c.tx_delay = uint8_t(c.tx_delay - quiet);
            calls -= quiet;
            continue;
        }
        if (c.tx_delay == 0 && ((c.sr & sr_tx_ready) || !c.tx_enabled)) return;
        StepTransmitter(c);
        --calls;
    }
}

void Duart68681::StepTransmitter(Channel c)
{
    if (c.tx_delay != 0) {
        --c.tx_delay;
        if (c.tx_delay == 0 && (c.sr & sr_tx_ready)) {
            c.sr |= sr_tx_empty;
            c.tx_empty = 1;
            if (c.mr2 & 0x20) {  // the transmitter disables itself once empty
                isr &= uint8_t(~c.isr_tx);
                c.sr &= uint8_t(~sr_tx_ready);
                c.tx_enabled = 0;
                c.tx_flag = 0;
            }
        }
    }
    if (c.tx_delay == 0 && !(c.sr & sr_tx_ready) && c.tx_enabled) {  // a character was written
        if (c.tx_log_pos >= tx_log_size) c.tx_log_pos = 0;
        c.tx_log[c.tx_log_pos++] = c.thr;
        c.sr |= sr_tx_ready;
        isr |= c.isr_tx;
        c.tx_delay = tx_busy_calls;
    }
}

bool Duart68681::TransmitterBusy() const
{
    return TransmitterActive(tx_delay_a, sra, tx_enabled_a) ||
           TransmitterActive(tx_delay_b, srb, tx_enabled_b);
}

// The counter is checked after every tick: at zero it reloads from the preset and sets counter ready.
// Without the prescaler it counts down every tick; with it, on every 16th tick (when the prescaler
// passes 15). The functions below jump straight from one zero to the next.

uint32_t Duart68681::TicksToCounterReady() const
{
    if (!CounterRuns()) return 0;
    if (!Prescaled()) return counter != 0 ? counter : 65536u;
    uint32_t to_decrement = prescaler >= 15 ? 1 : 16 - prescaler;
    if (counter != 0) return to_decrement + 16u * (counter - 1u);
    // Zero already: the next tick reloads, unless it decrements the counter away from zero first.
    return to_decrement > 1 ? 1 : 1 + 16u * 65535u;
}

// `ticks` ticks that end before the counter is next checked at zero.
void Duart68681::AdvanceCounter(uint32_t ticks)
{
    if (!Prescaled()) {
        counter = uint16_t(counter - ticks);
        return;
    }
    if (prescaler > 15) {  // as a loaded state may leave it: the next tick decrements
        if (ticks == 0) return;
        prescaler = 0;
        counter = uint16_t(counter - 1);
        --ticks;
    }
    uint64_t total = uint64_t(prescaler) + ticks;
    prescaler = uint32_t(total % 16);
    counter = uint16_t(counter - total / 16);
}

void Duart68681::ClockCounter(uint32_t ticks)
{
    // Most calls end before the counter reaches zero.
    if (counter != 0 && !Prescaled() && ticks < counter) {
        counter = uint16_t(counter - ticks);
        return;
    }
    if (counter != 0 && Prescaled() && prescaler <= 15 && (uint64_t(prescaler) + ticks) / 16 < counter) {
        AdvanceCounter(ticks);
        return;
    }
    while (ticks != 0) {
        uint32_t to_ready = TicksToCounterReady();
        if (ticks < to_ready) {
            AdvanceCounter(ticks);
            return;
        }
        AdvanceCounter(to_ready);
        ticks -= to_ready;
        counter = Preset();
        isr |= isr_counter_ready;
        // From a fresh reload with the prescaler at 0 every period is the same: skip whole ones.
        if (ticks != 0 && counter != 0 && (!Prescaled() || prescaler == 0)) ticks %= TicksToCounterReady();
    }
}
