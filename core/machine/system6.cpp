#include "system6.h"

#include <algorithm>

#include "execute_loop.h"

namespace {
// Device register addresses.
constexpr unsigned duart1_base = 0x480000, duart1_end = 0x48001F;
constexpr unsigned switches_base = 0x480020, switches_end = 0x480033;
constexpr unsigned constant_ff = 0x480035;
constexpr unsigned reel_optos = 0x480041;
constexpr unsigned ppi_base = 0x480060, ppi_end = 0x480067;
constexpr unsigned sound_sample = 0x480081, sound_control = 0x480083, sound_ready = 0x480085;
constexpr unsigned control_word = 0x4800A0;
constexpr unsigned reels_0_to_3 = 0x4800A2, reels_4_and_5 = 0x4800A4;
constexpr unsigned meters_and_tubes = 0x4800A6;
constexpr unsigned lamp_data = 0x4800A8, segment_data = 0x4800AB;
constexpr unsigned brightness = 0x4800AD, strobe = 0x4800AF;
constexpr unsigned ignored_output = 0x4800E0;
constexpr unsigned duart2_base = 0x4801E0, duart2_end = 0x4801FF;

constexpr int32_t level5 = 0x500;
constexpr uint8_t meter_sense_bit = 0x10, test_switch_bit = 0x20;
constexpr uint8_t test_switch = 255;

bool In(unsigned address, unsigned first, unsigned last)
{
    return address >= first && address <= last;
}
}  // namespace

SYSTEM6::SYSTEM6()
{
    lamps.Clear();
    sound.playing[0] = 0;
    sound.position[0] = 0;
    sound.stopped[0] = 1;
}

// ---- Entry points ----

void SYSTEM6::InitialiseDevices()
{
    Sync(true);
    alpha.Reset();
    reels.Init();
    meters.Init();
    duart1.Reset();
    duart2.Reset();
    ppi.Reset();
    lamps.Init();
    segments.Init();
    tubes.Reset();
    sound.Start();
    horizon = 0;
}

void SYSTEM6::Reset()
{
    set_cpu_type(M68000);
    pulse_reset();
    cpu_reset_done = true;
}

int SYSTEM6::Run(int cycles)
{
    if (!cpu_reset_done) return 0;  // the CPU's tables are built by the first reset
    horizon = 0;                    // the host may have changed any device since the last run
    int executed = execute_loop(*this, cycles);
    Sync(true);
    read_log.Flush();
    write_log.Flush();
    return executed;
}

void SYSTEM6::SetSwitchNibble(unsigned first, uint8_t value)
{
    for (unsigned bit = 0; bit < 4; ++bit) switches[first + bit] = (value >> bit) & 1;
}

bool SYSTEM6::CoinIn(uint8_t mechanism, uint8_t slot, uint8_t code)
{
    // Checked before anything else: the clock drives switch 72 + the recorded slot.
    if (mechanism >= coin_mech_count || slot >= CoinMech::slots) return false;
    Sync(true);  // the pulse starts from the devices' present time
    horizon = 0;
    CoinMech& mech = coin_mechs[mechanism];
    // The slot is recorded only for an accepted coin: the clock signals the recorded slot's line, so a
    // coin refused during a running pulse must not move the signal to its own slot (that left the first
    // coin's line held on and signalled a coin that was never taken).
    if (!mech.Accept(slot)) return false;
    mech.last_slot = slot;
    if (tubes.RouteCoin(code) == PayoutTubes::none && hoppers.RouteCoin(code) == HopperBank::none)
        cashbox.Add(code);
    return true;
}

uint8_t SYSTEM6::GetLampOnOff(uint8_t mechanism, uint8_t lamp) const
{
    if (mechanism >= coin_mech_count || lamp > 1) return 0;
    return lamp == 0 ? coin_mechs[mechanism].cash_lamp : coin_mechs[mechanism].token_lamp;
}

uint32_t SYSTEM6::GetAlphaSegments(uint8_t position) const
{
    return position < AlphaDisplay::positions ? alpha.GetSegments(position) : 0;
}

uint8_t SYSTEM6::GetAlphaDotComma(uint8_t position) const
{
    return position < AlphaDisplay::positions ? alpha.dot_comma[position] : 0;
}

uint16_t SYSTEM6::GetPosOut(uint8_t reel) const
{
    return reel < ReelBank::reels ? uint16_t(reels.position[reel]) : 0;
}

// ---- Clock ----

int SYSTEM6::IntAck(int level)
{
    int_level = 0;
    return level == 5 ? duart1.ivr : -1;
}

void SYSTEM6::Clock(int cycles)
{
    pending_cycles += uint32_t(cycles);
    ++pending_calls;
    pending_last = uint32_t(cycles);
    if (pending_cycles >= horizon) {
        Sync(true);
        horizon = CyclesToNextEvent();
    }
}

void SYSTEM6::Sync(bool last_on_its_own)
{
    if (pending_calls == 0) return;
    uint32_t cycles = pending_cycles, calls = pending_calls;
    pending_cycles = 0;
    pending_calls = 0;
    // Everything collected before the horizon gives the same result in one step. The instruction
    // that reached the horizon, and the last one of a run (whose tick count the DUARTs keep), are
    // clocked on their own.
    if (last_on_its_own && calls > 1) {
        ClockDevices(cycles - pending_last, calls - 1);
        ClockDevices(pending_last, 1);
    } else {
        ClockDevices(cycles, calls);
    }
}

void SYSTEM6::ClockDevices(uint32_t cycles, uint32_t calls)
{
    // 1. DUART ticks: one per 4 cycles; the remainder stays in 1..4 once it has passed 4.
    uint64_t remainder = uint64_t(tick_remainder) + cycles;
    uint32_t ticks = 0;
    if (remainder > 4) {
        ticks = uint32_t((remainder - 1) / 4);
        remainder -= uint64_t(ticks) * 4;
    }
    tick_remainder = uint32_t(remainder);
    cycle_counter += cycles;
    // 2.
    duart1.Clock(ticks, calls);
    duart2.Clock(ticks, calls);
    // 3. The level-5 interrupt follows the DUART's request like a line: it is withdrawn once the
    // program has acknowledged the DUART, so that an interrupt taken by a write that lowers the mask
    // is not taken a second time by the next one.
    if (duart1.InterruptAsserted()) {
        int_level = level5;
        if (int_mask < uint32_t(level5)) exception_interrupt(5);
    } else if (int_level == uint32_t(level5)) {
        int_level = 0;
    }
    // 4. and 5.
    lamps.AddOnTime(cycles);
    lamps.Clock(cycles, cycle_counter);
    segments.Clock(cycles, cycle_counter);
    // 6.
    meters.Clock(cycles);
    // 7. Only mechanism 0 is clocked.
    coin_mechs[0].Clock(cycles, switches);
    // 8.
    hoppers.Clock(0, cycles);
    hoppers.Clock(1, cycles);
    hoppers.DriveSensorSwitches(switches);
    // 9.
    sound.CountBusy(int32_t(std::min<uint32_t>(cycles, INT32_MAX)));
    // 10.
    feed_accumulator += cycles;
    if (feed_accumulator > feed_interval) {
        feed_accumulator -= feed_interval;
        sound.Feed();
        tubes.RecomputeIndicators();
        tubes.DriveSensorSwitches(switches);
    }
}

// The most cycles that can collect before the devices must be clocked: below it, one step with all
// of them gives what clocking instruction by instruction gives. 0 clocks every instruction.
uint32_t SYSTEM6::CyclesToNextEvent() const
{
    // Per-call work: a raised or pending interrupt, transmitters that may raise it, column-change
    // accounting.
    if (duart1.InterruptAsserted() || int_level != 0) return 0;
    if (duart1.TransmitterInterruptsEnabled() && duart1.TransmitterBusy()) return 0;
    if (lamps.ColumnChangePending() || segments.ColumnChangePending()) return 0;
    int64_t cycles = int64_t(feed_interval) + 1 - feed_accumulator;
    if (duart1.imr & Duart68681::isr_counter_ready) {
        uint32_t ticks = duart1.TicksToCounterReady();
        if (ticks != 0) cycles = std::min<int64_t>(cycles, 4 * int64_t(ticks) + 1 - tick_remainder);
    }
    cycles = std::min<int64_t>(cycles, coin_mechs[0].CyclesToEvent());
    cycles = std::min<int64_t>(cycles, hoppers.CyclesToEvent());
    // Not limits: meter on-times, lamp on-times and the sound chip's busy countdown add up (or
    // run down to 0) the same in one step as in many, and the program reads them only on the bus.
    return uint32_t(std::max<int64_t>(cycles, 0));
}

// ---- Memory map ----

unsigned SYSTEM6::Read8(unsigned address)
{
    if (address < rom_size) return rom[address];
    if (address - ram_base < ram_size) return ram[address - ram_base];
    return ReadDevice8(address);
}

// A word or long that starts in ROM or RAM is read from that region; bytes past its end wrap to its start.
unsigned SYSTEM6::Read16(unsigned address)
{
    if (address < rom_size) return unsigned(rom[address] << 8 | rom[(address + 1) & (rom_size - 1)]);
    unsigned offset = address - ram_base;
    if (offset < ram_size) return unsigned(ram[offset] << 8 | ram[(offset + 1) & (ram_size - 1)]);
    read_log.Log("Read16", address, 0);
    return 0;
}

unsigned SYSTEM6::Read32(unsigned address)
{
    auto long_from = [](const uint8_t* memory, unsigned offset, unsigned mask) {
        return unsigned(memory[offset]) << 24 | unsigned(memory[(offset + 1) & mask]) << 16 |
               unsigned(memory[(offset + 2) & mask]) << 8 | unsigned(memory[(offset + 3) & mask]);
    };
    if (address < rom_size) return long_from(rom, address, rom_size - 1);
    unsigned offset = address - ram_base;
    if (offset < ram_size) return long_from(ram, offset, ram_size - 1);
    read_log.Log("Read32", address, 0);
    return 0;
}

void SYSTEM6::Write8(unsigned address, unsigned value)
{
    unsigned offset = address - ram_base;
    if (offset < ram_size) {
        ram[offset] = uint8_t(value);
        return;
    }
    WriteDevice8(address, uint8_t(value));
}

void SYSTEM6::Write16(unsigned address, unsigned value)
{
    unsigned offset = address - ram_base;
    if (offset < ram_size) {
        ram[offset] = uint8_t(value >> 8);
        ram[(offset + 1) & (ram_size - 1)] = uint8_t(value);
        return;
    }
    if (!WriteDevice16(address, uint16_t(value))) write_log.Log("Write16", address, value & 0xFFFF);
}

void SYSTEM6::Write32(unsigned address, unsigned value)
{
    unsigned offset = address - ram_base;
    if (offset < ram_size) {
        for (unsigned i = 0; i < 4; ++i) ram[(offset + i) & (ram_size - 1)] = uint8_t(value >> (24 - 8 * i));
        return;
    }
    write_log.Log("Write32", address, value);
}

uint8_t SYSTEM6::SwitchByte(unsigned index) const
{
    uint8_t closed = 0;
    for (unsigned bit = 0; bit < 8; ++bit)
        if (switches[index * 8 + bit]) closed |= uint8_t(1u << bit);
    return uint8_t(~closed);  // active low
}

uint8_t SYSTEM6::ReadDevice8(unsigned address)
{
    if (address == constant_ff) return 0xFF;
    bool device = In(address, duart1_base, duart1_end) || In(address, switches_base, switches_end) ||
                  In(address, ppi_base, ppi_end) || In(address, duart2_base, duart2_end) ||
                  address == reel_optos || address == sound_ready;
    if (!device) return 1;  // every other address, mapped or not, reads 1 and is not logged

    Sync(false);
    uint8_t value = 0;
    if (In(address, duart1_base, duart1_end)) {
        uint8_t inputs = uint8_t((meters.AnyPulsing() ? 0 : meter_sense_bit) |
                                 (switches[test_switch] ? 0 : test_switch_bit));
        duart1.ip = uint8_t((duart1.ip & ~(meter_sense_bit | test_switch_bit)) | inputs);
        value = duart1.Read((address - duart1_base) >> 1);
    } else if (In(address, duart2_base, duart2_end)) {
        value = duart2.Read((address - duart2_base) >> 1);
    } else if (In(address, switches_base, switches_end)) {
        value = SwitchByte((address - switches_base) >> 1);
    } else if (In(address, ppi_base, ppi_end)) {
        const HopperBank::Hopper& h0 = hoppers.hopper[0];
        const HopperBank::Hopper& h1 = hoppers.hopper[1];
        uint8_t port_b = 0xFF;
        if (h0.enable) port_b &= 0xDE;
        if (h1.enable) port_b &= 0xBE;
        if (h0.enable && h0.motor_request) port_b |= h0.opto & 1;
        ppi.in_b = port_b;
        ppi.in_c = 0xF0;
        value = ppi.Read((address - ppi_base) >> 1);
    } else if (address == reel_optos) {
        value = reels.OptoByte();
    } else {
        value = sound.ReadReady();
    }
    AfterDeviceAccess();
    return value;
}

void SYSTEM6::WriteDevice8(unsigned address, uint8_t value)
{
    bool device = In(address, duart1_base, duart1_end) || In(address, ppi_base, ppi_end) ||
                  In(address, duart2_base, duart2_end) || address == sound_sample ||
                  address == sound_control || address == segment_data || address == brightness ||
                  address == strobe;
    if (address == ignored_output) return;
    if (!device) {
        write_log.Log("Write8", address, value);
        return;
    }

    Sync(false);
    if (In(address, duart1_base, duart1_end)) {
        duart1.Write((address - duart1_base) >> 1, value);
        // A change of the output port sets coin mechanism 0's lockout to the value written.
        if (duart1.op_changed) coin_mechs[0].SetLockout(value);
    } else if (In(address, duart2_base, duart2_end)) {
        duart2.Write((address - duart2_base) >> 1, value);
    } else if (In(address, ppi_base, ppi_end)) {
        WritePpi((address - ppi_base) >> 1, value);
    } else if (address == sound_sample) {
        sound.WriteSampleNumber(value);
    } else if (address == sound_control) {
        sound.WriteBankControl(value);
    } else if (address == segment_data) {
        segments.SetColumn(value);
    } else if (address == brightness) {
        WriteBrightness(value);
    } else {
        WriteStrobe(value);
    }
    AfterDeviceAccess();
}

bool SYSTEM6::WriteDevice16(unsigned address, uint16_t value)
{
    switch (address) {
        case control_word:
            status_led = (value >> 9) & 1;
            control_bit8 = (value >> 8) & 1;
            return true;
        case reels_0_to_3:
            for (unsigned reel = 0; reel < 4; ++reel) reels.SetPhase((value >> (4 * reel)) & 15, reel);
            return true;
        case reels_4_and_5:
            reels.SetPhase(value & 15, 4);
            reels.SetPhase((value >> 4) & 15, 5);
            return true;
        case meters_and_tubes:
            Sync(false);
            for (unsigned meter = 0; meter < MeterBank::meters; ++meter)
                meters.Drive(meter, (value >> (10 + meter)) & 1);
            if (value & 0x10) tubes.Drive(value & 15);
            AfterDeviceAccess();
            return true;
        case lamp_data:
            Sync(false);
            lamps.SetColumn(value);
            AfterDeviceAccess();
            return true;
        default:
            return false;
    }
}

void SYSTEM6::WritePpi(unsigned reg, uint8_t value)
{
    ppi.Write(reg, value);
    if (ppi.changed_c) {
        uint8_t pins = ppi.pins_c;
        alpha.ClockIn((pins >> 2) & 1, pins & 1, (pins >> 1) & 1);
    }
    if (ppi.changed_a) hoppers.SetMotors(ppi.pins_a);
}

void SYSTEM6::WriteStrobe(uint8_t value)
{
    if (value & 0x10) {
        uint8_t column = (value + 1) & 15;
        lamps.SelectStrobe(column);
        segments.SelectStrobe(column);
    }
    if (value & 0x20) {
        brightness_gate_seen = 1;
        lamps.brightness_gate = value & 15;
    }
}

void SYSTEM6::WriteBrightness(uint8_t value)
{
    if (brightness_gate_seen && lamps.brightness_gate == 0) return;
    lamps.brightness = value;
    segments.brightness = value;
}
