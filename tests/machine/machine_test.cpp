/*
 * Tests the SYSTEM6 machine as a whole: construction, device initialisation, memory-mapped device
 * registers, the device clock, coin insertion and routing, and the setting and query helpers. Most
 * tests build a machine with NewMachine and then drive it through Write8, Write16 and Read8 at
 * addresses from 0x480000 up. They then check the fields of the devices these accesses reach.
 * StepByStepMachine lets ClockDevices be called with exact cycle counts. The construction test
 * builds a SYSTEM6 over memory filled with 0xA5 to show that the constructor sets every field it
 * checks.
 */
#include <cstring>
#include <new>

#include "machine_support.h"

namespace {

// Built over memory full of garbage, the machine must not keep any of it.
TEST(Machine, EveryFieldStartsInitialised)
{
    // The extra alignof(SYSTEM6) bytes leave room to round the start up to an aligned address.
    auto storage = std::make_unique<unsigned char[]>(sizeof(SYSTEM6) + alignof(SYSTEM6));
    // Rounds up to the next multiple of the alignment; when the start is already aligned, the
    // outer modulo turns the offset alignof into 0.
    void* place =
        storage.get() +
        (alignof(SYSTEM6) - reinterpret_cast<uintptr_t>(storage.get()) % alignof(SYSTEM6)) % alignof(SYSTEM6);
    // The 0xA5 fill makes any field the constructor leaves alone show a non-zero pattern.
    std::memset(place, 0xA5, sizeof(SYSTEM6));
    SYSTEM6* m = new (place) SYSTEM6();
    // The lamps must match a matrix cleared by Clear, not a plain default-constructed one.
    LampMatrix cleared_lamps;
    cleared_lamps.Clear();
    EXPECT_TRUE(m->duart1 == Duart68681{});
    EXPECT_TRUE(m->duart2 == Duart68681{});
    EXPECT_TRUE(m->ppi == Ppi8255{});
    EXPECT_TRUE(m->alpha == AlphaDisplay{});
    EXPECT_TRUE(m->reels == ReelBank{});
    EXPECT_TRUE(m->lamps == cleared_lamps);
    EXPECT_TRUE(m->segments == SegMatrix{});
    EXPECT_TRUE(m->meters == MeterBank{});
    EXPECT_TRUE(m->cashbox == Cashbox{});
    for (const CoinMech& mech : m->coin_mechs) EXPECT_TRUE(mech == CoinMech{});
    EXPECT_TRUE(m->tubes == PayoutTubes{});
    EXPECT_TRUE(m->hoppers == HopperBank{});
    for (uint8_t value : m->switches) ASSERT_EQ(value, 0);
    for (uint8_t value : m->ram) ASSERT_EQ(value, 0);
    for (uint8_t value : m->rom) ASSERT_EQ(value, 0);
    // The OR is 0 only if each counter is 0.
    EXPECT_EQ(m->cycle_counter | m->feed_accumulator | m->tick_remainder, 0u);
    EXPECT_EQ(m->status_led | m->control_bit8 | m->brightness_gate_seen, 0);
    EXPECT_EQ(m->int_level | m->int_mask | m->stopped | m->reg_pc, 0u);
    EXPECT_EQ(m->sound.busy, 0);
    // The sound device starts stopped rather than all zero.
    EXPECT_EQ(m->sound.stopped[0], 1);
    // Placement new needs the destructor called by hand; the unique_ptr frees only the raw
    // storage.
    m->~SYSTEM6();
}

TEST(Machine, SecondInitialiseResetsOnlyTheDevices)
{
    auto machine = NewMachine();
    // State is set both outside the devices (RAM, a switch, coin totals, a register) and inside
    // them (alpha display, DUART).
    machine->ram[100] = 0x5A;
    machine->TurnSwitchOn(12);
    machine->coin_mechs[0].totals.cash_total = 40;
    machine->reg_da[3] = 0x1234;
    machine->alpha.chars[0] = 1;
    machine->alpha.brightness = 3;
    machine->duart1.imr = 0xFF;
    machine->InitialiseDevices();
    // RAM, switches, coin totals and CPU registers survive; only device state goes back to reset.
    EXPECT_EQ(machine->ram[100], 0x5A);
    EXPECT_EQ(machine->ReadSwitch(12), 1);
    EXPECT_EQ(machine->coin_mechs[0].totals.cash_total, 40u);
    EXPECT_EQ(machine->reg_da[3], 0x1234u);
    EXPECT_EQ(machine->alpha.chars[0], AlphaDisplay::blank);
    // The alpha brightness reads 31 after the reset, although 3 was set.
    EXPECT_EQ(machine->GetAlphaBright(), 31);
    EXPECT_EQ(machine->duart1.imr, 0);
}

TEST(Machine, DuartTicksFromFourCycleClocks)
{
    auto machine = NewMachine<StepByStepMachine>();
    // Ticks are (tick_remainder + cycles - 1) / 4, and the remainder keeps what is left. From 0, 4
    // cycles give 0 ticks and leave 4; from 4, (4 + 4 - 1) / 4 gives 1 tick and leaves 4 again.
    const uint32_t expected_ticks[] = {0, 1, 1};
    for (uint32_t ticks : expected_ticks) {
        machine->ClockDevices(4);
        EXPECT_EQ(machine->duart1.last_ticks, ticks);
        EXPECT_EQ(machine->duart2.last_ticks, ticks);
        EXPECT_EQ(machine->tick_remainder, 4u);
    }
    machine->ClockDevices(70001);                   // one call far beyond 16 bits
    EXPECT_EQ(machine->duart1.last_ticks, 17501u);  // (4 + 70001 - 1) / 4
    EXPECT_EQ(machine->tick_remainder, 1u);
    // cycle_counter adds every call's cycles: 3 × 4 + 70001.
    EXPECT_EQ(machine->cycle_counter, 12u + 70001u);
}

TEST(Machine, StrobeWritesSelectColumnsAndGateBrightness)
{
    auto machine = NewMachine();
    // The column is (value + 1) AND 15: 0x13 AND 15 = 3.
    machine->Write8(0x4800AF, 0x12);
    EXPECT_EQ(machine->lamps.column, 3);
    machine->Write8(0x4800AF, 0x1F);  // (0x1F + 1) AND 15
    EXPECT_EQ(machine->lamps.column, 0);
    EXPECT_EQ(machine->segments.column, 0);
    EXPECT_EQ(machine->segments.clock_column, 3);
    EXPECT_EQ(machine->brightness_gate_seen, 0);
    // No gate strobe has been seen yet, so the brightness write is taken.
    machine->Write8(0x4800AD, 0x10);
    EXPECT_EQ(machine->lamps.brightness, 0x10);
    machine->Write8(0x4800AF, 0x20);  // gate 0, no column change
    EXPECT_EQ(machine->brightness_gate_seen, 1);
    EXPECT_EQ(machine->lamps.column, 0);
    machine->Write8(0x4800AD, 0x80);  // dropped while the gate is 0
    EXPECT_EQ(machine->lamps.brightness, 0x10);
    machine->Write8(0x4800AF, 0x27);
    EXPECT_EQ(machine->lamps.brightness_gate, 7);
    // With gate 7 the brightness reaches both the lamps and the segments.
    machine->Write8(0x4800AD, 0x80);
    EXPECT_EQ(machine->lamps.brightness, 0x80);
    EXPECT_EQ(machine->segments.brightness, 0x80);
}

TEST(Machine, PortAStartsAndStopsHoppers)
{
    auto machine = NewMachine();
    machine->hoppers.hopper[0].enable = 1;
    machine->hoppers.hopper[1].enable = 1;
    machine->Write8(0x480067, 0x82);  // ports A and C outputs, port B input
    // 0x13 starts hopper 0, as in the HopperBank selection table.
    machine->Write8(0x480061, 0x13);
    EXPECT_EQ(machine->hoppers.hopper[0].motor, 1);
    EXPECT_EQ(machine->hoppers.hopper[1].motor, 0);
    // Values that start neither hopper leave the running motor as it is.
    for (uint8_t value : {0x01, 0x03, 0x10, 0x11}) {
        machine->Write8(0x480061, value);
        EXPECT_EQ(machine->hoppers.hopper[0].motor, 1) << int(value);
        EXPECT_EQ(machine->hoppers.hopper[1].motor, 0) << int(value);
    }
    // 0x32 stops hopper 0 and starts hopper 1.
    machine->Write8(0x480061, 0x32);
    EXPECT_EQ(machine->hoppers.hopper[0].motor, 0);
    EXPECT_EQ(machine->hoppers.hopper[1].motor, 1);
    // Both fitted: port B clears bits 0, 5 and 6; hopper 0's opto shows in bit 0 while requested.
    EXPECT_EQ(machine->Read8(0x480063), 0x9E);
}

TEST(Machine, PortCShiftsCharactersIntoTheDisplay)
{
    auto machine = NewMachine();
    machine->Write8(0x480067, 0x80);
    const uint8_t letter = 0x43;  // 'C'
    // Eight bits go in, most significant first; bit 1 carries the data, and each bit is clocked by
    // bit 0 going high and then low, with bit 2 held set.
    for (int bit = 7; bit >= 0; --bit) {
        uint8_t data = uint8_t(((letter >> bit) & 1) << 1);
        machine->Write8(0x480065, uint8_t(0x05 | data));  // enable, clock high, data
        machine->Write8(0x480065, uint8_t(0x04 | data));  // clock falls
    }
    EXPECT_EQ(machine->alpha.chars[0], 3);
    EXPECT_EQ(machine->GetAlphaSegments(0), 0x00F3u);
    EXPECT_EQ(machine->GetAlphaDotComma(0), 6);
    EXPECT_EQ(machine->GetAlphaSegments(16), 0u);
}

TEST(Machine, DuartOutputChangeSetsTheLockout)
{
    auto machine = NewMachine();
    // DUART 1's registers sit on odd bytes: 0x48001D is register 14 (0x1D = 2 × 14 + 1), 0x48001F
    // register 15 and 0x48001B register 13.
    machine->Write8(0x48001D, 0x05);  // set output bits
    EXPECT_EQ(machine->coin_mechs[0].lockout, 0x05);
    machine->Write8(0x48001F, 0x01);  // reset bit 0: the lockout becomes the value written
    EXPECT_EQ(machine->coin_mechs[0].lockout, 0x01);
    machine->Write8(0x48001D, 0x04);  // already set: no change, lockout untouched
    EXPECT_EQ(machine->coin_mechs[0].lockout, 0x01);
}

TEST(Machine, DuartInputPortCarriesMeterSenseAndTestSwitch)
{
    auto machine = NewMachine();
    machine->TurnSwitchOn(255);
    machine->Write16(0x4800A6, 0x0400);  // meter 0 pulsed
    // With switch 255 on and meter 0 pulsed, both bits under 0x30 read 0; with both off they read
    // 1.
    EXPECT_EQ(machine->Read8(0x48001B) & 0x30, 0x00);
    machine->TurnSwitchOff(255);
    machine->Write16(0x4800A6, 0x0000);
    EXPECT_EQ(machine->Read8(0x48001B) & 0x30, 0x30);
}

TEST(Machine, CoinInTable)
{
    struct Row {
        const char* name;
        uint8_t mechanism, slot, code;
        uint32_t accept_cycles;
        bool accepted;
        uint8_t last_slot;    // mechanism 0's recorded slot afterwards
        uint32_t cash_total;  // mechanism 0's cash total
        uint32_t cashbox_cash;
    };
    // Mechanism 0 slot 1 is set up as in TypicalMech, so an accepted coin counts 10 through the
    // slot's code 2 but reaches the cashbox as 20 through code 3.
    const Row rows[] = {
        {"accepted, counted as the slot's coin, routed by the code", 0, 1, 3, 50000, true, 1, 10, 20},
        {"no pulse length: refused, records and routes nothing", 0, 1, 3, 0, false, 4, 0, 0},
        {"slot above 5: refused before recording", 0, 6, 3, 50000, false, 4, 0, 0},
        {"mechanism above 7: refused", 8, 1, 3, 50000, false, 4, 0, 0},
        {"slot 255: refused before recording", 0, 255, 3, 50000, false, 4, 0, 0},
    };
    for (const Row& row : rows) {
        auto machine = NewMachine();
        CoinMech& mech = machine->coin_mechs[0];
        // last_slot starts at 4, so a refusal that records nothing still reads 4 afterwards.
        mech.last_slot = 4;
        mech.accept_cycles = row.accept_cycles;
        mech.lockout_bit[1] = 2;
        mech.coin_code[1] = 2;
        mech.lockout = 0x04;
        EXPECT_EQ(machine->CoinIn(row.mechanism, row.slot, row.code), row.accepted) << row.name;
        EXPECT_EQ(mech.last_slot, row.last_slot) << row.name;
        EXPECT_EQ(mech.totals.cash_total, row.cash_total) << row.name;
        EXPECT_EQ(machine->cashbox.cash_total, row.cashbox_cash) << row.name;
    }
}

TEST(Machine, CoinRefusedDuringAPulseLeavesTheSignalledLineAlone)
{
    auto machine = NewMachine();
    CoinMech& mech = machine->coin_mechs[0];
    mech.accept_cycles = 1000;
    // Slots 1 and 2 both use lockout bit 0, which the 0x01 lockout opens.
    mech.lockout_bit[1] = 0;
    mech.lockout_bit[2] = 0;
    mech.lockout = 0x01;
    const int line1 = 72 + 1, line2 = 72 + 2;

    ASSERT_TRUE(machine->CoinIn(0, 1, 3));
    mech.Clock(10, machine->switches);
    EXPECT_EQ(machine->switches[line1], 1);
    // The refused coin must not move last_slot to 2, since the running pulse shows on the line of
    // last_slot.
    EXPECT_FALSE(machine->CoinIn(0, 2, 3));  // busy: refused
    mech.Clock(10, machine->switches);
    EXPECT_EQ(machine->switches[line1], 1);
    EXPECT_EQ(machine->switches[line2], 0);  // no coin is signalled on the refused slot
    // This call passes the 1000-cycle pulse's end; as in the coin tests, the line drops only on
    // the following call.
    mech.Clock(1000, machine->switches);     // the pulse ends
    mech.Clock(10, machine->switches);
    EXPECT_EQ(machine->switches[line1], 0);  // and the accepted coin's line is released
    EXPECT_EQ(machine->switches[line2], 0);
}

TEST(Machine, CoinRoutingOrder)
{
    auto machine = NewMachine();
    CoinMech& mech = machine->coin_mechs[2];
    mech.accept_cycles = 10;
    // 0xFF opens every slot, whatever its lockout bit.
    mech.lockout = 0xFF;
    PayoutTubes::Tube& tube = machine->tubes.tube[0];
    tube.enable = 1;
    tube.coin = 4;
    // Tube 0 and hopper 1 each take one code-4 coin.
    tube.full_level = 1;
    HopperBank::Hopper& hopper = machine->hoppers.hopper[1];
    hopper.enable = 1;
    hopper.coin = 4;
    hopper.full_level = 1;
    auto insert = [&] {
        mech.pulse_timer = mech.dead_timer = 0;  // mechanisms 1..7 are never clocked
        return machine->CoinIn(2, 0, 4);
    };
    EXPECT_TRUE(insert());
    EXPECT_EQ(tube.level, 1u);
    EXPECT_TRUE(insert());
    EXPECT_EQ(hopper.level, 1u);
    EXPECT_TRUE(insert());
    // The first coin fills the tube, the second the hopper, and the third falls to the cashbox,
    // which counts code 4 as 50.
    EXPECT_EQ(machine->cashbox.cash_total, 50u);
    EXPECT_EQ(machine->cashbox.count[4], 1u);
    // The mechanism counts all three coins, however each one was routed.
    EXPECT_EQ(mech.totals.count[0], 3u);
}

TEST(Machine, SettingEntriesAndBounds)
{
    auto machine = NewMachine();
    // Stake 5 (0101) is written bit by bit on switches 20..23, setting 20 and 22.
    machine->SetStake(5);
    EXPECT_EQ(machine->ReadSwitch(20), 1);
    EXPECT_EQ(machine->ReadSwitch(21), 0);
    EXPECT_EQ(machine->ReadSwitch(22), 1);
    EXPECT_EQ(machine->ReadSwitch(23), 0);
    machine->TurnSwitchOn(12);
    machine->SetPercent(0x1F);
    // 0x1F sets bits 0..4 on switches 8..12; switch 12 was already on.
    for (int s = 8; s <= 12; ++s) EXPECT_EQ(machine->ReadSwitch(uint8_t(s)), 1) << s;
    // Prize 0x2 sets bit 1 on switch 17 and clears bit 0 on switch 16.
    machine->SetPrize(0x2);
    EXPECT_EQ(machine->ReadSwitch(17), 1);
    EXPECT_EQ(machine->ReadSwitch(16), 0);
    machine->SetDIP(200, 7);
    EXPECT_EQ(machine->ReadSwitch(200), 1);
    machine->lamps.on[255] = 1;
    EXPECT_EQ(machine->GetLampOn(255), 1);
    // Indices out of range read 0: lamp 300, segment 256, position output 8, meter 6, lamp column
    // 8 and flash phase 2.
    EXPECT_EQ(machine->GetLampOn(300), 0);
    EXPECT_EQ(machine->GetSegBright(256), 0);
    EXPECT_EQ(machine->GetPosOut(8), 0);
    EXPECT_EQ(machine->GetMeterCounter(6), 0u);
    EXPECT_EQ(machine->GetLampOnOff(8, 0), 0);
    EXPECT_EQ(machine->GetLampOnOff(0, 2), 0);
    EXPECT_EQ(machine->Run(1000), 0);  // before the first reset nothing runs
}

TEST(Machine, InterruptAcknowledge)
{
    auto machine = NewMachine();
    machine->duart1.ivr = 0x40;
    // 0x500 raises level 5: acknowledging it returns DUART 1's vector 0x40, and level 3 returns
    // -1. Both acknowledges clear int_level.
    machine->int_level = 0x500;
    EXPECT_EQ(machine->IntAck(5), 0x40);
    EXPECT_EQ(machine->int_level, 0u);
    machine->int_level = 0x300;
    EXPECT_EQ(machine->IntAck(3), -1);
    EXPECT_EQ(machine->int_level, 0u);
}

TEST(Machine, StepByStepClockRoutesEveryDevice)
{
    auto machine = NewMachine<StepByStepMachine>();
    // Coin mechanism 0 in style 1: idle shows switch 77.
    machine->coin_mechs[0].comm_style = 1;
    // A tube sensor and a hopper sensor on switches of their own.
    machine->tubes.tube[0].hi_enable = 1;
    machine->tubes.tube[0].hi_switch = 90;
    machine->hoppers.hopper[0].enable = 1;
    machine->hoppers.hopper[0].lo_enable = 1;
    machine->hoppers.hopper[0].lo_switch = 91;
    // The coin mechanism and hopper switches are written within these 2000 cycles. The tube
    // switches are written only once more than 2000 cycles have passed: 2000 is not enough, 2001
    // is.
    machine->ClockDevices(2000);
    EXPECT_EQ(machine->ReadSwitch(77), 1);
    EXPECT_EQ(machine->ReadSwitch(91), 1);  // empty hopper: at its low level
    EXPECT_EQ(machine->ReadSwitch(90), 0);  // tube switches wait for the 2,000-cycle service
    EXPECT_EQ(machine->sound.ready, 1);
    machine->ClockDevices(1);
    EXPECT_EQ(machine->ReadSwitch(90), 1);
    // After the tube service, feed_accumulator keeps the 1 cycle beyond 2000.
    EXPECT_EQ(machine->feed_accumulator, 1u);
}

}  // namespace
