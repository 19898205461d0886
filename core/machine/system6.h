// The SYSTEM6 board: a 68000 wired to 1 MB of program ROM, 16 KB of RAM and the machine's devices.
// It supplies the CPU's ten bus operations (the memory map) and the per-instruction Clock that
// advances every device, raises the level-5 interrupt from the first DUART, and logs accesses that
// the memory map does not serve.
//
// Clock runs after every instruction, so the devices are clocked lazily: cycles collect until the
// next point at which a device could change something the program or the host can see (a device
// access on the bus, a timer running out, a DUART interrupt, the 2,000-cycle service, the end of a
// run), and are then handed over in one step. ClockDevices is the plain per-instruction rule; the
// lazy path gives exactly its results.
#pragma once

#include <cstdint>

#include "alpha_display.h"
#include "coin_codes.h"
#include "coin_mech.h"
#include "duart.h"
#include "hopper_bank.h"
#include "lamp_matrix.h"
#include "meters.h"
#include "payout_tubes.h"
#include "ppi8255.h"
#include "reels.h"
#include "seg_matrix.h"
#include "unknown_access_log.h"
#include "mc68000.h"
#include "sound/sound_chip.h"

class SYSTEM6 : public mc68000 {
public:
    static constexpr uint32_t rom_size = 0x100000;
    static constexpr uint32_t ram_base = 0x400000;
    static constexpr uint32_t ram_size = 0x4000;
    static constexpr int switch_count = 256;
    static constexpr int coin_mech_count = 8;
    static constexpr uint32_t feed_interval = 2000;  // cycles between sound feeds and tube sensor updates

    SYSTEM6();
    ~SYSTEM6() override = default;

    // ---- Entry points of the core library, called between runs. ----
    void InitialiseDevices();  // every initialise: resets the devices only
    void Reset();              // 68000 model and CPU reset from the ROM's vectors
    int Run(int cycles);       // returns the cycles executed; 0 before the first Reset
    void TurnSwitchOn(uint8_t number) { switches[number] = 1; }
    void TurnSwitchOff(uint8_t number) { switches[number] = 0; }
    void SetDIP(uint8_t number, uint8_t on) { switches[number] = on != 0; }
    uint8_t ReadSwitch(uint8_t number) const { return switches[number]; }
    void SetStake(uint8_t value) { SetSwitchNibble(20, value); }
    void SetPrize(uint8_t value) { SetSwitchNibble(16, value); }
    void SetPercent(uint8_t value) { SetSwitchNibble(8, value); }
    // A coin from the front end: mechanism 0..7, slot 0..5, coin code; true when accepted.
    bool CoinIn(uint8_t mechanism, uint8_t slot, uint8_t code);
    uint8_t GetLampOnOff(uint8_t mechanism, uint8_t lamp) const;
    void UpdateLamps() { lamps.Update(); }
    void UpdateSegs() { segments.Update(); }
    uint8_t GetLampOn(uint16_t lamp) const { return lamp < 256 ? lamps.on[lamp] : 0; }
    uint8_t GetLampBright(uint16_t lamp) const { return lamp < 256 ? lamps.bright[lamp] : 0; }
    uint8_t GetSegOn(uint16_t segment) const { return segment < 256 ? segments.on[segment] : 0; }
    uint8_t GetSegBright(uint16_t segment) const { return segment < 256 ? segments.bright[segment] : 0; }
    uint32_t GetAlphaSegments(uint8_t position) const;
    uint8_t GetAlphaDotComma(uint8_t position) const;
    uint8_t GetAlphaBright() const { return alpha.brightness; }
    uint8_t GetStatusLED() const { return status_led; }
    uint16_t GetPosOut(uint8_t reel) const;
    uint32_t GetMeterCounter(uint8_t meter) const { return meters.Count(meter); }

    // ---- The CPU's bus operations. ----
    // Final, so that the execute loop that Run instantiates for this class calls them directly;
    // Clock stays open for the tests' step-by-step machine.
    int IntAck(int level) final;
    void SetFc(unsigned) final {}
    void Clock(int cycles) override;
    void ResetOut() final {}
    unsigned Read8(unsigned address) final;
    unsigned Read16(unsigned address) final;
    unsigned Read32(unsigned address) final;
    void Write8(unsigned address, unsigned value) final;
    void Write16(unsigned address, unsigned value) final;
    void Write32(unsigned address, unsigned value) final;

    // ---- Devices and machine state. ----
    Duart68681 duart1;  // interrupt source; meter sense and switch 255 in, coin lockout out
    Duart68681 duart2;
    Ppi8255 ppi;
    AlphaDisplay alpha;
    ReelBank reels;
    LampMatrix lamps;
    SegMatrix segments;
    MeterBank meters;
    uint8_t switches[switch_count] = {};
    Cashbox cashbox;
    CoinMech coin_mechs[coin_mech_count];
    PayoutTubes tubes;
    HopperBank hoppers;
    uint32_t cycle_counter = 0;        // all cycles clocked (wraps)
    uint8_t status_led = 0;            // bit 9 of the last word written to 0x4800A0
    uint8_t control_bit8 = 0;          // bit 8 of that word
    uint8_t brightness_gate_seen = 0;  // set by the first strobe write with bit 5
    uint32_t feed_accumulator = 0;     // cycles since the last 2,000-cycle service
    uint32_t tick_remainder = 0;       // cycles not yet turned into DUART ticks
    uint8_t rom[rom_size] = {};        // big-endian, as the 68000 sees it
    uint8_t ram[ram_size] = {};
    SoundChip sound;

protected:
    // The ten steps of one clock, for the cycles of one instruction, or of `calls` instructions
    // that the lazy clock has shown to give the same result together as one by one.
    void ClockDevices(uint32_t cycles, uint32_t calls = 1);

private:
    void SetSwitchNibble(unsigned first, uint8_t value);

    // Lazy clocking.
    void Sync(bool last_on_its_own);  // hands the collected instructions to the devices
    uint32_t CyclesToNextEvent() const;
    void AfterDeviceAccess() { horizon = CyclesToNextEvent(); }

    // Device registers at 0x480000 and up.
    uint8_t ReadDevice8(unsigned address);
    void WriteDevice8(unsigned address, uint8_t value);
    bool WriteDevice16(unsigned address, uint16_t value);
    uint8_t SwitchByte(unsigned index) const;
    void WritePpi(unsigned reg, uint8_t value);
    void WriteStrobe(uint8_t value);
    void WriteBrightness(uint8_t value);

    uint32_t pending_cycles = 0;  // clocked but not yet handed to the devices
    uint32_t pending_calls = 0;   // instructions they belong to
    uint32_t pending_last = 0;    // cycles of the last of them
    uint32_t horizon = 0;         // pending_cycles below this give the same result in one step
    bool cpu_reset_done = false;
    UnknownAccessLog read_log{"UnknownReads.txt", "reads"};
    UnknownAccessLog write_log{"UnknownWrites.txt", "writes"};
};
